// The VM's registry of control types (its object 6 in a compile service's
// binding) and the type objects it answers, called by slot (1-based slot
// numbers in the comments). A type object describes its control type's
// properties by query code.
#pragma once
#include <cstdint>

#include "abi/component_tables.h"
#include "abi/program_element.h"
#include "abi/vm_object_header.h"

namespace cabi {

// A control type's property records are PropertyRecords: two name
// pointers, the flags, then four bytes of which the first and the last
// (the id's low and high bytes) are read as the record's bytes 12 and 15.
inline uint32_t PropertyByte12(const PropertyRecord& record) { return record.id & 0xFF; }
inline uint32_t PropertyByte15(const PropertyRecord& record) { return record.id >> 24; }

enum TypeQuery : uint32_t {
    kTypeFlagBytes = 13,        // const uint8_t*: a run of flag bytes per record
    kTypeFlagRunLength = 14,    // bytes per record in the flag bytes
    kTypePropertyRecords = 27,  // const PropertyRecord*
    kTypePropertyCount = 28,
};

class VMTypeObject : public VMObjectHeader {
public:
    virtual uintptr_t Query(uint32_t code) = 0;  // 7
};

class VMTypeRegistry : public VMObjectHeader {
public:
    virtual int32_t Release() = 0;                           // 7
    virtual int32_t AddRef() = 0;                            // 8
    // Null when the VM has no such control type.
    virtual VMTypeObject* TypeObject(uint32_t typeId) = 0;   // 9
    virtual void Spare10() = 0;                              // 10
    virtual void Spare11() = 0;                              // 11
    virtual void Spare12() = 0;                              // 12
    virtual void Spare13() = 0;                              // 13
    // An element by kind and name, with one reference for the caller, or null.
    virtual IProgramElement* RequestElement(uint32_t kind, uint32_t group, uint32_t first, uint32_t second,
                                            const char16_t* name, uint32_t component, void* work) = 0;  // 14
};

}  // namespace cabi
