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

// One past the ESC that closes the sequence opening at `at` (searched from
// the end of its prefix), or -1 when none closes it.
int32_t ControlSequenceEnd(const char16_t* text, int32_t length, int32_t at);

// Cuts `text` at its closed control sequences: `segment`(start, count) for
// the text before each (empty ones too), `sequence`(start, count) for each;
// answers where the rest starts. A prefix that no ESC closes, and all after
// it, belongs to the rest.
template <typename Segment, typename Sequence>
int32_t CutAtControlSequences(const char16_t* text, int32_t length, Segment segment, Sequence sequence) {
    int32_t from = 0;
    for (int32_t at; (at = FindControlSequence(text, length, from)) >= 0;) {
        const int32_t end = ControlSequenceEnd(text, length, at);
        if (end < 0) break;
        segment(from, at - from);
        sequence(at, end - at);
        from = end;
    }
    return from;
}

}  // namespace print
