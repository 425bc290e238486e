// MoveToEx, LineTo and Polyline.
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/line_raster.h"

using namespace platform::gdi;

namespace {

void Stroke(DeviceContext& dc, const std::vector<POINT>& devicePoints) {
    Canvas canvas(dc);
    LineStyle style;
    if (canvas.Empty() || !MakeLineStyle(dc, *canvas.bitmap, style)) return;
    StrokePath(canvas, devicePoints.data(), int(devicePoints.size()), false, style);
}

}  // namespace

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
    GdiGuard guard(GdiLock());
    DeviceContext* dc = LookupDc(handle);
    if (!dc) return FALSE;
    if (previous) *previous = dc->state.position;
    dc->state.position = POINT{x, y};
    RecordCall("MoveToEx", handle, {x, y});
    return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
    GdiGuard guard(GdiLock());
    DeviceContext* dc = LookupDc(handle);
    if (!dc) return FALSE;
    RecordCall("LineTo", handle, {x, y});
    POINT from = dc->state.position;
    Stroke(*dc, {dc->ToDevice(from.x, from.y), dc->ToDevice(x, y)});
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
    GdiGuard guard(GdiLock());
    DeviceContext* dc = LookupDc(handle);
    if (!dc) return FALSE;
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<int64_t> args;
    std::vector<POINT> device = dc->ToDevice(points, count, JournalOn() ? &args : nullptr);
    if (!args.empty()) RecordCall("Polyline", handle, std::move(args));
    Stroke(*dc, device);
    return TRUE;
}
