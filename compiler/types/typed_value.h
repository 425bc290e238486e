// TypedValue: what a declared variable holds at compile time: a bound text
// (an Automation object's class name), its type, its index in its list,
// its declaration flags and its initial value.
// Byte form: u32 index, u8 flags, the type (flags 0, no current structure).
#pragma once
#include <cstdint>
#include <string>

#include "compiler/types/type_desc.h"
#include "values/value.h"

class CXMemoryStream;

namespace compiler {

struct TypedValue {
    std::u16string text;
    TypeDesc type;
    uint32_t index = 0xFFFFFFFFu;
    uint8_t flags = 0;
    uint32_t reserved = 0;
    CXValue value;

    bool Write(CXMemoryStream& stream) const;
};

}  // namespace compiler
