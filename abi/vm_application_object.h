// VMApplicationObject: the VM object of the running application, which the
// VM link holds and a chart control may hand to the chart host; called by
// slot. Its object 8 names, by its identifier of kind 2, the application's
// persistence store.
#pragma once
#include <cstdint>

class CXError;

namespace cabi {

class VMApplicationPart {
public:
    virtual void Release() = 0;
    // The part's identifier of a kind (2: the one the persistence store is
    // asked for under).
    virtual uint32_t Identifier(uint32_t kind) = 0;
};

class VMApplicationObject {
public:
    virtual void AddReference() = 0;
    virtual void Release() = 0;
    // Non-zero while the application can serve its objects.
    virtual uint32_t IsUsable() = 0;
    // Its object of a number, with a reference of its own; null when none.
    virtual VMApplicationPart* GetObject(uint32_t number, CXError* error) = 0;
    // The component object of a component number under a key (the window
    // engine's lookup for ChartServiceOf); null when none.
    virtual void* ComponentObject(uint32_t component, const char16_t* key) { return nullptr; }
};

}  // namespace cabi
