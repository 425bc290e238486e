// Filled polygons: a pixel is inside when its centre is (ALTERNATE: an odd
// number of edges to its left; WINDING: a nonzero sum of edge directions),
// so right and bottom edges are left out.
#pragma once
#include "platform/gdi/canvas.h"

namespace platform::gdi {

// Device coordinates; rows are walked only inside the clip.
void FillPolygon(Canvas& canvas, const POINT* points, int count, int fillMode, uint32_t pixel);

}  // namespace platform::gdi
