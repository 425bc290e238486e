// Texts of numbers for value labels: with a number of decimals (-1: "%f"),
// trailing zeros and a bare decimal point removed; or through a numeric
// mask, a percentage mask showing the value times 0.01.
#pragma once
#include <cstdint>
#include <string>

class CXNumericMask;

namespace chart {

std::u16string FormatNumber(double value, int32_t decimals);
std::u16string FormatWithMask(double value, CXNumericMask& mask);

}  // namespace chart
