// The collation of UTF-16 text used by CompareStringW: the same rules for
// every locale, French dictionary order for every Latin letter. Each unit
// gives collation elements of three levels: the letter or symbol
// (primary), its accent (secondary) and its case or width (tertiary).
// Texts compare level by level; hyphens and apostrophes count only after
// all three levels (word sort), unless SORT_STRINGSORT makes them symbols.
// Order of the primary level: symbols (punctuation, spaces), digits, Latin
// letters a-z with thorn after z, then other scripts by code.
#pragma once
#include "platform/win_types.h"

#include <cstddef>
#include <string>
#include <vector>

enum class UnitClass { Ignorable, WordMark, Symbol, Digit, Letter, CombiningMark };

UnitClass ClassOfUnit(char16_t unit);

struct CollationElement {
    uint32_t primary;
    uint16_t secondary;
    uint8_t tertiary;
};

struct CollationKey {
    std::vector<CollationElement> elements;
    std::u16string wordMarks;
};

// flags: the NORM_ flags and SORT_STRINGSORT of CompareStringW.
CollationKey BuildCollationKey(const char16_t* text, size_t length, DWORD flags);
// -1, 0 or 1.
int CompareCollationKeys(const CollationKey& a, const CollationKey& b, DWORD flags);
