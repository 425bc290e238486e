// The VM's registry of built-in names, object 9 of a compile service's
// binding: the script functions and constants of the bound components and
// the VM's own names (builtin_names.cpp). Names match without case.
#pragma once
#include <cstdint>

#include "abi/vm_name_registry.h"
#include "vm/binding/component_binding.h"

namespace vm {

cabi::VMNameRegistry* NameRegistry();

// A bound component's tables join the registry until it is unloaded; its
// records go with it.
void RegisterComponentNames(const ComponentTables& tables);
void UnregisterComponentNames(uint32_t number);

// The VM's own names.
struct OwnFunction {
    cabi::ScriptFunctionRecord row;
    uint32_t recordFlags;
};
extern const OwnFunction kOwnFunctions[];
extern const uint32_t kOwnFunctionCount;
extern const cabi::RegistryConstantEntry kOwnConstants[];
extern const uint32_t kOwnConstantCount;
extern const cabi::RegistryVariableEntry kOwnVariables[];
extern const uint32_t kOwnVariableCount;
extern const char* const kKnownOtherwise[];
extern const uint32_t kKnownOtherwiseCount;

}  // namespace vm
