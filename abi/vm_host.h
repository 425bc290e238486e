// IXVMHost: the VM's interface object handed to a component object
// (SetVMHost). Called by slot; only the slots components use are named.
#pragma once
#include <cstdint>

class CXError;

namespace cabi {

class VMApplicationObject;

class IXVMHost {
public:
    virtual void Slot1() = 0;
    virtual void Slot2() = 0;
    virtual void Slot3() = 0;
    virtual void Slot4() = 0;
    virtual void Slot5() = 0;
    virtual void Slot6() = 0;
    virtual void Slot7() = 0;
    // A VM object of a kind by name ("VarIvod": kind 18, 1); null when refused.
    virtual void* CreateVMObject(uint32_t kind, uint32_t flag, const char16_t* name, CXError* error) = 0;
    // The application object the VM holds for the running application (no
    // reference added), or null.
    virtual VMApplicationObject* ApplicationObject() = 0;
    // 0 when the VM refuses the library.
    virtual uint32_t DeclareLibrary(IXVMHost* host, uint32_t component, uint32_t kind, uint32_t flag,
                                    const char16_t* name, CXError* error) = 0;
    // The main interface's element lookup: a window's element by its own
    // name (a `TableElement` for tables), or null.
    virtual void* FindElement(const char16_t* name) = 0;
    // The module handle of the object library.
    virtual void* GetObjectLibrary(uint32_t flag, CXError* error) = 0;
    virtual void Slot13() = 0;
    // Another component's object, through that component's pQueryProxy.
    virtual void* GetComponentObject(uint32_t proxy, uint32_t component, uint32_t kind, uint32_t flag,
                                     const char16_t* name, uint32_t caller, CXError* error) = 0;
};

}  // namespace cabi
