/*
 * Stateless helpers that copy a fixed 32-byte record, reorder and scale four integers into
 * doubles, and compare points one coordinate at a time.
 */
#include "frame/support/geometry.h"

#include <cstring>

namespace frame {
namespace {

constexpr double kNear = 0.3;

// As a - 0.3 <= b <= a + 0.3, so that 1.3 is near 1.0 in doubles.
bool Near(double a, double b) { return a - kNear <= b && b <= a + kNear; }

}  // namespace

void* CopyRecord32(void* target, const void* source) {
    std::memcpy(target, source, 8 * sizeof(uint32_t));
    return target;
}

// Source 1000, 2000, 3000, 4000 gives 2, 4, 1, 3.
void RectFromThousandths(double* target, const int32_t* source) {
    target[0] = source[1] * 0.001;
    target[1] = source[3] * 0.001;
    target[2] = source[0] * 0.001;
    target[3] = source[2] * 0.001;
}

int32_t bPointsNear(const PointD& a, const PointD& b) { return Near(a.x, b.x) && Near(a.y, b.y); }

}  // namespace frame
