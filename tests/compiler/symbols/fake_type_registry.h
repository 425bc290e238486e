// A VM type registry for the compiler's tests: control types whose records
// and flag runs a test sets, and a record of what was asked.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "abi/vm_type_registry.h"

namespace compiler::doubles {

class FakeTypeObject final : public cabi::VMTypeObject {
public:
    uint32_t GetObjectKind() override { return 0; }
    uint32_t GetObjectLevel() override { return 0; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    uintptr_t Query(uint32_t code) override {
        switch (code) {
            case cabi::kTypeFlagBytes: return flags.empty() ? 0 : reinterpret_cast<uintptr_t>(flags.data());
            case cabi::kTypeFlagRunLength: return runLength;
            case cabi::kTypePropertyRecords:
                return records.empty() ? 0 : reinterpret_cast<uintptr_t>(records.data());
            case cabi::kTypePropertyCount: return count ? count : records.size();
            default: return 0;
        }
    }

    std::vector<cabi::PropertyRecord> records;
    std::vector<uint8_t> flags;
    uint32_t runLength = 1;
    uint32_t count = 0;  // 0: the number of records
};

class FakeTypeRegistry final : public cabi::VMTypeRegistry {
public:
    uint32_t GetObjectKind() override { return 6; }
    uint32_t GetObjectLevel() override { return 0; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    int32_t Release() override { return --refs; }
    int32_t AddRef() override { return ++refs; }
    cabi::VMTypeObject* TypeObject(uint32_t typeId) override {
        asked.push_back(typeId);
        auto found = types.find(typeId);
        return found == types.end() ? nullptr : &found->second;
    }
    void Spare10() override {}
    void Spare11() override {}
    void Spare12() override {}
    void Spare13() override {}
    cabi::IProgramElement* RequestElement(uint32_t kind, uint32_t group, uint32_t first, uint32_t second,
                                          const char16_t* name, uint32_t component, void*) override {
        requests.push_back({kind, group, first, second, component});
        requestedName = name;
        return element;
    }

    // Every control type the catalogue reads, without properties.
    void AddEveryType() {
        for (uint32_t id : {1u, 31u, 36u, 43u, 21u, 0u, 7u, 6u}) types[id];
    }

    std::map<uint32_t, FakeTypeObject> types;
    std::vector<uint32_t> asked;
    std::vector<std::vector<uint32_t>> requests;
    const char16_t* requestedName = nullptr;
    cabi::IProgramElement* element = nullptr;
    int32_t refs = 0;
};

}  // namespace compiler::doubles
