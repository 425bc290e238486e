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
// A gradation index from an integral double, saturated; 0 for NaN.
int64_t GradationIndex(double index);
// A category number from a double, saturated to the int32 range; 0 for NaN.
int32_t CategoryNumber(double category);
// The last index of a run of gradations, kept within twice
// kMostGradations of the first where a bound is not finite.
int64_t LastGradation(int64_t first, double last);

}  // namespace chart
