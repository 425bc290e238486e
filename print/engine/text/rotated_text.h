// Text turned by an angle (tenths of a degree, counter-clockwise): the
// extent of its bounding box, the step between turned lines, and the lines
// drawn inside an aligned box. The font in the context must already be
// turned by the same angle. Lines are the parts between CR LF pairs.
#pragma once
#include <cstdint>

#include "platform/gdi/gdi.h"

namespace print {

// Horizontal alignments 0 left, 1 centre, 2 right; vertical 0 top, 4
// centre, 8 bottom.
SIZE GetRotatedTextExtent(int32_t angle, const char16_t* text, int32_t length, HDC dc, int32_t singleLine);
// a = trunc(h x |cos|), b = trunc(h x |sin|), h the height of "L".
void GetRotatedLineStep(int32_t angle, HDC dc, int32_t* a, int32_t* b);
void DrawRotatedText(int32_t hAlign, int32_t vAlign, int32_t angle, const char16_t* text, int32_t length,
                     const RECT* rect, HDC dc, int32_t singleLine);

}  // namespace print
