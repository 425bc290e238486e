/*
 * Chooses the distance between gradations and turns computed positions into bounded integers.
 * NiceStep proposes a step, CappedStep enlarges it tenfold until the range holds no more than
 * kMostGradations, and the index functions clamp before converting, because casting an
 * out-of-range double to an integer is undefined.
 */
#include "chart/axis/axis_steps.h"

#include <cmath>

#include "values/masks/numeric_mask.h"

namespace chart {

// Picks 1, 2 or 5 times a power of ten so that step * p reaches s. With p 2 and s 30, base is 10;
// 20 is too small, 40 exceeds 30, so the step is 20. tenfold matters only when 5 * q equals s.
double NiceStep(double p, double s, bool whole, bool tenfold, CXNumericMask* mask) {
    if (mask && mask->GetDecimals() == 0) whole = true;
    const double base = std::pow(10.0, std::ceil(std::log10(s / (5 * p))));
    if (!std::isfinite(base) || base == 0) return 1.0;
    const double q = base * p;
    double step = 5 * base;
    if (q > s)
        step = base;
    else if (2 * q > s)
        step = 2 * base;
    else if (tenfold && 5 * q <= s)
        step = 10 * base;
    return whole ? std::ceil(step) : step;
}

double CappedStep(double minimum, double maximum, double step) {
    if (!(step > 0) || !std::isfinite(step)) return 1.0;
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) return step;
    while (std::ceil(maximum / step) - std::floor(minimum / step) > kMostGradations) {
        const double larger = step * 10;
        if (!std::isfinite(larger)) break;
        step = larger;
    }
    return step;
}

int64_t GradationIndex(double index) {
    constexpr double kFar = 1e15;
    if (std::isnan(index)) return 0;
    if (!(index > -kFar)) return int64_t(-kFar);
    if (!(index < kFar)) return int64_t(kFar);
    return int64_t(index);
}

int32_t CategoryNumber(double category) {
    if (std::isnan(category)) return 0;
    if (!(category > double(INT32_MIN))) return INT32_MIN;
    if (!(category < double(INT32_MAX))) return INT32_MAX;
    return int32_t(category);
}

int64_t LastGradation(int64_t first, double last) {
    const int64_t index = GradationIndex(last);
    const int64_t most = int64_t(2 * kMostGradations);
    return index - first > most ? first + most : index;
}

}  // namespace chart
