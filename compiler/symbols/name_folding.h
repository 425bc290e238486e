// Folding of names for the compiler's comparisons: letters to upper case
// without accents. Characters up to 0xFF fold through one 256-entry table;
// characters above 0xFF fold as themselves, so "Œ" (U+0152) never equals "R".
#pragma once
#include <array>
#include <cstdint>

namespace compiler {

extern const std::array<uint8_t, 256> kNameFoldTable;

inline char16_t FoldNameChar(char16_t c) {
    return c <= 0xFF ? static_cast<char16_t>(kNameFoldTable[c]) : c;
}

// 1 when the two NUL-terminated names are equal folded, else 0; null reads as empty.
int32_t bFoldedNameEquals(const char16_t* a, const char16_t* b);
// -1, 0 or +1 by the folded values of the first characters that differ.
int32_t CompareFolded(const char16_t* a, const char16_t* b);

}  // namespace compiler
