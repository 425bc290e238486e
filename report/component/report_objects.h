// The report component's InfoComposante answers and pQueryProxy objects,
// referenced from its descriptor.
#pragma once

#include "frame/component/component_info.h"

namespace report {

extern const frame::ComponentInfo kReportInfo;
extern const frame::ComponentObjects kReportObjects;

}  // namespace report
