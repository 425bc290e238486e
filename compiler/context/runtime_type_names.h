// The type names a run-time compile knows without the running program:
// French, plural and English spellings of the built-in types.
#pragma once
#include <cstdint>

namespace compiler {

struct RuntimeTypeName {
    const char16_t* name;
    uint16_t code;
};

extern const RuntimeTypeName kRuntimeTypeNames[];
extern const uint32_t kRuntimeTypeNameCount;

// The type code of a name compared without regard to case or accents; 0 when unknown.
uint16_t RuntimeTypeCode(const char16_t* name);

}  // namespace compiler
