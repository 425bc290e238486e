// The VM's registry of control types, its object 6 in a compile service's
// binding: a type object per control type of vm/compile_services'
// tables. Tests and the host can leave a type out.
#pragma once
#include <cstdint>

#include "abi/vm_type_registry.h"

namespace vm {

cabi::VMTypeRegistry* ControlTypeRegistry();

// Whether the registry answers the type (every type of the tables by default).
void SetControlTypeAnswered(uint32_t typeId, bool answered);
void ResetControlTypes();

}  // namespace vm
