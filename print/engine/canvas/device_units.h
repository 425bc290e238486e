// Conversions between millimetres, points and device units that every
// canvas shares. Results that leave the 32-bit range saturate; a value that
// is not a number gives 0.
#pragma once
#include <cstdint>

namespace print {

constexpr double kInchesPerMm = 0.03937007874015748;
constexpr float kDidotFactor = 0.014799213f;

// floor(value), plus 1 when the fraction is above one half.
int32_t RoundDevice(double value);
// Truncated toward zero.
int32_t TruncateDevice(double value);
// points x dpi / 72 rounded, or with Didot points dpi x points x the Didot
// factor in single precision, truncated.
int32_t PointsAtDpi(int32_t points, uint32_t dpi, bool didot);

int32_t AddSaturated(int32_t a, int32_t b);
// The position `device` units past `margin`, stopped at `limit` unless
// allowed past it.
int32_t PositionPastMargin(int32_t margin, int32_t device, int32_t limit, int32_t allowPastMargin);

}  // namespace print
