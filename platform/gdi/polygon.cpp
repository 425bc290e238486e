// Polygon: filled with the brush by the fill mode, outlined (closed) with the pen.
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/polygon_fill.h"
#include "platform/gdi/shapes.h"

using namespace platform::gdi;

BOOL Polygon(HDC handle, const POINT* points, int count) {
    GdiGuard guard(GdiLock());
    DeviceContext* dc = LookupDc(handle);
    if (!dc) return FALSE;
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<int64_t> args;
    std::vector<POINT> device = dc->ToDevice(points, count, JournalOn() ? &args : nullptr);
    if (!args.empty()) RecordCall("Polygon", handle, std::move(args));
    Canvas canvas(*dc);
    if (canvas.Empty()) return TRUE;
    uint32_t pixel;
    if (BrushPixel(*dc, *canvas.bitmap, pixel)) FillPolygon(canvas, device.data(), count, dc->state.polyFillMode, pixel);
    LineStyle style;
    if (MakeLineStyle(*dc, *canvas.bitmap, style)) StrokePath(canvas, device.data(), count, true, style);
    return TRUE;
}
