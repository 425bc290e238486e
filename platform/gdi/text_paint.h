// Measuring and painting one run of text in a context's font. Glyphs are
// drawn one bit per pixel (no antialiasing, whatever lfQuality asks), turned
// by the font's escapement.
#pragma once
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"

namespace platform::gdi {

// Width in pixels of text[0..count): the sum of `dx` when given, else of
// the font's advances (64-bit: caller advances may add up past a LONG).
int64_t RunWidth(Font& font, const char16_t* text, int count, const int* dx);

struct TextRun {
    int x, y;             // reference point, logical units
    UINT align;           // TA_ flags
    const char16_t* text;
    int count;
    const int* dx;        // advances, or null for the font's
    const RECT* clip;     // logical units, or null
};

// Draws the run with the context's font, colours and background mode.
void PaintText(DeviceContext& dc, const TextRun& run);

}  // namespace platform::gdi
