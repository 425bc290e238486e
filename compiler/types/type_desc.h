// TypeDesc: the type of a declaration, member, constant, element or
// expression. The code's low byte is the base type, its high byte the
// dynamic flags (type_codes.h); the word is a plain value (a length, a size,
// a precision) or, for the counted codes, one reference on a description.
// Copies go through Assign; a plain copy would not count the reference.
#pragma once
#include <cstdint>

#include "compiler/types/type_codes.h"

class CXMemoryStream;

namespace compiler {

class TypeDescription;
class TypeReadFactory;

class TypeDesc {
public:
    TypeDesc() = default;
    TypeDesc(uint16_t code, uint32_t value) : code(code), word(value) {}
    TypeDesc(const TypeDesc&) = delete;
    TypeDesc& operator=(const TypeDesc&) = delete;
    ~TypeDesc() { Reset(); }

    // Releases a counted description, then zeroes code and word. Inline, as
    // are the plain setter and the tests: types are set and dropped for most
    // nodes and path steps of a compile.
    void Reset() {
        if (IsCounted() && word) ReleaseDescription();
        code = 0;
        word = 0;
        weak_ = false;
    }
    // Inline, as Reset is. The new reference is taken before the old one
    // goes: both may be the same.
    void Assign(const TypeDesc& source) {
        if (&source == this) return;
        if (type::IsCountedCode(source.code)) source.AddReference();
        const uint16_t newCode = source.code;
        const uintptr_t newWord = source.word;
        Reset();
        code = newCode;
        word = newWord;
    }
    // Code and description together; the description takes a reference.
    void SetCounted(uint16_t newCode, TypeDescription* description);
    // Replaces the word by a description (null is stored as is).
    void SetDescription(TypeDescription* description);
    void SetPlain(uint16_t newCode, uint32_t value) {
        Reset();
        code = newCode;
        word = value;
    }
    // A reference that does not count: a structure's own table seen from
    // inside it, which would otherwise keep itself alive.
    void SetSelfReference(uint16_t newCode, TypeDescription* description);

    TypeDescription* Description() const { return reinterpret_cast<TypeDescription*>(word); }
    uint32_t Value() const { return uint32_t(word); }
    bool IsCounted() const { return type::IsCountedCode(code) && !weak_; }

    static bool IsEqual(const TypeDesc& a, const TypeDesc& b);

    // Byte forms; `current` is the structure whose table is being written or read.
    bool Write(CXMemoryStream& stream, uint32_t flags, const TypeDescription* current) const;
    bool Read(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory, TypeDescription* current);

    uint16_t code = 0;
    uintptr_t word = 0;

private:
    void ReleaseDescription() const;
    void AddReference() const;

    bool weak_ = false;
};

// Size in bytes of one value, saturated at 0xFFFFFFFF.
uint32_t nTypeSize(const TypeDesc& desc);

}  // namespace compiler
