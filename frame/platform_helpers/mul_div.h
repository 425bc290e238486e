// Scaled integer arithmetic.
#pragma once
#include <cstdint>

namespace frame {

// a * b / c with a 64-bit product, halves away from zero; -1 when c is 0 or
// the result is outside -2147483647..2147483647.
int32_t nMulDivRound(int32_t a, int32_t b, int32_t c);

}  // namespace frame
