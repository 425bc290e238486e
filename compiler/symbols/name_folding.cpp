#include "compiler/symbols/name_folding.h"

namespace compiler {
namespace {

constexpr uint8_t FoldOne(int c) {
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 32);
    if ((c >= 0xC0 && c <= 0xC6) || (c >= 0xE0 && c <= 0xE6)) return 'A';
    if (c == 0xC7 || c == 0xE7) return 'C';
    if ((c >= 0xC8 && c <= 0xCB) || (c >= 0xE8 && c <= 0xEB)) return 'E';
    if ((c >= 0xCC && c <= 0xCF) || (c >= 0xEC && c <= 0xEF)) return 'I';
    if (c == 0xD0 || c == 0xF0) return 'D';
    if (c == 0xD1 || c == 0xF1) return 'N';
    if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8 || (c >= 0xF2 && c <= 0xF6) || c == 0xF8) return 'O';
    if ((c >= 0xD9 && c <= 0xDC) || (c >= 0xF9 && c <= 0xFC)) return 'U';
    if (c == 0xDD || c == 0xFD || c == 0xFF) return 'Y';
    return static_cast<uint8_t>(c);
}

constexpr std::array<uint8_t, 256> MakeTable() {
    std::array<uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = FoldOne(c);
    return table;
}

}  // namespace

constinit const std::array<uint8_t, 256> kNameFoldTable = MakeTable();

int32_t CompareFolded(const char16_t* a, const char16_t* b) {
    a = a ? a : u"";
    b = b ? b : u"";
    for (;; ++a, ++b) {
        const char16_t fa = FoldNameChar(*a);
        const char16_t fb = FoldNameChar(*b);
        if (fa != fb) return fa < fb ? -1 : 1;
        if (fa == 0) return 0;
    }
}

int32_t bFoldedNameEquals(const char16_t* a, const char16_t* b) { return CompareFolded(a, b) == 0 ? 1 : 0; }

}  // namespace compiler
