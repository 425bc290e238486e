// Small drawing routines over the system's graphics calls.
#pragma once
#include "platform/win_types.h"

namespace frame {

// PatBlt of the rectangle with DSTINVERT.
void InvertRectangle(HDC dc, const RECT& rect);
// Polyline through the two points.
void DrawLine(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace frame
