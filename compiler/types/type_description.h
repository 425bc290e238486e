// TypeDescription: the counted description behind the composite type codes
// (arrays, associative arrays, structure, composite and class scopes). The
// count starts at 0; the first TypeDesc that takes the description makes it
// 1 and the last one to let it go destroys it.
#pragma once
#include <cstdint>

#include "frame/object/ref_counted.h"

class CXMemoryStream;

namespace compiler {

class TypeReadFactory;

class TypeDescription : public CXRefCounted {
public:
    // Size of one value of the described type, in 64 bits.
    virtual uint64_t Size() const = 0;
    virtual bool Write(CXMemoryStream& stream, uint32_t flags) const = 0;
    virtual bool Read(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory) = 0;
    // Whether a type of this code is written in the length-prefixed form.
    virtual bool WantsLengthPrefix(uint16_t, uint32_t) const { return false; }
    virtual bool WriteLengthPrefixed(uint16_t, CXMemoryStream&, uint32_t) const { return true; }
    // Reads the length-prefixed form up to `blockEnd`.
    virtual bool ReadLengthPrefixed(CXMemoryStream&, uint32_t, TypeReadFactory&, uint32_t) { return false; }
    // A scope's name (a class scope's full name); null for other descriptions.
    virtual const char16_t* Name() const { return nullptr; }
};

}  // namespace compiler
