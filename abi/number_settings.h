// The project's number format. Only the first character of a separator
// text is used. Words 1 to 3 are not read by this system.
#pragma once
#include <cstdint>

namespace cabi {

struct NumberSettings {
    uint32_t decimals;
    uint32_t word1;
    uint32_t word2;
    uint32_t word3;
    const char16_t* decimalSeparator;
    const char16_t* thousandsSeparator;
    uint32_t negativeFormat;  // 0 "(n)", 1 "+n", 2 "+ n", 3 and 4 "n +"
};

static_assert(sizeof(NumberSettings) == 40);

}  // namespace cabi
