// IXVMHost: the VM's interface object that component objects receive with
// SetVMHost: VM objects by kind and name (the object-library gate), the
// declaration of libraries, the object library's module, and other
// components' objects by component number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abi/component_exports.h"
#include "abi/vm_host.h"
#include "platform/system/modules.h"

namespace vm {

class VMHost final : public cabi::IXVMHost {
public:
    void Slot1() override {}
    void Slot2() override {}
    void Slot3() override {}
    void Slot4() override {}
    void Slot5() override {}
    void Slot6() override {}
    void Slot7() override {}
    void* CreateVMObject(uint32_t kind, uint32_t flag, const char16_t* name, CXError* error) override;
    cabi::VMApplicationObject* ApplicationObject() override;
    uint32_t DeclareLibrary(cabi::IXVMHost* host, uint32_t component, uint32_t kind, uint32_t flag,
                            const char16_t* name, CXError* error) override;
    void* FindElement(const char16_t* name) override;
    void* GetObjectLibrary(uint32_t flag, CXError* error) override;
    void Slot13() override {}
    void* GetComponentObject(uint32_t proxy, uint32_t component, uint32_t kind, uint32_t flag, const char16_t* name,
                             uint32_t caller, CXError* error) override;

    // Tests: refuse every declaration; what was declared so far.
    void RefuseDeclarations(bool refuse) { refuseDeclarations_ = refuse; }
    const std::vector<std::u16string>& Declarations() const { return declarations_; }

private:
    bool refuseDeclarations_ = false;
    std::vector<std::u16string> declarations_;
};

VMHost& TheVMHost();

// An export of the object library, as its own function type; null when missing.
template <typename Fn>
Fn ObjectLibraryEntry(const char* name) {
    return platform::modules::EntryPoint<Fn>(static_cast<HMODULE>(TheVMHost().GetObjectLibrary(1, nullptr)), name);
}

// The components whose objects GetComponentObject can reach.
void RegisterComponent(uint32_t number, cabi::QueryProxyFn query);
void UnregisterComponent(uint32_t number);

}  // namespace vm
