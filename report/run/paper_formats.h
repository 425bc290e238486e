// The paper formats of a report: its paper code, the settings keyword line
// the print job sends for it, the size in thousandths of a millimetre and
// the message of its display name.
#pragma once
#include <cstdint>

namespace report {

struct PaperFormat {
    uint32_t code;
    const char16_t* keywordLine;
    uint32_t width;
    uint32_t height;
    uint32_t nameMessage;
};

// The format of a code, or null.
const PaperFormat* FindPaperFormat(uint32_t code);

}  // namespace report
