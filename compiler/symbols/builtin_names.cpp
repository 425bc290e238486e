#include "compiler/symbols/builtin_names.h"

namespace compiler {
namespace {

cabi::VMNameRegistry* Registry(void* object) { return static_cast<cabi::VMNameRegistry*>(object); }

template <typename Entry>
BuiltinHit<Entry> Hit(const cabi::RegistryRecord* record, uint32_t language) {
    BuiltinHit<Entry> hit;
    if (!record) return hit;
    hit.record = record;
    hit.entry = static_cast<const Entry*>(SelectEntry(record, language));
    return hit;
}

}  // namespace

const void* SelectEntry(const cabi::RegistryRecord* record, uint32_t language) {
    if (!record) return nullptr;
    const void* chosen = record->entries[language == kLanguageFrench ? 0 : 1];
    return chosen ? chosen : record->entries[0];
}

BuiltinHit<cabi::ScriptFunctionRecord> FindBuiltinFunction(void* registry, const char16_t* name, uint32_t language) {
    if (!registry || !name) return {};
    return Hit<cabi::ScriptFunctionRecord>(Registry(registry)->FindFunction(name), language);
}

BuiltinHit<cabi::RegistryConstantEntry> FindBuiltinConstant(void* registry, const char16_t* name, uint32_t language) {
    if (!registry || !name) return {};
    return Hit<cabi::RegistryConstantEntry>(Registry(registry)->FindConstant(name), language);
}

BuiltinHit<cabi::RegistryVariableEntry> FindBuiltinVariable(void* registry, const char16_t* name, uint32_t language) {
    if (!registry || !name) return {};
    return Hit<cabi::RegistryVariableEntry>(Registry(registry)->FindVariable(name), language);
}

bool IsBuiltinKnownOtherwise(void* registry, const char16_t* name) {
    return registry && name && Registry(registry)->IsKnownOtherwise(name) != 0;
}

bool IsUnusableFunction(const cabi::RegistryRecord* record) {
    return record && (record->flags & (cabi::kRecordUnusableA | cabi::kRecordUnusableB));
}

}  // namespace compiler
