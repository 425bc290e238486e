// The print component's InfoComposante answers and pQueryProxy objects,
// referenced from its descriptor.
#pragma once

#include "frame/component/component_info.h"

namespace print {

extern const frame::ComponentInfo kPrintInfo;
extern const frame::ComponentObjects kPrintObjects;

}  // namespace print
