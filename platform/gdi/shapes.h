// What Polygon, Rectangle, Ellipse and RoundRect share: filling with the
// context's brush, then stroking with its pen.
#pragma once
#include "platform/gdi/canvas.h"

namespace platform::gdi {

// The brush's pixel, or false for a null brush.
bool BrushPixel(const DeviceContext& dc, const Bitmap& bitmap, uint32_t& pixel);

}  // namespace platform::gdi
