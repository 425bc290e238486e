/*
 * Turns floating-point measures into 32-bit device units. Rounding and truncation both end in one
 * saturating cast, and sums are widened before they are clamped.
 */
#include "print/engine/canvas/device_units.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/platform_helpers/mul_div.h"

namespace print {

namespace {

int32_t Saturate(double value) {
    // Tested first: NaN fails both comparisons below and would reach a cast with undefined
    // behaviour.
    if (std::isnan(value)) return 0;
    if (value >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

}  // namespace

int32_t RoundDevice(double value) {
    if (!std::isfinite(value)) return Saturate(value);
    // 2.5 gives 2 and 2.6 gives 3; -2.5 has floor -3 and fraction 0.5, so it gives -3.
    double whole = std::floor(value);
    return Saturate(value - whole > 0.5 ? whole + 1.0 : whole);
}

int32_t TruncateDevice(double value) { return Saturate(std::trunc(value)); }

int32_t PointsAtDpi(int32_t points, uint32_t dpi, bool didot) {
    // 12 points at 96 dpi give 17.05, so 17; the other branch gives 16.
    if (didot) return TruncateDevice(double(float(dpi) * float(points) * kDidotFactor));
    return frame::nMulDivRound(points, int32_t(dpi), 72);
}

int32_t AddSaturated(int32_t a, int32_t b) {
    return int32_t(std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

int32_t PositionPastMargin(int32_t margin, int32_t device, int32_t limit, int32_t allowPastMargin) {
    int32_t position = AddSaturated(margin, device);
    return allowPastMargin ? position : std::min(position, limit);
}

}  // namespace print
