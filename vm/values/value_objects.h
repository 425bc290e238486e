// The VM's object service (pQueryProxy 102) and its value objects, the
// payload of type-13 values: a number below 10^38 in magnitude held as a
// double, with the exact digits of the decimal text or numeric form it was
// set from.
#pragma once
#include <cstdint>
#include <string>

#include "abi/vm_value_object.h"

namespace vm::values {

cabi::VMObjectService* ObjectService();
// The exact digits of an object set from a plain decimal text; false when it
// has none (set from a number, or from another form of text).
bool ExactDigits(const cabi::VMValueObject* object, std::u16string& out);
// The number an object holds (0 for none), and a new number for it: 0, or
// 105 when a numeric cannot hold it.
double RealValue(const cabi::VMValueObject* object);
uint32_t SetRealValue(cabi::VMValueObject* object, double value);
// Value objects made and not yet released.
int64_t LiveValueObjects();

}  // namespace vm::values
