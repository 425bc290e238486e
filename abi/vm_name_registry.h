// The VM's registry of built-in names (its object 9 in a compile service's
// binding), called by slot (1-based slot numbers in the comments). Each
// lookup takes a UTF-16 name and answers a record or null; records stay
// valid as long as the VM.
//
// A record holds one entry per language, French first, English second (an
// entry may be null: the French one stands in), then a flags word. A
// function's entry is the component's script-function row as it stands
// (its flags word is the availability word); constant and variable entries
// are the VM's own.
#pragma once
#include <cstdint>

#include "abi/component_tables.h"
#include "abi/vm_object_header.h"

namespace cabi {

// Record flags of a function: 0x8000 and 0x20000 make it unusable by the
// compile object, 0x40000 is copied into its call record.
inline constexpr uint32_t kRecordUnusableA = 0x8000;
inline constexpr uint32_t kRecordUnusableB = 0x20000;
inline constexpr uint32_t kRecordCallFlag = 0x40000;

struct RegistryRecord {
    const void* entries[2];  // French, English
    uint32_t flags;
};

// `flags` is the availability word. Type byte 12 keeps the low word of the
// double in `value` and the high word in `valueHigh`; type byte 18 its text
// (code page 1252) in `text`; 51 and 52 have no value.
struct RegistryConstantEntry {
    const char* french;
    const char* english;
    uint32_t flags;
    uint32_t value;
    uint8_t kind;
    uint8_t type;
    uint32_t valueHigh;
    const char* text;
};

// `identifier`: bits 0-15 index, bits 16-23 component. `flags` is the
// availability word.
struct RegistryVariableEntry {
    const char* french;
    const char* english;
    uint32_t identifier;
    uint8_t type;
    uint32_t flags;
};

static_assert(sizeof(RegistryRecord) == 24);
static_assert(sizeof(RegistryConstantEntry) == 40);
static_assert(sizeof(RegistryVariableEntry) == 32);

// A syntax's result type: the syntax has one when its count byte (byte 26
// of the 28-byte form) is 0; the result byte (byte 27) gives it.
inline bool SyntaxHasResult(const SyntaxRecord& syntax) { return syntax.count == 0; }
inline uint8_t SyntaxResultType(const SyntaxRecord& syntax) { return syntax.result; }

class VMNameRegistry : public VMObjectHeader {
public:
    virtual int32_t Release() = 0;  // 7
    virtual int32_t AddRef() = 0;   // 8
    virtual void Spare9() = 0;
    virtual void Spare10() = 0;
    virtual void Spare11() = 0;
    virtual void Spare12() = 0;
    virtual void Spare13() = 0;
    virtual void Spare14() = 0;
    virtual void Spare15() = 0;
    virtual void Spare16() = 0;
    virtual void Spare17() = 0;
    virtual void Spare18() = 0;
    virtual void Spare19() = 0;
    virtual void Spare20() = 0;
    virtual const RegistryRecord* FindFunction(const char16_t* name) = 0;  // 21
    virtual void Spare22() = 0;
    virtual void Spare23() = 0;
    virtual void Spare24() = 0;
    virtual const RegistryRecord* FindConstant(const char16_t* name) = 0;  // 25
    virtual void Spare26() = 0;
    virtual void Spare27() = 0;
    virtual void Spare28() = 0;
    virtual const RegistryRecord* FindVariable(const char16_t* name) = 0;  // 29
    virtual void Spare30() = 0;
    virtual void Spare31() = 0;
    virtual void Spare32() = 0;
    virtual uint32_t IsKnownOtherwise(const char16_t* name) = 0;  // 33
};

}  // namespace cabi
