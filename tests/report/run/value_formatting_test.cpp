// Display texts of values by mask family: none, text masks by number,
// numeric masks with their rounding and currency, date and time masks with
// their storage forms, duration masks; and the line of a list of values.
#include <gtest/gtest.h>

#include <string>

#include "abi/report_vm_object.h"
#include "report/component/report_interfaces.h"
#include "report/run/value_formatting.h"
#include "tests/report/elements/report_fixture.h"
#include "vm/reports/execution_object.h"

namespace {

class ValueFormattingTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        report->executionObject = vm::NewExecutionObject(0);
        report::TextOption = 0;
    }
    void TearDown() override {
        report::TextOption = 0;
        report->executionObject->Release();
        report->executionObject = nullptr;
        ReportFixture::TearDown();
    }
    std::string Formatted(int32_t kind, const CXValue& value, const CXValue& mask, uint32_t maximum = 0,
                          const char16_t* currency = nullptr) {
        CXString out;
        report::FormatMaskedValue(report, kind, value, mask, out, maximum, currency);
        std::string narrow;
        for (const char16_t* p = out.GetText(); *p; ++p) narrow += *p == 0xA0 ? ' ' : *p < 0x80 ? char(*p) : '?';
        return narrow;
    }
    static CXValue TextValue(const char16_t* text) {
        CXValue value;
        CXValue::SetType18(&value, text);
        return value;
    }
    static CXValue Number(int32_t n) { return CXValue(n); }
    static CXValue Real(double x) {
        CXValue value;
        CXValue::SetType12(&value, x);
        return value;
    }
};

TEST_F(ValueFormattingTest, WithoutAMaskTheValuesTextCutToTheMaximum) {
    EXPECT_EQ(Formatted(report::kNoMask, Number(1234), CXValue()), "1234");
    EXPECT_EQ(Formatted(report::kNoMask, TextValue(u"abcdef"), CXValue(), 3), "abc");
    CXValue null;
    null.SetNullFlag(true);
    EXPECT_EQ(Formatted(report::kNoMask, null, CXValue()), "");
    EXPECT_EQ(Formatted(report::kNoMask, CXValue(), CXValue()), "");
    EXPECT_EQ(Formatted(99, Number(5), CXValue()), "") << "an unknown kind gives no text";
}

TEST_F(ValueFormattingTest, TextMasksByNumber) {
    EXPECT_EQ(Formatted(report::kTextMaskKind, TextValue(u"dupont  "), Number(2)), "DUPONT  ");
    EXPECT_EQ(Formatted(report::kTextMaskKind, TextValue(u"DUPONT"), Number(3)), "dupont");
    EXPECT_EQ(Formatted(report::kTextMaskKind, TextValue(u"dupont"), Number(25)), "dupont") << "25 is mask 0";
    EXPECT_EQ(Formatted(report::kTextMaskKind, TextValue(u"dupont"), TextValue(u"2")), "dupont")
        << "a text mask value is mask 0";
    EXPECT_EQ(Formatted(report::kTextMaskKind, TextValue(u"dupont"), Number(2), 3), "DUP");
    report::PrintJobInterfaceBase().SetGlobalTextOption(1);  // as the print component sets it
    EXPECT_EQ(Formatted(report::kTextMaskKind, TextValue(u"dupont  "), Number(2)), "DUPONT");
}

TEST_F(ValueFormattingTest, NumericMasksRoundFirstAndTakeTheirCurrency) {
    CXValue mask = TextValue(u"999,99");
    EXPECT_EQ(Formatted(report::kNumericMaskKind, Real(12.345), mask), "12,35") << "rounded, where the mask cuts";
    EXPECT_EQ(Formatted(report::kNumericMaskKind, Real(-12.345), mask), "-12,35");
    EXPECT_EQ(Formatted(report::kNumericMaskKind, Real(99.995), mask), "100,00");
    CXValue twelve = TextValue(u"12.345");
    ASSERT_LT(CXValue::ConvertTo(&twelve, 10), 100u);
    EXPECT_EQ(Formatted(report::kNumericMaskKind, twelve, mask), "12,35") << "a currency value too";
    EXPECT_EQ(Formatted(report::kNumericMaskKind, Number(12), mask), "12,00") << "integers are not rounded";
    CXValue percent = TextValue(u"99,99 %");
    EXPECT_EQ(Formatted(report::kNumericMaskKind, Real(0.123456), percent), "12,35 %")
        << "a percentage rounds to two decimals more";
    CXValue money = TextValue(u"999,99 $");
    EXPECT_EQ(Formatted(report::kNumericMaskKind, Real(5), money), "5,00 $") << "kind 1 defaults to $";
    EXPECT_EQ(Formatted(report::kNumericMaskKind, Real(5), money, 0, u"EUR"), "5,00 EUR");
    const std::string without = Formatted(report::kNumericNoCurrencyKind, Real(5), money);
    EXPECT_EQ(without.find('$'), std::string::npos) << without;
    EXPECT_EQ(Formatted(report::kNumericMaskKind, Real(7.5), CXValue()), "7.5") << "no mask: the value's text";
    CXValue null;
    null.SetNullFlag(true);
    EXPECT_EQ(Formatted(report::kNumericMaskKind, null, mask), "");
}

TEST_F(ValueFormattingTest, DateAndTimeMasksChooseTheirStorageForm) {
    CXValue dateMask = TextValue(u"JJ/MM/AAAA");
    EXPECT_EQ(Formatted(report::kDateMaskKind, TextValue(u"20240229"), dateMask), "29/02/2024");
    EXPECT_EQ(Formatted(report::kDateMaskKind, TextValue(u"20240229153000"), dateMask), "29/02/2024")
        << "14 characters: a date-time";
    CXValue timeMask = TextValue(u"HH:mm");
    EXPECT_EQ(Formatted(report::kTimeMaskKind, TextValue(u"08304512"), timeMask), "08:30");
    EXPECT_EQ(Formatted(report::kDateMaskKind, CXValue(), dateMask), "");
}

TEST_F(ValueFormattingTest, DurationsAreWrittenAsDaysHoursMinutesSecondsAndMilliseconds) {
    CXValue duration;
    const int64_t oneOfEach = -(86400000LL + 3600000 + 60000 + 1000 + 1);
    CXValue::SetDuration(&duration, &oneOfEach);
    const std::string plain = Formatted(report::kDurationMaskKind, duration, CXValue());
    EXPECT_EQ(plain.front(), '-') << plain;
    CXValue mask = TextValue(u"JJ HH:MM:SS");
    const std::string masked = Formatted(report::kDurationMaskKind, duration, mask);
    EXPECT_FALSE(masked.empty());
    EXPECT_EQ(Formatted(report::kDurationMaskKind, CXValue(), mask), "");
}

TEST_F(ValueFormattingTest, ListLinesReplaceNumbers) {
    const CXString lines(u"a\nb\r\nc");
    struct Case {
        int32_t value;
        const char* line;
    };
    for (const Case& c : {Case{2, "b"}, Case{1, "a"}, Case{3, "c"}, Case{0, ""}, Case{4, ""}, Case{-1, ""}}) {
        CXValue value(c.value);
        report::PickListLine(lines, value);
        EXPECT_EQ(Text(value), c.line) << c.value;
    }
    CXValue text = TextValue(u"2");
    report::PickListLine(lines, text);
    EXPECT_EQ(Text(text), "2") << "texts are left alone";
    CXValue empty;
    report::PickListLine(lines, empty);
    EXPECT_EQ(Text(empty), "");
    CXValue untouched(2);
    report::PickListLine(CXString(), untouched);
    EXPECT_EQ(Integer(untouched), 2);
}

}  // namespace
