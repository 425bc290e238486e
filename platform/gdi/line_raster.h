// Lines by GDI's rules: Bresenham from the first point, the last point left
// out; a pen of width 0 or 1 draws one pixel wide, a wider one a round
// brush of its width along the line; styled pens draw their dashes (and, in
// OPAQUE mode, their gaps in the background colour).
#pragma once
#include "platform/gdi/canvas.h"

namespace platform::gdi {

struct LineStyle {
    uint32_t pixel = 0;
    uint32_t gapPixel = 0;
    bool drawGaps = false;
    int width = 1;
    const uint8_t* pattern = nullptr;  // on, off, on, off... lengths; null for solid
    int patternLength = 0;             // sum of the lengths
    int phase = 0;                     // pixels of the pattern used so far
};

// Null when the pen draws nothing.
bool MakeLineStyle(const DeviceContext& dc, const Bitmap& bitmap, LineStyle& style);

// Device coordinates; 64-bit so that far-away points cannot overflow.
void RasterLine(Canvas& canvas, int64_t x0, int64_t y0, int64_t x1, int64_t y1, LineStyle& style);

// Strokes a polyline (closed: back to the first point) in device coordinates.
void StrokePath(Canvas& canvas, const POINT* points, int count, bool closed, LineStyle& style);

}  // namespace platform::gdi
