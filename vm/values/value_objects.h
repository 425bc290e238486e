// The VM's object service (pQueryProxy 102) and its value objects, the
// payload of type-13 values: a number held as a double, with the exact
// digits of the decimal text it was set from.
#pragma once
#include <cstdint>
#include <string>

#include "abi/vm_value_object.h"

namespace vm::values {

cabi::VMObjectService* ObjectService();
// The exact digits of an object set from a plain decimal text; false when it
// has none (set from a number, or from another form of text).
bool ExactDigits(const cabi::VMValueObject* object, std::u16string& out);
// Value objects made and not yet released.
int64_t LiveValueObjects();

}  // namespace vm::values
