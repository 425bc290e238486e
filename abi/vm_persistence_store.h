// VMPersistenceStore: the VM's persistence object "Persistance": texts kept
// by section and value name in the VM's store file; called by slot. Other
// names: the persistence object.
#pragma once
#include <cstdint>

class CXError;

namespace cabi {

class VMPersistenceStore {
public:
    virtual void AddReference() = 0;
    virtual void Release() = 0;
    // The value under the section into `text` (the default when the store
    // holds none), to free with FreeText; 0, and no text, when the store
    // cannot be read.
    virtual uint32_t ReadValue(const char16_t* section, const char16_t* name, char16_t** text,
                               const char16_t* defaultText, CXError* error) = 0;
    virtual void FreeText(char16_t* text) = 0;
};

}  // namespace cabi
