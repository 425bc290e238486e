// The shape of Ellipse and RoundRect: a box with quarter-ellipse corners
// (an ellipse is a box whose corners span it whole). Pixels count as inside
// when their centre lies in the corner ellipse grown by half a pixel, which
// keeps the shape symmetric about both axes.
#pragma once
#include "platform/gdi/canvas.h"
#include "platform/gdi/line_raster.h"

namespace platform::gdi {

// Box x0..x1, y0..y1 inclusive, in device pixels; corner ellipse ew x eh.
// Fills the inside with `fill` (when given) and draws the outline with
// `pen` (when given).
void DrawRoundedBox(Canvas& canvas, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t ew, int64_t eh,
                    const uint32_t* fill, const LineStyle* pen);

}  // namespace platform::gdi
