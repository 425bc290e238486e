// Polygon: filled with the brush by the fill mode, outlined (closed) with the pen.
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/polygon_fill.h"
#include "platform/gdi/shapes.h"

using namespace platform::gdi;

BOOL Polygon(HDC handle, const POINT* points, int count) {
    DcHold dc(handle);
    std::vector<POINT> device;
    if (!dc || !BeginPointsCall(*dc, handle, "Polygon", points, count, device)) return FALSE;
    Canvas canvas(*dc);
    // With nothing to draw on, the call still succeeds, since its arguments have already been
    // accepted.
    if (canvas.Empty()) return TRUE;
    uint32_t pixel;
    // The fill goes first so that the outline lies on top of it.
    if (BrushPixel(*dc, *canvas.bitmap, pixel)) FillPolygon(canvas, device.data(), count, dc->state.polyFillMode, pixel);
    LineStyle style;
    // A null pen leaves just the fill. Closing adds the edge back to the start: three points give
    // three lines.
    if (MakeLineStyle(*dc, *canvas.bitmap, style)) StrokePath(canvas, device.data(), count, true, style);
    return TRUE;
}
