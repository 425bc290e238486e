/*
 * Keeps the running result of a calculated control as values are fed to it one by one. Accumulate
 * counts each value and passes it to Feed, which applies the kind's rule and shows the result, or
 * to EndWithoutValue when there is nothing to add. A percentage divides by the accumulator, so
 * AddToBase must have seen the values before the first Accumulate. The count, accumulator and
 * result belong together: code that replaces the result of a sum or a count also rewrites the
 * accumulator or the count, or the next value would continue from the old state.
 */
#include "report/run/running_calculation.h"

#include "abi/database_context.h"
#include "report/elements/control_object.h"
#include "report/elements/script_values.h"
#include "report/model/currency_converter.h"
#include "report/run/value_truths.h"
#include "values/value_calc.h"

namespace report {
namespace {

constexpr uint16_t kRealType = 12;
constexpr char16_t kOwnText[] = u"...";

bool IsEmpty(const CXValue& value) { return value.Type() == 0; }

// CopyValue takes its source first: b goes into a, then the kept copy of a goes into b.
void Swap(CXValue& a, CXValue& b) {
    CXValue kept(a);
    CopyValue(&b, &a);
    CopyValue(&kept, &b);
}

int32_t IntegerOf(const CXValue& value) {
    CXValue copy(value);
    return ReadIntegerValue(&copy);
}

// These kinds use an empty result to mean that no value has come yet. Starting from 0 instead,
// feeding 5 and then 3 would leave the minimum at 0.
bool IsMinimum(uint32_t kind) { return kind == 7 || kind == 10; }

}  // namespace

bool IsSumKind(uint32_t kind) { return kind == 1 || kind == 4; }
bool IsCountKind(uint32_t kind) { return kind == 6 || kind == 9; }

// Result and accumulator start as the real 0; minimum kinds start empty.
RunningCalculation::RunningCalculation(ControlObject* control, const RunningCalculationSettings& settings)
    : operandName(settings.operandName ? settings.operandName : u""),
      kind(settings.kind),
      group(settings.group),
      maskText(settings.maskText ? settings.maskText : u""),
      valueType(settings.valueType),
      currencyFlag(settings.currencyFlag),
      sourceCurrency(settings.sourceCurrency),
      targetCurrency(settings.targetCurrency),
      currencyOptions{settings.roundingOption, 0},
      currencyTable(settings.currencyTable),
      controlOption(settings.controlOption),
      control(control) {
    CXValue::SetType12(&accumulator, 0.0);
    if (!IsMinimum(kind)) CXValue::SetType12(&result, 0.0);
}

RunningCalculation::~RunningCalculation() { ReleaseReader(); }

// May be called repeatedly: the pointer is cleared after the release, so a reference is given back
// once.
void RunningCalculation::ReleaseReader() {
    if (externalReader) externalReader->Release();
    externalReader = nullptr;
    readerIndex = -1;
}

bool RunningCalculation::ResetByGroup() const { return kind == 4 || kind == 5 || kind == 9 || kind == 10 || kind == 11; }

// Empty and null values are counted, not added: they weigh on an average.
// A number is fed as it is; anything else as a real copy.
void RunningCalculation::Accumulate(const CXValue* fed) {
    ++count;
    // Count kinds leave before the test for a value, so empty and null values raise their result
    // too.
    if (IsCountKind(kind)) return Feed(fed);
    // For an average, feeding 10, null, 20 gives 10/1 = 10, then 10/2 = 5, then 30/3 = 10.
    if (!HasValue(*fed)) return EndWithoutValue();
    if (IsNumberType(fed)) return Feed(fed);
    CXValue converted(*fed);
    CXValue::ConvertTo(&converted, kRealType);
    // The accumulator and the result may still be integers after a reset, so they become reals
    // along with the value. An empty result is left empty, because Feed reads that as no minimum
    // yet.
    CXValue::ConvertTo(&accumulator, kRealType);
    if (!IsEmpty(result)) CXValue::ConvertTo(&result, kRealType);
    Feed(&converted);
}

// The kind's rule, then the control shows the result.
void RunningCalculation::Feed(const CXValue* value) {
    // Must come before the rule changes the result: this is the copy SwapWithPrevious brings back.
    CopyValue(&result, &previousResult);
    switch (kind) {
        case 1:
        case 4:
            nValueAddInPlace(&accumulator, value);
            CopyValue(&accumulator, &result);
            break;
        case 2:
        case 5: {
            nValueAddInPlace(&accumulator, value);
            const CXValue divisor(count);
            nValueCalcBinary4(&accumulator, &divisor, &result);
            break;
        }
        case 3: {
            const CXValue zero(0), hundred(100);
            // A base of 0 gives a share of 0 instead of a division by zero. Otherwise a value of
            // 50 on a base of 200 gives 0.25, then 25.
            if (VmHolds(nValueEqualToCell, accumulator, zero)) {
                SetIntegerValue(&result, 0);
                break;
            }
            CXValue share;
            nValueCalcBinary4(value, &accumulator, &share);
            nValueCalcBinary3(&share, &hundred, &result);
            break;
        }
        case 6:
        case 9: SetIntegerValue(&result, count); break;
        case 7:
        case 10:
            // The empty test comes first, so the first value is taken without being compared with
            // an empty cell.
            if (IsEmpty(result) || VmHolds(nValueLessToCell, *value, result)) CopyValue(value, &result);
            break;
        case 8:
        case 11:
            if (VmHolds(nValueGreaterOrEqualToCell, *value, result)) CopyValue(value, &result);
            break;
        case 12:
        case 17:
        case 19: CopyValue(value, &result); break;
        // The fed value plays no part here; the result is the fixed text.
        case 18: SetStringValue(&result, kOwnText); break;
        // An unlisted kind keeps its result, which the control is still given below.
        default: break;
    }
    if (control) control->SetValue(&result);
}

// The value was counted: an average weighs it, a record's own share or
// copy shows nothing for it.
void RunningCalculation::EndWithoutValue() {
    // The accumulator is unchanged but the divisor has grown, so the average has to be worked out
    // again.
    if (kind == 2 || kind == 5) {
        const CXValue divisor(count);
        nValueCalcBinary4(&accumulator, &divisor, &result);
        if (control) control->SetValue(&result);
    }
    if (kind == 3 || kind == 12) CXValue::Clear(&result);
}

// Empty and null values add nothing to the base, as they add nothing to a sum.
void RunningCalculation::AddToBase(const CXValue* value) {
    if (HasValue(*value)) nValueAddInPlace(&accumulator, value);
}

void RunningCalculation::SetResult(const CXValue* given, bool restoreMode) {
    CXValue value(*given);
    if (!IsNumberType(&value)) CXValue::ConvertTo(&value, kRealType);
    if (restoreMode) {
        // The saved result moves by the difference, so the old result must be subtracted before it
        // is overwritten. With 100 saved and a result of 40 set to 55, the saved result becomes
        // 100 - 40 + 55 = 115.
        nValueSubtractInPlace(&savedResult, &result);
        nValueAddInPlace(&savedResult, &value);
    }
    CopyValue(&value, &result);
    // The next value then continues from the set result: a sum set to 50 and fed 5 shows 55, and a
    // count set to 7 shows 8 after one more value.
    if (IsSumKind(kind)) CopyValue(&result, &accumulator);
    if (IsCountKind(kind)) count = IntegerOf(value);
}

// Goes further than ResetAll: it also clears the previous result and lets go of the reader. The
// saved result is kept by all three resets. The cells restart as integer 0, not as the
// constructor's real 0.
void RunningCalculation::Reset() {
    count = 0;
    SetIntegerValue(&result, 0);
    SetIntegerValue(&previousResult, 0);
    SetIntegerValue(&accumulator, 0);
    if (IsMinimum(kind)) CXValue::Clear(&result);
    ReleaseReader();
}

void RunningCalculation::ResetForGroup() {
    if (!ResetByGroup()) return;
    count = 0;
    SetIntegerValue(&accumulator, 0);
    SetIntegerValue(&result, 0);
    // Of the two minimum kinds only 10 gets past the test above, so 7 needs no mention.
    if (kind == 10) CXValue::Clear(&result);
}

void RunningCalculation::ResetAll() {
    count = 0;
    SetIntegerValue(&accumulator, 0);
    SetIntegerValue(&result, 0);
    if (IsMinimum(kind)) CXValue::Clear(&result);
}

// The accumulator or count is taken from the result after the swap, so a sum or count goes on from
// the value it now shows.
void RunningCalculation::ExchangeResult(CXValue& other) {
    Swap(result, other);
    if (IsSumKind(kind)) CopyValue(&result, &accumulator);
    if (IsCountKind(kind)) count = IntegerOf(result);
}

void RunningCalculation::SwapWithPrevious() { ExchangeResult(previousResult); }
// Exchanges the two cells where SaveResult only copies, so a second call puts both back.
void RunningCalculation::SwapWithSaved() { ExchangeResult(savedResult); }

void RunningCalculation::SaveResult() { CopyValue(&result, &savedResult); }

// Conversion happens on the way out only; the stored result stays in the source currency, and
// later values are added to unconverted amounts.
void RunningCalculation::GetDisplayValue(CXValue* out) const {
    if (!currencyFlag) {
        CopyValue(&result, out);
        return;
    }
    CurrencyConverter(sourceCurrency, targetCurrency, currencyOptions[0], currencyTable).ConvertValue(&result, out);
}

}  // namespace report
