/*
 * Converts a value to a currency amount, exchanges it through two rates of the table and rounds
 * the result in place. ConvertValue runs these steps in order, and the result value carries the
 * amount from one to the next.
 */
#include "report/model/currency_converter.h"

#include "values/decimal/currency_table.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint16_t kCurrencyType = 10;

CXDecimal ReadDecimal(const CXValue* value) {
    CXDecimal amount{};
    CXValue::nGetCurrency(value, amount.bytes);
    return amount;
}

}  // namespace

CurrencyConverter::CurrencyConverter(uint16_t memoryCurrency, uint16_t displayCurrency, uint32_t roundingOption,
                                     const cabi::CurrencyTableRecord* table)
    : DisplayCurrency(displayCurrency), MemoryCurrency(memoryCurrency), RoundingOption(roundingOption), Table(table) {}

void CurrencyConverter::ConvertValue(const CXValue* value, CXValue* result) const {
    CXValue copy(*value);
    // ConvertTo changes the value it is given, so it works on a copy and the caller's value stays
    // as it was.
    CXValue::ConvertTo(&copy, kCurrencyType);
    ConvertCurrency(&copy, MemoryCurrency, result, DisplayCurrency, 0);
    RoundResult(result);
}

void CurrencyConverter::ConvertCurrency(const CXValue* value, uint16_t from, CXValue* result, uint16_t to,
                                        int selector) const {
    CXDecimal amount = ReadDecimal(value);
    CXDecimal converted{};
    bool done = false;
    if (Table) {
        // The two lookups take opposite selectors: ConvertValue passes 0, so the target is looked
        // up with 1 and the source with 0.
        int32_t target = CXCurrencyTable::GetRate(Table, to, !selector);
        int32_t source = CXCurrencyTable::GetRate(Table, from, selector);
        done = target != CXCurrencyTable::kNotFound && source != CXCurrencyTable::kNotFound &&
               nCurrencyConvert(&amount, &converted, source, target);
    }
    // No table, a rate not found and a failed conversion all end here.
    if (!done) CXDecimal::SetInvalid(&converted);
    CXValue::SetType10(result, &converted);
}

void CurrencyConverter::RoundResult(CXValue* result) const {
    CXDecimal amount = ReadDecimal(result);
    CXDecimal::Round(&amount, int16_t(RoundingOption & 0xFFFF));
    CXValue::SetType10(result, &amount);
}

}  // namespace report
