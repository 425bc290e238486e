// Comparison of version texts of the form "12.00Bw": a decimal major number,
// a point and a rest.
#pragma once
#include <cstdint>

namespace frame {

// -1, 0 or 1: the majors by value, then the rests unit by unit.
int32_t CompareVersionStrings(const char16_t* a, const char16_t* b);
int32_t bVersionLess(const char16_t* a, const char16_t* b);

}  // namespace frame
