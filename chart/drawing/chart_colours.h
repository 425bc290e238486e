// Shades of a colour (0x00BBGGRR) for raised faces and gradients, and the
// angle arithmetic of pies. kFullTurn is the literal 6.28318530718, not
// the double nearest to 2 pi.
#pragma once
#include <cstdint>

namespace chart {

constexpr double kFullTurn = 6.28318530718;
constexpr double kTurnsPerRadian = 0.15915494309188485;

// Each channel + 64, at most 255.
uint32_t LighterShade(uint32_t colour);
// Each channel - 64, at least 0.
uint32_t DarkerShade(uint32_t colour);
// Into [0, kFullTurn); a non-finite angle gives 0.
double NormalizeAngle(double angle);
// True when b and c, counted from a, lie in different full turns.
bool InDifferentTurns(double a, double b, double c);

}  // namespace chart
