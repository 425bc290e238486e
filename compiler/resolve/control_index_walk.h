// The walk of a control's type through its indices: each index maps the
// type through the index table of its class, the second table's type 33
// turning into the columns of class 8.
#pragma once
#include <cstdint>

#include "compiler/paths/control_element.h"

namespace cabi {
class PropertyCatalogue;
}

namespace compiler {

// The control reached, or a type of -1 when an index does not apply.
StepControl WalkControlIndices(cabi::PropertyCatalogue* catalogue, StepControl control, uint32_t indices);

}  // namespace compiler
