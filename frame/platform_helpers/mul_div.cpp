#include "frame/platform_helpers/mul_div.h"

namespace frame {

int32_t nMulDivRound(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    int64_t product = int64_t(a) * b;
    bool negative = (product < 0) != (c < 0);
    uint64_t magnitude = product < 0 ? uint64_t(-product) : uint64_t(product);
    uint64_t divisor = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
    uint64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > 2147483647u) return -1;
    return negative ? -int32_t(quotient) : int32_t(quotient);
}

}  // namespace frame
