// The empty descriptor's operations, which every descriptor starts from,
// and the descriptors of each family of types, assembled by value_type.cpp.
#pragma once
#include <cstdint>
#include <cstring>

#include "values/value.h"
#include "values/value_type.h"

namespace values::defaults {

void Destroy(CXValue* cell);
uint32_t CopyFlags(const CXValue* cell, CXValue* target);
uint32_t NoSize(const CXValue*, uint32_t*);
uint32_t NoAddress(const CXValue*, const void**);
uint32_t NoRead(const CXValue*, void*);
uint32_t SetDataAsNative(CXValue* cell, const void* data, uint32_t);
uint32_t IgnoreNative(CXValue*, const void*);
uint32_t NoText(const CXValue*, const char16_t**);
uint32_t NoTextLength(const CXValue*, uint32_t*);
uint32_t NonNegative(const CXValue*);
uint32_t BareSizeAsData(const CXValue* cell, uint32_t* size);
uint32_t ReadBareAsData(const CXValue* cell, void* out);
uint32_t NoStep(CXValue*);
uint32_t AnsiDataAsText(CXValue* cell, const char* text, uint32_t);
uint32_t AnsiTextAsNative(CXValue* cell, const char* text);
uint32_t WideDataAsText(CXValue* cell, const char16_t* text, uint32_t);
uint32_t WideTextAsNative(CXValue* cell, const char16_t* text);

inline uint32_t SizeOf(uint32_t* size, uint32_t bytes) {
    *size = bytes;
    return kStatusOk;
}

// The payload's address for the descriptors that hold their value inline.
inline uint32_t PayloadAddress(const CXValue* cell, const void** address) {
    *address = cell->payload;
    return kStatusOk;
}

// A payload that is one pointer.
inline uint32_t PointerSize(const CXValue*, uint32_t* size) { return SizeOf(size, sizeof(void*)); }
inline uint32_t ReadPointer(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, sizeof(void*));
    return kStatusOk;
}

// The shared VM blocks (19, 28): the payload is the block's handle.
template <typename Block>
struct SharedBlock {
    static Block& Of(CXValue* cell) { return *cell->As<Block>(); }
    static const Block& Of(const CXValue* cell) { return *cell->As<Block>(); }
    static void Destroy(CXValue* cell) {
        Of(cell).Release();
        defaults::Destroy(cell);
    }
    static uint32_t NativeSize(const CXValue*, uint32_t* size) { return SizeOf(size, sizeof(void*)); }
    // The caller's handle shares the block.
    static uint32_t ReadNative(const CXValue* cell, void* out) {
        *static_cast<Block*>(out) = Of(cell);
        return kStatusOk;
    }
    static uint32_t SetNative(CXValue* cell, const void* native) {
        if (native) Of(cell) = *static_cast<const Block*>(native);
        else Of(cell).Release();
        return kStatusOk;
    }
};

}  // namespace values::defaults

namespace values {
// A descriptor: the empty one with `patch` applied.
template <typename Patch>
constexpr CXValueType MakeType(Patch patch) {
    using namespace values::defaults;
    CXValueType type{Destroy,         CopyFlags,      NoSize,         NoAddress,        NoRead,
                     NoSize,          NoAddress,      NoRead,         SetDataAsNative,  IgnoreNative,
                     NoText,          NoTextLength,   NonNegative,    BareSizeAsData,   ReadBareAsData,
                     NoStep,          NoStep,         AnsiDataAsText, AnsiTextAsNative, WideDataAsText,
                     WideTextAsNative};
    patch(type);
    return type;
}

// The descriptors of each family (value_type_numbers.cpp, value_type_texts.cpp,
// value_type_objects.cpp), by low byte; null where a family has none.
const CXValueType* NumberType(uint8_t type);
const CXValueType* TextType(uint8_t type);
const CXValueType* ObjectType(uint8_t type);
// 13: the class of VM value objects the component descriptor selects
// (value_type_vm_object.cpp).
const CXValueType* VMObjectType();
}  // namespace values

namespace values::defaults {
// A copy through the typed setter of the source's type: same type code (low
// byte), SetNative from the source's payload, then the source's flags.
uint32_t CopyNative(const CXValue* cell, CXValue* target);
}  // namespace values::defaults
