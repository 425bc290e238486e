// Running calculations and break keys through the VM's calculation
// procedures: every kind fed, the group and page resets, the swaps, the
// saved result and the restore mode, the display currency, a control's
// Valeur reaching its calculation, and the break key's change test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/elements/script_values.h"
#include "report/run/break_key.h"
#include "report/run/running_calculation.h"
#include "tests/report/elements/report_fixture.h"
#include "vm/library/vm_module.h"

namespace {

// A value to feed: a number, an empty cell, a null one or a text.
struct Fed {
    // The kind alone decides which other member counts: number is looked at for kReal and text for
    // kText, and both are ignored for the two remaining kinds.
    enum Kind { kReal, kEmpty, kNull, kText } kind;
    double number = 0;
    const char16_t* text = nullptr;
};
Fed N(double number) { return {Fed::kReal, number}; }
const Fed kEmpty{Fed::kEmpty};
const Fed kNull{Fed::kNull};
Fed T(const char16_t* text) { return {Fed::kText, 0, text}; }

// Turns a Fed into the cell a calculation receives. The type written matters to the expectations:
// numbers are type 12, texts type 18, and an empty cell has no type at all.
void Make(const Fed& fed, CXValue* out) {
    switch (fed.kind) {
        case Fed::kReal: CXValue::SetType12(out, fed.number); break;
        case Fed::kEmpty: CXValue::Clear(out); break;
        case Fed::kNull:
            // The null cell still carries a 5 under its flag, so a calculation that overlooked the
            // flag would give itself away: kind 4 fed 1, null, 2 would show 8 instead of 3.
            CXValue::SetType8(out, 5);
            out->SetNullFlag(true);
            break;
        case Fed::kText: CXValue::SetType18(out, fed.text); break;
    }
}

class RunningCalculationTest : public ReportFixture {
protected:
    // The calculation procedures are bound to the VM module before any control is made. If the
    // binding fails, the fatal assertion keeps the test body from running, so block is not used
    // while still null.
    void SetUp() override {
        ReportFixture::SetUp();
        ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2), 1u);
        block = AddBlock(u"PIED", 7);
    }
    // A calculated control of the kind and its calculation.
    report::RunningCalculation& Calculation(uint16_t kind) {
        // Each call adds one more control to the block, under the same name, so the calculations
        // made within one test keep separate results and counts.
        report::ControlObject* control = AddControl(block, u"TOTAL", 16);
        control->subKind = kind;
        control->displayedItem = u"VENTE.MONTANT";
        // The kind and the displayed item are set beforehand so that the calculation is created
        // for a control that is already fully described.
        control->CreateRunningCalculation();
        return *control->runningCalculation;
    }
    // Accumulates the values in order, one call per record. Repeated calls carry on from the state
    // the last one left, which the swap and restore tests depend on.
    void Feed(report::RunningCalculation& calculation, const std::vector<Fed>& values) {
        for (const Fed& fed : values) {
            CXValue value;
            Make(fed, &value);
            calculation.Accumulate(&value);
        }
    }
    // "empty", or the value as a real with its type.
    static std::string Shown(const CXValue& value) {
        // The type is part of the text, so an integer 3 ("8:3.000000") and a real 3
        // ("12:3.000000") do not compare equal. A kind that returns the right number in the wrong
        // type therefore fails.
        if (!value.Type()) return "empty";
        if (value.Type() == 18) return Text(value);
        // The conversion is done on a copy because the value passed in is often the calculation's
        // live result, whose type must stay as it is.
        CXValue copy(value);
        // An unlikely start value, so that a read that leaves the variable untouched shows up as
        // -12345 and not as a plausible 0.
        double real = -12345;
        CXValue::ConvertTo(&copy, 12);
        CXValue::nGetDouble(&copy, &real);
        return std::to_string(int(value.Type())) + ":" + std::to_string(real);
    }
    static std::string R(double value) { return "12:" + std::to_string(value); }
    static std::string I(int value) { return "8:" + std::to_string(double(value)); }

    report::BlockObject* block = nullptr;
};

TEST_F(RunningCalculationTest, EachKindFeedsItsRuleAndTheControlShowsTheResult) {
    // The count goes up for each value fed, empty and null ones included. That is why kind 2 gives
    // (1 + 2) / 3 = 1 for 1, empty, 2, and why kind 5 drops from 6 / 2 = 3 to 6 / 3 = 2 when an
    // empty value follows.
    const struct {
        uint16_t kind;
        std::vector<Fed> fed;
        std::string result;
        int32_t count;
    } cases[] = {
        {1, {N(1), kEmpty, N(2)}, R(3), 3},
        {4, {N(1), kNull, N(2)}, R(3), 3},
        {2, {N(1), kEmpty, N(2)}, R(1), 3},  // empty values weigh on the average
        {5, {N(4), N(2)}, R(3), 2},
        {5, {N(4), N(2), kEmpty}, R(2), 3},  // also when it comes last
        {6, {N(1), kEmpty, kNull}, I(3), 3},
        {9, {kEmpty}, I(1), 1},
        {7, {N(-5), N(-2)}, R(-5), 2},
        {10, {kEmpty}, "empty", 1},
        {8, {N(-5), N(-2)}, R(0), 2},  // the maximum starts at 0
        {11, {N(3), N(7), N(5)}, R(7), 3},
        {12, {N(1), N(2)}, R(2), 2},
        {17, {N(4)}, R(4), 1},
        {18, {N(5)}, "...", 1},
        {13, {N(5)}, R(0), 1},
        {1, {T(u"2.5"), N(1)}, R(3.5), 2},  // a text is made real
        {7, {T(u"8"), N(9), N(3)}, R(3), 3},
    };
    for (const auto& c : cases) {
        report::RunningCalculation& calculation = Calculation(c.kind);
        Feed(calculation, c.fed);
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        EXPECT_EQ(Shown(calculation.result), c.result);
        EXPECT_EQ(calculation.count, c.count);
        CXValue shown;
        // Reading through the control checks the second path to the same number: what the control
        // hands out must equal the calculation's own result, type included.
        calculation.control->GetValue(&shown);
        EXPECT_EQ(Shown(shown), c.result) << "the control shows the result";
    }
}

TEST_F(RunningCalculationTest, APercentageIsTheShareOfTheBaseAndZeroWithoutOne) {
    // The base has to be complete before a share is taken, so the parts are added first: 4 + 6 +
    // 10 = 20, and 5 out of 20 is 25. Had the 5 inside the null cell counted, the base would be 25
    // and the share 20.
    report::RunningCalculation& share = Calculation(3);
    for (const Fed& part : {N(4), kNull, N(6), kEmpty, N(10)}) {
        CXValue value;
        Make(part, &value);
        share.AddToBase(&value);
    }
    Feed(share, {N(5)});
    EXPECT_EQ(Shown(share.result), R(25)) << "null and empty values add nothing to the base";
    Feed(share, {kEmpty});
    EXPECT_EQ(Shown(share.result), "empty") << "a record without a value has no share";
    // With no base added the share is an integer 0, so no division by zero reaches the result.
    report::RunningCalculation& none = Calculation(3);
    Feed(none, {N(5)});
    EXPECT_EQ(Shown(none.result), I(0));
}

TEST_F(RunningCalculationTest, ResetsLeaveWhatTheirKindsKeep) {
    // Kinds 1, 2, 6, 7, 8 and 12 keep their result over a group reset, for example 2 + 3 = 5 for
    // kind 1, while the others start again. A full reset clears them all, but kinds 7 and 10 go
    // back to empty where the rest go back to an integer 0.
    const struct {
        uint16_t kind;
        std::string afterGroup;  // after ResetForGroup
        std::string afterAll;    // after ResetAll
    } cases[] = {
        {1, R(5), I(0)},  {2, R(2.5), I(0)}, {3, I(0), I(0)},  {4, I(0), I(0)},
        {5, I(0), I(0)},   {6, I(2), I(0)},    {7, R(2), "empty"}, {8, R(3), I(0)},
        {9, I(0), I(0)},   {10, "empty", "empty"}, {11, I(0), I(0)}, {12, R(3), I(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        report::RunningCalculation& calculation = Calculation(c.kind);
        Feed(calculation, {N(2), N(3)});
        calculation.ResetForGroup();
        EXPECT_EQ(Shown(calculation.result), c.afterGroup);
        // The count follows the same split as the result: 0 for a kind that restarts with the
        // group, otherwise still the 2 values fed.
        EXPECT_EQ(calculation.count, calculation.ResetByGroup() ? 0 : 2);
        calculation.ResetAll();
        EXPECT_EQ(Shown(calculation.result), c.afterAll);
        EXPECT_EQ(calculation.count, 0);
        // A value is fed again so that Reset has something to clear. The previous result becomes
        // an integer 0 even for kinds 7 and 10, whose own result resets to empty.
        Feed(calculation, {N(4)});
        calculation.Reset();
        EXPECT_EQ(Shown(calculation.previousResult), I(0));
        EXPECT_EQ(calculation.readerIndex, -1);
    }
}

// Undoing the last value: the previous result comes back, and sums and
// counts go on from it.
TEST_F(RunningCalculationTest, SwapsBringBackThePreviousOrTheSavedResult) {
    report::RunningCalculation& sum = Calculation(1);
    Feed(sum, {N(2), N(3)});
    sum.SwapWithPrevious();
    EXPECT_EQ(Shown(sum.result), R(2));
    EXPECT_EQ(Shown(sum.previousResult), R(5));
    // Feeding after the swap shows that the running total moved back too: 2 + 4 = 6, where a total
    // left at 5 would give 9.
    Feed(sum, {N(4)});
    EXPECT_EQ(Shown(sum.result), R(6));

    report::RunningCalculation& count = Calculation(6);
    Feed(count, {kEmpty, kEmpty, kEmpty});
    // Three values were counted, the swap takes the count back to 2, and one more brings it to 3
    // again.
    count.SwapWithPrevious();
    EXPECT_EQ(count.count, 2);
    Feed(count, {kEmpty});
    EXPECT_EQ(Shown(count.result), I(3));

    report::RunningCalculation& saved = Calculation(4);
    Feed(saved, {N(2)});
    saved.SaveResult();
    Feed(saved, {N(3)});
    // Unlike the previous result, the saved one stays where SaveResult put it while values are
    // fed. The swap exchanges 2 and 5, and the next value adds to the 2.
    saved.SwapWithSaved();
    EXPECT_EQ(Shown(saved.result), R(2));
    EXPECT_EQ(Shown(saved.savedResult), R(5));
    Feed(saved, {N(1)});
    EXPECT_EQ(Shown(saved.result), R(3));
}

TEST_F(RunningCalculationTest, SetResultTakesTheValueAndTheRestoreModeMovesTheSavedOne) {
    report::RunningCalculation& sum = Calculation(1);
    Feed(sum, {N(5)});
    sum.SaveResult();
    Feed(sum, {N(3)});
    CXValue ten;
    CXValue::SetType18(&ten, u"10");
    // The true flag asks for the restore mode. The result was 8 and the saved one 5, so the saved
    // one moves by the same difference, 10 - 8, to 7. The text "10" is made a real on the way in.
    sum.SetResult(&ten, true);
    EXPECT_EQ(Shown(sum.result), R(10));
    EXPECT_EQ(Shown(sum.savedResult), R(7)) << "5 - 8 + 10";
    Feed(sum, {N(1)});
    EXPECT_EQ(Shown(sum.result), R(11)) << "the accumulator follows a sum";

    report::RunningCalculation& count = Calculation(9);
    CXValue real;
    CXValue::SetType12(&real, 4.7);
    // For a counting kind the value set becomes the count, with its fraction cut off: 4.7 gives 4,
    // and the next record makes it 5.
    count.SetResult(&real, false);
    EXPECT_EQ(count.count, 4);
    Feed(count, {kEmpty});
    EXPECT_EQ(Shown(count.result), I(5));
}

TEST_F(RunningCalculationTest, TheControlsValeurReachesItsCalculation) {
    report::RunningCalculation& sum = Calculation(4);
    Feed(sum, {N(2)});
    sum.SaveResult();
    // The control has no flag to pass, so the mode comes from the report. Result and saved result
    // are both 2 here, hence both arrive at 20.
    report->restoreMode = 1;
    CXValue value;
    CXValue::SetType12(&value, 20);
    ASSERT_EQ(sum.control->SetPropValue(&value, nullptr), 1u);
    EXPECT_EQ(Shown(sum.result), R(20));
    EXPECT_EQ(Shown(sum.savedResult), R(20));
    Feed(sum, {N(1)});
    EXPECT_EQ(Shown(sum.result), R(21));
}

// Judged by hand from the rate: 10 EUR at 6.55957 is 65.5957 FRF, 65.60
// at two decimals.
TEST_F(RunningCalculationTest, TheDisplayValueIsInTheDisplayCurrency) {
    cabi::CurrencyTableRecord table;
    ASSERT_TRUE(UseEuroFrancRates(table));
    report::ControlObject* control = AddControl(block, u"FRANCS", 16);
    control->subKind = 1;
    control->displayedItem = u"VENTE.MONTANT";
    control->currencyEnabled = 1;
    control->memoryCurrency = 0;
    control->displayCurrency = 1;
    // Two decimals turn 65.5957 into 65.60. The converted value comes back as type 10, not as the
    // type 12 of the sum itself.
    control->roundingOption = 2;
    control->CreateRunningCalculation();
    report::RunningCalculation& sum = *control->runningCalculation;
    Feed(sum, {N(4), N(6)});
    CXValue shown;
    sum.GetDisplayValue(&shown);
    EXPECT_EQ(Shown(shown), "10:" + std::to_string(65.60));
    // A control without the currency setting hands its result through unchanged, still type 12,
    // even though the report has rates.
    report::RunningCalculation& plain = Calculation(1);
    Feed(plain, {N(4)});
    plain.GetDisplayValue(&shown);
    EXPECT_EQ(Shown(shown), R(4));
    // The table is a local of this test, so the report's pointer to the rates is cleared before
    // the table is freed.
    report->exchangeRates = nullptr;
    CXCurrencyTable::Free(&table);
}

TEST_F(RunningCalculationTest, ABreakKeyChangesOnANewValueOnly) {
    report::BreakKey key(u"VENTE.REGION", 1);
    // The steps share one key and depend on their order. Empty and null values neither break nor
    // replace the last value, so "Nord" survives both and is what "Sud" is compared with.
    const struct {
        Fed fed;
        uint32_t changed;
        std::string last;
    } steps[] = {
        {kEmpty, 0, "empty"},       {T(u"Nord"), 1, "Nord"}, {T(u"Nord"), 0, "Nord"},
        {kEmpty, 0, "Nord"},        {kNull, 0, "Nord"},      {T(u"Sud"), 1, "Sud"},
        {T(u"Sud Est"), 1, "Sud Est"}, {T(u"Sud"), 1, "Sud"},  // one text begins the other
        {N(5), 0, "Sud"},           // a comparison the VM cannot make is no break
        {T(u"5"), 1, "5"},          {N(5), 0, R(5)},         // the last value takes the new type
        {N(6), 1, R(6)},
    };
    for (const auto& step : steps) {
        CXValue value;
        // The number 5 after the text "5" is equal, so there is no break, yet the last value
        // becomes a real. That lets the following 6 be compared number to number.
        Make(step.fed, &value);
        EXPECT_EQ(key.HasChanged(&value), step.changed) << step.last;
        EXPECT_EQ(Shown(key.lastValue), step.last);
    }
}

}  // namespace
