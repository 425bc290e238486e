/*
 * Tests primality by trial division with odd divisors.
 */
#include "frame/support/prime.h"

namespace frame {

int32_t bIsPrime(uint32_t n) {
    if (n == 2) return 1;
    if (n % 2 == 0) return 0;
    if (n / 3 < 3) return 1;
    // Comparing with n / divisor avoids the overflow that divisor * divisor could reach.
    for (uint32_t divisor = 3; divisor <= n / divisor; divisor += 2)
        if (n % divisor == 0) return 0;
    return 1;
}

}  // namespace frame
