#include "frame/platform_helpers/drawing_helpers.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/raster_ops.h"

namespace frame {

void InvertRectangle(HDC dc, const RECT& rect) {
    PatBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, DSTINVERT);
}

void DrawLine(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const POINT points[2] = {{x1, y1}, {x2, y2}};
    Polyline(dc, points, 2);
}

}  // namespace frame
