// Step arithmetic of the axes: the nice step, the cap on the number of
// gradations, and gradation indices kept in range.
#pragma once
#include <cstdint>

class CXNumericMask;

namespace chart {

constexpr int32_t kGradationSpacing = 25;
constexpr double kMostGradations = 10000;

// The step for p pixels per unit with at least s pixels between two
// gradations: 1, 2 or 5 (10 with the tenfold flag, where 5 would give
// exactly s) times a power of ten; whole with the whole-number flag or a
// mask without decimals. 1.0 where the arithmetic has no finite answer.
double NiceStep(double pixelsPerUnit, double spacing, bool whole, bool tenfold, CXNumericMask* mask);
// The step multiplied by ten until [minimum, maximum] carries at most
// kMostGradations gradations; 1.0 for a step that is not positive and finite.
double CappedStep(double minimum, double maximum, double step);
// A gradation index from an integral double, saturated.
int64_t GradationIndex(double index);

}  // namespace chart
