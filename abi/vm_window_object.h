// VMWindowObject: the VM object of a calling script context ("VM", proxy 2,
// component 0, kind 0x410014), called by slot. It is counted: whoever takes
// it adds a reference and releases it.
#pragma once
#include <cstdint>

#include "abi/window_engine.h"

namespace cabi {

class VMPersistenceStore;

class VMWindowObject {
public:
    virtual void AddReference() = 0;
    virtual void Release() = 0;
    // The character set (4, 0).
    virtual uint32_t QueryCharset(uint32_t group, uint32_t item) = 0;
    virtual uint32_t IsWindowVariant() = 0;
    // A text value by a pair of numbers ((31, 103) the web root, (31, 122)
    // the disk folder) into `buffer`; its length, 0 when there is none.
    virtual uint32_t QueryText(uint32_t group, uint32_t item, char16_t* buffer, uint32_t size) = 0;
    // The window handle of the calling window.
    virtual void* GetWindowHandle() = 0;
    // Its execution calls, as long as it lives.
    virtual WindowExecution* GetExecution() = 0;
    // The VM's object of that name ("Persistance"), with a reference for
    // the caller; null when it has none.
    virtual VMPersistenceStore* GetPersistence(const char16_t* name) = 0;
};

}  // namespace cabi
