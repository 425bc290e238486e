// The names of types in messages, from the compiler's message texts.
#pragma once
#include <cstdint>

class CXString;

namespace compiler {

class TypeDesc;

// The name of a code's table entry (18 that of 19; codes above 110 none).
void sTypeCodeName(CXString& out, uint32_t code);
// A structure or class by its name, the dynamic ones followed by "dynamique".
void sTypeDisplayName(CXString& out, const TypeDesc& desc);

}  // namespace compiler
