// The primality test that sizes hash tables.
#pragma once
#include <cstdint>

namespace frame {

// 1 for 2 and for odd numbers without an odd divisor up to their root; 1 is
// taken as prime.
int32_t bIsPrime(uint32_t n);

}  // namespace frame
