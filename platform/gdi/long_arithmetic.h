// Arithmetic on LONG coordinates done in 64 bits, so that extreme caller
// values cannot overflow; results go back to a LONG only when they fit.
#pragma once
#include <cstdint>

namespace platform::gdi {

inline bool FitsLong(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// number * numerator / denominator, rounded half away from zero; -1 when
// the denominator is 0 or the result does not fit 32 bits.
int MulDiv64(int64_t number, int64_t numerator, int64_t denominator);

}  // namespace platform::gdi
