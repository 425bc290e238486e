#include "platform/text/code_page_1252.h"

#include <cstring>

void Cp1252UnitsOf(const uint8_t* bytes, size_t n, char16_t* units) {
    constexpr size_t kStep = 8;
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    size_t at = 0;
    // Eight bytes below 0x80 are their own units: widened together, without the table.
    for (; at + kStep <= n; at += kStep) {
        uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        if (word & kHighBits) {
            for (size_t i = at; i < at + kStep; ++i) units[i] = kCp1252Units[bytes[i]];
            continue;
        }
        char16_t wide[kStep];
        for (size_t i = 0; i < kStep; ++i) wide[i] = bytes[at + i];
        std::memcpy(units + at, wide, sizeof wide);
    }
    for (; at < n; ++at) units[at] = kCp1252Units[bytes[at]];
}

int UnicodeToCp1252(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
    for (int i = 0; i < 32; ++i)
        if (kCp1252HighControls[i] == unit) return 0x80 + i;
    return -1;
}
