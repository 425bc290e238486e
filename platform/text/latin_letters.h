// The Latin letters beyond ASCII that text comparison and accent removal
// know: every letter of code page 1252, Latin-1 and Latin Extended-A, each
// with its base letters and its accent.
#pragma once
#include <cstdint>

// In the order in which accented forms of one letter sort.
enum class Accent : uint8_t {
    None,
    Acute,
    Grave,
    Circumflex,
    Diaeresis,
    Tilde,
    Ring,
    Cedilla,
    Caron,
    Macron,
    Breve,
    Ogonek,
    Dot,
    DoubleAcute,
    Stroke,
    Ligature,
    Other,
};

struct LatinLetter {
    // One or two ASCII letters in the letter's case; empty for a letter
    // of its own (thorn), which sorts after "z".
    const char* base;
    Accent accent;
};

// Null when the unit is not in the table.
const LatinLetter* FindLatinLetter(char16_t unit);

// True for the accents that are a separate combining mark in Unicode's
// canonical decomposition (they are dropped when non-spacing marks are).
bool IsCombiningAccent(Accent accent);
// The accent of a combining mark U+0300-U+036F (Other for the rest).
Accent AccentOfMark(char16_t mark);
