// CurrencyConverter: a control's value turned from the currency it is held
// in (memory currency) into the one it is shown in (display currency)
// through the report's exchange-rate table, then rounded. Built on the
// stack for one conversion; the table is not owned.
#pragma once
#include <cstdint>

#include "abi/currency_table.h"

class CXValue;

namespace report {

class CurrencyConverter {
public:
    // Codes of 0xFFFF take the table's reference currencies.
    CurrencyConverter(uint16_t memoryCurrency, uint16_t displayCurrency, uint32_t roundingOption,
                      const cabi::CurrencyTableRecord* table);

    // The value as a currency (type 10) in the display currency, rounded.
    void ConvertValue(const CXValue* value, CXValue* result) const;
    // Between two codes; the source's reference default follows the
    // selector, the target's the other one. Without a usable rate the
    // result is the invalid amount.
    void ConvertCurrency(const CXValue* value, uint16_t from, CXValue* result, uint16_t to, int selector) const;
    // To the option's decimals (low 16 bits, signed); 6 or more, and a
    // negative count such as 0xFFFF, keep the value as it is.
    void RoundResult(CXValue* result) const;

private:
    uint16_t DisplayCurrency;
    uint16_t MemoryCurrency;
    uint32_t RoundingOption;
    const cabi::CurrencyTableRecord* Table;
};

}  // namespace report
