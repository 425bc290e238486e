// The base of objects the VM holds by reference: a count, an adapter made
// on demand, and for named objects a name and a 64-bit unique identifier.
#pragma once
#include <cstdint>

#include "abi/owned_adapter.h"
#include "frame/text/xstring.h"

class CXError;

namespace frame {

class CXCountedBase {
public:
    void InitCountedBase() {
        refCount_ = 1;
        adapter_ = nullptr;
    }
    int32_t RefCount() const { return refCount_; }

protected:
    int32_t refCount_ = 1;
    cabi::OwnedAdapter* adapter_ = nullptr;
};

class CXNamedObject : public CXCountedBase {
public:
    CXNamedObject();
    virtual ~CXNamedObject();
    CXNamedObject(const CXNamedObject&) = delete;
    CXNamedObject& operator=(const CXNamedObject&) = delete;

    virtual void Unnamed() {}
    // Makes the adapter once, then adds a reference for the caller.
    virtual cabi::OwnedAdapter* GetAdapter();
    // Answers the count before the addition.
    virtual int32_t AddRef();
    // Destroys the object at 0; answers the new count.
    virtual int32_t Release();
    virtual void CreateAdapter() {}
    virtual const char16_t* GetName() const;
    virtual void SetName(const char16_t* name);
    // Puts error 210006 naming this object into `error`; answers 0.
    virtual uint32_t FailOnElement(uintptr_t argument, CXError* error);
    virtual uintptr_t ReservedQuery() { return 0; }
    virtual CXNamedObject* MatchName(const char16_t* text, int32_t enabled);
    virtual cabi::OwnedAdapter* QueryAdapter() { return GetAdapter(); }

    uint64_t UniqueId() const { return uniqueId_; }
    void SetUniqueId(uint64_t id) { uniqueId_ = id; }
    void AssignNewUniqueId();
    const CXString& Name() const { return name_; }

protected:
    CXString name_;
    uint64_t uniqueId_ = 0;
};

// "(NULL)" for a null object.
const char16_t* GetNameOf(const CXNamedObject* object);

// The identifier clock: the seconds since 1970 plus the seed in the high
// word, a 16-bit counter and the tick count in the low word, read signed.
uint64_t NewUniqueId();
void SetUniqueIdSeed(uint32_t seed);
// Back to the state at load (tests).
void ResetUniqueIdCounter();

}  // namespace frame
