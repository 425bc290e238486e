// A whole number written in decimal digits, as the names the run makes
// carry it.
#pragma once
#include <cstdint>
#include <string>

namespace report {

inline std::u16string DecimalText(int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace report
