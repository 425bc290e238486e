// The project's currency format. Only the first character of a separator
// text is used. Words 1 and 2 are not read by this system.
#pragma once
#include <cstdint>

namespace cabi {

struct CurrencySettings {
    uint32_t decimals;
    uint32_t word1;
    uint32_t word2;
    const char16_t* decimalSeparator;
    const char16_t* thousandsSeparator;
    uint32_t positiveFormat;  // 0 to 3
    uint32_t negativeFormat;  // 0 to 15
    const char16_t* symbol;
};

static_assert(sizeof(CurrencySettings) == 48);

}  // namespace cabi
