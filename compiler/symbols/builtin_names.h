// Lookups of built-in names in the VM's registry (its object 9): each
// answers the record and the entry of the session's language, the French
// entry standing in when that one is null.
#pragma once
#include <cstdint>

#include "abi/vm_name_registry.h"

namespace compiler {

template <typename Entry>
struct BuiltinHit {
    const cabi::RegistryRecord* record = nullptr;
    const Entry* entry = nullptr;
    explicit operator bool() const { return entry != nullptr; }
};

// The session's language flag: 1 French, 0 English.
inline constexpr uint32_t kLanguageFrench = 1;

// The entry of the language, else the French one.
const void* SelectEntry(const cabi::RegistryRecord* record, uint32_t language);

BuiltinHit<cabi::ScriptFunctionRecord> FindBuiltinFunction(void* registry, const char16_t* name, uint32_t language);
BuiltinHit<cabi::RegistryConstantEntry> FindBuiltinConstant(void* registry, const char16_t* name, uint32_t language);
BuiltinHit<cabi::RegistryVariableEntry> FindBuiltinVariable(void* registry, const char16_t* name, uint32_t language);
bool IsBuiltinKnownOtherwise(void* registry, const char16_t* name);

// A function record the compile object may not call (flags 0x8000, 0x20000).
bool IsUnusableFunction(const cabi::RegistryRecord* record);

}  // namespace compiler
