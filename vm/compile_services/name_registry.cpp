#include "vm/compile_services/name_registry.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/text/char_case.h"
#include "platform/text/code_pages.h"

namespace vm {
namespace {

// A component's constant as the registry's entry: a component constant
// (kind byte 1) of type integer.
constexpr uint8_t kComponentConstantKind = 1;
constexpr uint8_t kIntegerType = 8;

std::u16string Folded(const char16_t* text) {
    std::u16string out;
    for (const char16_t* p = text; p && *p; ++p) out += UpperChar16(*p);
    return out;
}

bool Matches(const char* name, const std::u16string& folded) {
    if (!name) return false;
    char16_t wide[256];
    const int n = MultiByteToWideChar(1252, 0, name, -1, reinterpret_cast<LPWSTR>(wide), 256);
    return n > 0 && Folded(wide) == folded;
}

bool NamedAs(const char* french, const char* english, const std::u16string& folded) {
    return Matches(french, folded) || Matches(english, folded);
}

struct ComponentNames {
    ComponentTables tables;
    std::map<const void*, cabi::RegistryRecord> records;
    std::deque<cabi::RegistryConstantEntry> constants;
};

class Registry final : public cabi::VMNameRegistry {
public:
    Registry() {
        for (uint32_t i = 0; i < kOwnFunctionCount; ++i)
            own_[&kOwnFunctions[i].row] = {{&kOwnFunctions[i].row, &kOwnFunctions[i].row}, kOwnFunctions[i].recordFlags};
        for (uint32_t i = 0; i < kOwnConstantCount; ++i) own_[&kOwnConstants[i]] = {{&kOwnConstants[i], &kOwnConstants[i]}, 0};
        for (uint32_t i = 0; i < kOwnVariableCount; ++i) own_[&kOwnVariables[i]] = {{&kOwnVariables[i], &kOwnVariables[i]}, 0};
    }

    uint32_t GetObjectKind() override { return 9; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    // The registry belongs to the VM: its release only counts.
    int32_t Release() override { return refs_ > 0 ? --refs_ : 0; }
    int32_t AddRef() override { return ++refs_; }
    void Spare9() override {}
    void Spare10() override {}
    void Spare11() override {}
    void Spare12() override {}
    void Spare13() override {}
    void Spare14() override {}
    void Spare15() override {}
    void Spare16() override {}
    void Spare17() override {}
    void Spare18() override {}
    void Spare19() override {}
    void Spare20() override {}
    void Spare22() override {}
    void Spare23() override {}
    void Spare24() override {}
    void Spare26() override {}
    void Spare27() override {}
    void Spare28() override {}
    void Spare30() override {}
    void Spare31() override {}
    void Spare32() override {}

    const cabi::RegistryRecord* FindFunction(const char16_t* name) override {
        const std::u16string folded = Folded(name);
        std::lock_guard guard(lock_);
        for (uint32_t i = 0; i < kOwnFunctionCount; ++i)
            if (NamedAs(kOwnFunctions[i].row.french, kOwnFunctions[i].row.english, folded))
                return &own_[&kOwnFunctions[i].row];
        for (auto& [number, names] : components_)
            for (uint32_t i = 0; i < names.tables.functionCount; ++i) {
                const cabi::ScriptFunctionRecord& row = names.tables.functions[i];
                if (!NamedAs(row.french, row.english, folded)) continue;
                return &names.records.try_emplace(&row, cabi::RegistryRecord{{&row, &row}, 0}).first->second;
            }
        return nullptr;
    }

    const cabi::RegistryRecord* FindConstant(const char16_t* name) override {
        const std::u16string folded = Folded(name);
        std::lock_guard guard(lock_);
        for (uint32_t i = 0; i < kOwnConstantCount; ++i)
            if (NamedAs(kOwnConstants[i].french, kOwnConstants[i].english, folded)) return &own_[&kOwnConstants[i]];
        for (auto& [number, names] : components_)
            for (uint32_t i = 0; i < names.tables.constantCount; ++i) {
                const cabi::ConstantRecord& row = names.tables.constants[i];
                if (!NamedAs(row.french, row.english, folded)) continue;
                auto found = names.records.find(&row);
                if (found != names.records.end()) return &found->second;
                names.constants.push_back({row.french, row.english, row.flags, row.value, kComponentConstantKind,
                                           kIntegerType, 0, nullptr});
                const cabi::RegistryConstantEntry* entry = &names.constants.back();
                return &names.records.emplace(&row, cabi::RegistryRecord{{entry, entry}, 0}).first->second;
            }
        return nullptr;
    }

    const cabi::RegistryRecord* FindVariable(const char16_t* name) override {
        const std::u16string folded = Folded(name);
        std::lock_guard guard(lock_);
        for (uint32_t i = 0; i < kOwnVariableCount; ++i)
            if (NamedAs(kOwnVariables[i].french, kOwnVariables[i].english, folded)) return &own_[&kOwnVariables[i]];
        return nullptr;
    }

    uint32_t IsKnownOtherwise(const char16_t* name) override {
        const std::u16string folded = Folded(name);
        for (uint32_t i = 0; i < kKnownOtherwiseCount; ++i)
            if (Matches(kKnownOtherwise[i], folded)) return 1;
        return 0;
    }

    void Register(const ComponentTables& tables) {
        std::lock_guard guard(lock_);
        components_[tables.number] = ComponentNames{tables, {}, {}};
    }
    void Unregister(uint32_t number) {
        std::lock_guard guard(lock_);
        components_.erase(number);
    }

private:
    std::mutex lock_;
    std::map<const void*, cabi::RegistryRecord> own_;
    std::map<uint32_t, ComponentNames> components_;
    int32_t refs_ = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

cabi::VMNameRegistry* NameRegistry() { return &TheRegistry(); }
void RegisterComponentNames(const ComponentTables& tables) { TheRegistry().Register(tables); }
void UnregisterComponentNames(uint32_t number) { TheRegistry().Unregister(number); }

}  // namespace vm
