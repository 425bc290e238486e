// Rectangle and point helpers.
#pragma once
#include <cstdint>

namespace frame {

struct PointD {
    double x;
    double y;
};

// Copies eight 32-bit words; answers the target.
void* CopyRecord32(void* target, const void* source);
// (a, b, c, d) in thousandths become the doubles b, d, a, c in units.
void RectFromThousandths(double* target, const int32_t* source);
// 1 when each coordinate lies within 0.3 of the other's, bounds included.
int32_t bPointsNear(const PointD& a, const PointD& b);

}  // namespace frame
