// The bytes of a code buffer from an offset, as upper-case hex pairs.
#pragma once
#include <cstdio>
#include <string>

#include "compiler/codegen/code_buffer.h"

namespace compiler::doubles {

inline std::string Hex(const CodeBuffer& code, uint32_t from = 0) {
    std::string out;
    char byte[4];
    for (uint32_t i = from; i < code.Used(); ++i) {
        std::snprintf(byte, sizeof byte, "%02X", code.Data()[i]);
        if (!out.empty()) out += ' ';
        out += byte;
    }
    return out;
}

}  // namespace compiler::doubles
