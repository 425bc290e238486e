#include "frame/platform_helpers/mul_div.h"

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace frame {

// The system's MulDiv, whose range also takes -2147483648.
int32_t nMulDivRound(int32_t a, int32_t b, int32_t c) {
    int32_t result = MulDiv(a, b, c);
    return result == INT32_MIN ? -1 : result;
}

}  // namespace frame
