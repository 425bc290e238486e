// The kind query of the VM's data-file objects.
#pragma once
#include <cstdint>

namespace frame {

// Calls the object's twenty-second virtual operation with the object and its
// table of operations; 1 when it answers 30.
int32_t bObjectKindIs30(void* object);

}  // namespace frame
