// The chart component's InfoComposante answers and pQueryProxy objects,
// referenced from its descriptor.
#pragma once

#include "frame/component/component_info.h"

namespace chart {

extern const frame::ComponentInfo kChartInfo;
extern const frame::ComponentObjects kChartObjects;

}  // namespace chart
