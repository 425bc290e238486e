// VMPersistence: the VM's store of values kept between runs ("Persistance",
// asked of a calling context's window object), by section and key. Texts
// it answers are freed through FreeText; the object is released.
#pragma once
#include <cstdint>

namespace cabi {

class VMPersistence {
public:
    virtual void Release() = 0;
    // The stored value, or a copy of `defaultValue` when none is stored;
    // null when memory is exhausted.
    virtual char16_t* ReadValue(const char16_t* section, const char16_t* key, const char16_t* defaultValue) = 0;
    virtual void FreeText(char16_t* text) = 0;
    virtual uint32_t WriteValue(const char16_t* section, const char16_t* key, const char16_t* value) = 0;
};

}  // namespace cabi
