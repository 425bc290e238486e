/*
 * Widens running bounds by one value or by another set of bounds; the missing marker and empty
 * bounds change nothing.
 */
#include "chart/series/series_values.h"

#include <cmath>

namespace chart {

void SeriesBounds::FoldValue(double value) {
    if (IsMissing(value)) return;
    if (!(minimum < value)) minimum = value;
    if (!(maximum > value)) maximum = value;
    // Allows for rounding error: 3.0000005 gives about -5e-7 and still counts as whole.
    const double fraction = std::floor(value) - value;
    if (!(fraction > -1e-6 && fraction < 1e-6)) allIntegral = false;
}

void SeriesBounds::Fold(const SeriesBounds& other) {
    if (other.first < first) first = other.first;
    if (other.last > last) last = other.last;
    if (other.minimum < minimum) minimum = other.minimum;
    if (other.maximum > maximum) maximum = other.maximum;
    if (!other.allIntegral) allIntegral = false;
}

}  // namespace chart
