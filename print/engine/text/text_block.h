// Multi-line text in a rectangle, with the meaning the format flags of
// DrawTextW give (tabs, word break, single line, alignment, calculate only),
// laid out here rather than by the platform. Every call keeps its own line,
// so any number of threads may lay text out at once, and a line is drawn
// whole whatever its length.
#pragma once
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "print/engine/text/draw_text_params.h"

namespace print {

// The height drawn in pixels; 0 for no or empty text and when the context's
// metrics, a measure or an output call fails.
int32_t DrawTextBlock(HDC dc, const char16_t* text, int32_t count, RECT* rect, uint32_t format,
                      DRAWTEXTPARAMS* params);

// The width (low 16 bits, saturated at 65535) and the height (high 16
// bits) of a tabbed text. One tab position is the tab width; more are
// explicit positions, then every 8 average character widths.
uint32_t GetTabbedTextWidth(HDC dc, const char16_t* text, int32_t count, int32_t tabCount, const int32_t* tabs);

// ExtTextOutW with no options and no rectangle.
BOOL TextOutAt(HDC dc, int32_t x, int32_t y, const char16_t* text, int32_t count);

}  // namespace print
