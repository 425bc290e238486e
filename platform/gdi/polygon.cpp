// Polygon: filled with the brush by the fill mode, outlined (closed) with the pen.
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/polygon_fill.h"
#include "platform/gdi/shapes.h"

using namespace platform::gdi;

BOOL Polygon(HDC handle, const POINT* points, int count) {
    GdiGuard guard(GdiLock());
    std::vector<POINT> device;
    DeviceContext* dc = BeginPointsCall(handle, "Polygon", points, count, device);
    if (!dc) return FALSE;
    Canvas canvas(*dc);
    if (canvas.Empty()) return TRUE;
    uint32_t pixel;
    if (BrushPixel(*dc, *canvas.bitmap, pixel)) FillPolygon(canvas, device.data(), count, dc->state.polyFillMode, pixel);
    LineStyle style;
    if (MakeLineStyle(*dc, *canvas.bitmap, style)) StrokePath(canvas, device.data(), count, true, style);
    return TRUE;
}
