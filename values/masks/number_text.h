// Number texts as the VM writes them ("-", digits, "." and fraction
// digits): normalising, moving the point for percentages and rounding a
// value to a mask's decimals.
#pragma once
#include <cstdint>

class CXString;
class CXValue;

namespace values {

// Trims, expands or keeps an exponent, rounds to `significant` digits and
// to `decimals` fraction digits (-1: as they are), then pads to `width`
// (-1: any; a longer text becomes "*E*"), on the left for alignment 0 and
// on the right for alignment 1.
void nFormatNumberText(CXString& text, int32_t width, int32_t decimals, int32_t significant, int32_t alignment,
                       bool expandExponent);
void nPercentTimes100(const char16_t* text, CXString& out);
void nPercentDiv100(const char16_t* text, CXString& out);
// The text of a real (12), currency (10) or other number value (11, 13)
// rounded to `decimals`, as a string cell (18); trailing fraction zeros go.
void nRoundValueText(const CXValue* cell, CXValue* out, int32_t decimals);

}  // namespace values
