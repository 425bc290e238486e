// Measures of a run of text on a context for the layout code.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/gdi/gdi.h"

namespace print {

struct TextMeasure {
    bool ok = false;
    int32_t fit = 0;     // characters no wider than the maximum (all without one)
    int32_t width = 0;   // of the whole run
    int32_t height = 0;
};

// The whole run; a negative maximum counts every character as fitting.
TextMeasure MeasureRun(HDC dc, const char16_t* text, int32_t count, int32_t maxExtent);
// The same fit count, measured in growing prefixes so that the cost follows
// the characters that fit; the width is the whole run's only when all fit.
TextMeasure MeasureFit(HDC dc, const char16_t* text, int32_t count, int32_t maxExtent);
// The text metrics' height of `font` on `dc`, with the font selected for
// the measure and the previous object selected back.
std::optional<int32_t> MeasureLineHeight(HDC dc, HFONT font);

}  // namespace print
