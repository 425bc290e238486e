// The VM's object service (pQueryProxy 102) and its value objects, the
// payload of type-13 values: a number held as a double.
#pragma once
#include <cstdint>

#include "abi/vm_value_object.h"

namespace vm::values {

cabi::VMObjectService* ObjectService();
// Value objects made and not yet released.
int64_t LiveValueObjects();

}  // namespace vm::values
