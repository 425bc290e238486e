// Control sequences inside printed text: ESC "VX", a two-character key,
// the value, ESC. Keys (letters compared ignoring case): character 2 and
// "F" selects a font number (integer), 3 and "H" sets the horizontal and 4
// and "V" the vertical position (reals in millimetres, read as code page
// 1252 decimals).
#pragma once
#include <cstdint>

namespace print {

enum class ControlKey { None, Font, Horizontal, Vertical };

struct ControlSequence {
    ControlKey key;
    int32_t font;
    double position;
    // Characters from the ESC that opens the sequence to the ESC that ends it.
    int32_t length;
};

// The sequence at `text` (of `length` characters): key None and length 0
// when it is not one, including when its closing ESC is missing; never
// reads past `length`.
ControlSequence ParseControlSequence(const char16_t* text, int32_t length);

// Where the next sequence opens in `text`, or -1.
int32_t FindControlSequence(const char16_t* text, int32_t length, int32_t start);

}  // namespace print
