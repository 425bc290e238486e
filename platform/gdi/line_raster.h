// Lines by GDI's rules: Bresenham from the first point, the last point left
// out; a pen of width 0 or 1 draws one pixel wide, a wider one a round
// brush of its width along the line; styled pens draw their dashes (and, in
// OPAQUE mode, their gaps in the background colour).
#pragma once
#include <utility>
#include <vector>

#include "platform/gdi/canvas.h"

namespace platform::gdi {

// The rows of a round pen tip centred on a pixel: first and last column per row.
struct PenTip {
    int offset = 0;
    std::vector<std::pair<int, int>> rows;
};

struct LineStyle {
    uint32_t pixel = 0;
    uint32_t gapPixel = 0;
    bool drawGaps = false;
    int width = 1;
    const uint8_t* pattern = nullptr;  // on, off, on, off... lengths; null for solid
    int patternLength = 0;             // sum of the lengths
    int phase = 0;                     // pixels of the pattern used so far
    PenTip tip;                        // wide pens only
};

// Null when the pen draws nothing. A pen wider than the surface can cover is
// drawn at the widest that still reaches across it, so its cost stays bounded.
bool MakeLineStyle(const DeviceContext& dc, const Bitmap& bitmap, LineStyle& style);

// Device coordinates; 64-bit so that far-away points cannot overflow.
void RasterLine(Canvas& canvas, int64_t x0, int64_t y0, int64_t x1, int64_t y1, LineStyle& style);

// The tip of a wide pen swept along row y from column x0 to x1.
void SweepTip(Canvas& canvas, const PenTip& tip, int64_t y, int64_t x0, int64_t x1, uint32_t pixel);

// Strokes a polyline (closed: back to the first point) in device coordinates.
void StrokePath(Canvas& canvas, const POINT* points, int count, bool closed, LineStyle& style);

}  // namespace platform::gdi
