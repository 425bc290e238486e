/*
 * Shifts the channels of a colour by 64 with clamping, and folds or compares angles in radians; no
 * state is kept.
 */
#include "chart/drawing/chart_colours.h"

#include <cmath>

namespace chart {
namespace {

template <typename Shade>
uint32_t EachChannel(uint32_t colour, Shade shade) {
    uint32_t out = 0;
    // Only the three low bytes are visited, so the top byte comes out 0. Lightened, 0x00C01040
    // becomes 0x00FF5080.
    for (int shift = 0; shift < 24; shift += 8) out |= uint32_t(shade(int((colour >> shift) & 0xFF))) << shift;
    return out;
}

}  // namespace

uint32_t LighterShade(uint32_t colour) {
    return EachChannel(colour, [](int c) { return c < 192 ? c + 64 : 255; });
}

uint32_t DarkerShade(uint32_t colour) {
    return EachChannel(colour, [](int c) { return c < 65 ? 0 : c - 64; });
}

// Whole turns are taken off at once, so that a far angle costs no long loop.
double NormalizeAngle(double angle) {
    if (!std::isfinite(angle)) return 0;
    if (angle < -kFullTurn || angle >= 2 * kFullTurn) angle -= std::floor(angle / kFullTurn) * kFullTurn;
    while (angle < 0) angle += kFullTurn;
    while (angle >= kFullTurn) angle -= kFullTurn;
    return angle;
}

bool InDifferentTurns(double a, double b, double c) {
    // With a = 0, b = 1 and c = 7 the turn numbers are 0 and 1, so the answer is true.
    return std::floor((b - a) * kTurnsPerRadian) != std::floor((c - a) * kTurnsPerRadian);
}

}  // namespace chart
