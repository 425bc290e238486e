/*
 * Gives the compiler one object per control type, through which it reads that type's property
 * tables. The registry builds these objects once from kControlTypes, and TypeObject looks them up
 * by type id. A switch per type decides whether the lookup answers it; SetControlTypeAnswered and
 * ResetControlTypes change the switches of the same registry that ControlTypeRegistry returns.
 */
#include "vm/compile_services/type_registry.h"

#include <atomic>
#include <vector>

#include "vm/compile_services/control_types.h"

namespace vm {
namespace {

constexpr uint32_t kRegistryObject = 6;

class ControlTypeObject final : public cabi::VMTypeObject {
public:
    explicit ControlTypeObject(const ControlType& type) : type_(type) {}

    // The kind is the type's own id, so the window's object answers 0.
    uint32_t GetObjectKind() override { return type_.id; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    // Pointers and numbers travel in the same integer type, so the caller must know from the code
    // which one it gets. The flag array's length is the count times the run length: 6 * 2 = 12
    // bytes for type 1. An unknown code gives 0.
    uintptr_t Query(uint32_t code) override {
        switch (code) {
            case cabi::kTypeFlagBytes: return reinterpret_cast<uintptr_t>(type_.flagBytes);
            case cabi::kTypeFlagRunLength: return type_.flagRunLength;
            case cabi::kTypePropertyRecords: return reinterpret_cast<uintptr_t>(type_.records);
            case cabi::kTypePropertyCount: return type_.count;
            default: return 0;
        }
    }

private:
    // Refers to the entry in kControlTypes without copying it, so the entry must outlive this
    // object.
    const ControlType& type_;
};

// Lives as long as the VM; its release only counts.
class ControlTypeRegistryObject final : public cabi::VMTypeRegistry {
public:
    ControlTypeRegistryObject() {
        // The vector is filled only here. Changing its size later could move the objects and break
        // the pointers TypeObject has handed out.
        types_.reserve(kControlTypeCount);
        for (const ControlType& type : kControlTypes) types_.emplace_back(type);
        for (auto& answered : answered_) answered = true;
    }

    uint32_t GetObjectKind() override { return kRegistryObject; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    int32_t Release() override { return refs_ > 0 ? --refs_ : 0; }
    int32_t AddRef() override { return ++refs_; }
    cabi::VMTypeObject* TypeObject(uint32_t typeId) override {
        // One index serves kControlTypes, types_ and answered_: id 36 is at index 2, so
        // answered_[2] decides. A type switched off gives null, just as an unknown id does.
        for (size_t i = 0; i < types_.size(); ++i)
            if (kControlTypes[i].id == typeId) return answered_[i] ? &types_[i] : nullptr;
        return nullptr;
    }
    void Spare10() override {}
    void Spare11() override {}
    void Spare12() override {}
    void Spare13() override {}
    // The VM has no element registry for the compiler yet: no element.
    cabi::IProgramElement* RequestElement(uint32_t, uint32_t, uint32_t, uint32_t, const char16_t*, uint32_t,
                                          void*) override {
        return nullptr;
    }

    // Affects later lookups only; an object already handed out stays usable. An id outside the
    // tables changes nothing.
    void SetAnswered(uint32_t typeId, bool answered) {
        for (size_t i = 0; i < kControlTypeCount; ++i)
            if (kControlTypes[i].id == typeId) answered_[i] = answered;
    }
    void Reset() {
        for (auto& answered : answered_) answered = true;
    }

private:
    std::vector<ControlTypeObject> types_;
    // Atomic, so a switch can be changed while another thread looks up a type.
    std::atomic<bool> answered_[kControlTypeCount];
    std::atomic<int32_t> refs_{0};
};

ControlTypeRegistryObject& TheRegistry() {
    static auto* registry = new ControlTypeRegistryObject;  // lives as long as the process, as services may
    return *registry;
}

}  // namespace

cabi::VMTypeRegistry* ControlTypeRegistry() { return &TheRegistry(); }

void SetControlTypeAnswered(uint32_t typeId, bool answered) { TheRegistry().SetAnswered(typeId, answered); }

void ResetControlTypes() { TheRegistry().Reset(); }

}  // namespace vm
