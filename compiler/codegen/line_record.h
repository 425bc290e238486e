// A record of a code block's line table: a source line against the offset
// of its first code byte.
#pragma once
#include <cstdint>

namespace compiler {

inline constexpr uint32_t kLineTableEnd = 65535;

struct LineRecord {
    uint32_t line;
    uint32_t offset;  // from the first code byte
};

}  // namespace compiler
