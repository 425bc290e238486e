// MoveToEx, LineTo and Polyline.
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/line_raster.h"

using namespace platform::gdi;

namespace {

// The style is built anew for each call, so the dash phase carries on from segment to segment of
// one polyline but restarts at 0 for every LineTo.
void Stroke(DeviceContext& dc, const std::vector<POINT>& devicePoints) {
    Canvas canvas(dc);
    LineStyle style;
    // Empty() has to come first: the bitmap is dereferenced only once it has answered false.
    if (canvas.Empty() || !MakeLineStyle(dc, *canvas.bitmap, style)) return;
    StrokePath(canvas, devicePoints.data(), int(devicePoints.size()), false, style);
}

}  // namespace

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
    if (!ExchangePoint(handle, &DcState::position, x, y, previous)) return FALSE;
    RecordCall("MoveToEx", handle, {x, y});
    return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
    DcHold dc(handle);
    if (!dc) return FALSE;
    RecordCall("LineTo", handle, {x, y});
    POINT from = dc->state.position;
    Stroke(*dc, {dc->ToDevice(from.x, from.y), dc->ToDevice(x, y)});
    // Kept in the caller's coordinates, and moved even when Stroke drew nothing, for example with
    // a null pen.
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
    DcHold dc(handle);
    std::vector<POINT> device;
    if (!dc || !BeginPointsCall(*dc, handle, "Polyline", points, count, device)) return FALSE;
    Stroke(*dc, device);
    return TRUE;
}
