// A host that records DeclareLibrary and answers it as told, and hands out
// a gate object the test supplies.
#pragma once
#include <string>

#include "abi/vm_host.h"

class FakeVMHost final : public cabi::IXVMHost {
public:
    void Slot1() override {}
    void Slot2() override {}
    void Slot3() override {}
    void Slot4() override {}
    void Slot5() override {}
    void Slot6() override {}
    void Slot7() override {}
    void* CreateVMObject(uint32_t kind, uint32_t, const char16_t* name, CXError*) override {
        ++created;
        return kind == 18 && name && std::u16string(name) == u"VarIvod" ? gate : nullptr;
    }
    cabi::VMApplicationObject* ApplicationObject() override { return nullptr; }
    uint32_t DeclareLibrary(cabi::IXVMHost* host, uint32_t component, uint32_t kind, uint32_t flag,
                            const char16_t* name, CXError*) override {
        declared = std::u16string(name) + u"/" + std::u16string(1, char16_t(u'0' + kind));
        declaredComponent = component;
        return accept;
    }
    void* FindElement(const char16_t*) override { return nullptr; }
    void* GetObjectLibrary(uint32_t, CXError*) override { return library; }
    void Slot13() override {}
    void* GetComponentObject(uint32_t, uint32_t, uint32_t, uint32_t, const char16_t*, uint32_t, CXError*) override {
        return nullptr;
    }

    uint32_t accept = 1;
    void* gate = nullptr;
    void* library = nullptr;
    int created = 0;
    std::u16string declared;
    uint32_t declaredComponent = 0;
};
