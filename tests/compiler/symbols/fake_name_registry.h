// A VM registry of built-in names for the compiler's tests: one record per
// kind of lookup, answered for one name, and the names asked.
#pragma once
#include <string>
#include <vector>

#include "abi/vm_name_registry.h"

namespace compiler::doubles {

class FakeNameRegistry final : public cabi::VMNameRegistry {
public:
    uint32_t GetObjectKind() override { return 9; }
    uint32_t GetObjectLevel() override { return 0; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    int32_t Release() override { return 0; }
    int32_t AddRef() override { return 1; }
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
    const cabi::RegistryRecord* FindFunction(const char16_t* name) override { return Answer(name, function); }
    void Spare22() override {}
    void Spare23() override {}
    void Spare24() override {}
    const cabi::RegistryRecord* FindConstant(const char16_t* name) override {
        if (knownConstant.empty()) return Answer(name, constant);
        asked.push_back(name ? name : u"");
        return name && knownConstant == name ? constant : nullptr;
    }
    void Spare26() override {}
    void Spare27() override {}
    void Spare28() override {}
    const cabi::RegistryRecord* FindVariable(const char16_t* name) override { return Answer(name, variable); }
    void Spare30() override {}
    void Spare31() override {}
    void Spare32() override {}
    uint32_t IsKnownOtherwise(const char16_t* name) override {
        return Answer(name, function) || (otherwise && name && known == name) ? 1 : 0;
    }

    std::u16string known;
    std::u16string knownConstant;  // the constant's own name; empty: `known`
    const cabi::RegistryRecord* function = nullptr;
    const cabi::RegistryRecord* constant = nullptr;
    const cabi::RegistryRecord* variable = nullptr;
    bool otherwise = false;  // known otherwise without a function
    std::vector<std::u16string> asked;

private:
    const cabi::RegistryRecord* Answer(const char16_t* name, const cabi::RegistryRecord* record) {
        asked.push_back(name ? name : u"");
        return name && known == name ? record : nullptr;
    }
};

}  // namespace compiler::doubles
