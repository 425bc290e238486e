// Rectangle and FillRect. Right and bottom edges are left out; without a
// pen the filled area loses one more pixel on those sides, as in GDI.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/shapes.h"

namespace platform::gdi {

// On false `pixel` is left unset, so callers must test the answer before using it.
bool BrushPixel(const DeviceContext& dc, const Bitmap& bitmap, uint32_t& pixel) {
    const Brush* brush = dc.state.brush;
    if (!brush || brush->IsNull()) return false;
    pixel = bitmap.Encode(brush->color);
    return true;
}

}  // namespace platform::gdi

using namespace platform::gdi;

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
    DcHold dc(handle);
    if (!dc) return FALSE;
    RecordCall("Rectangle", handle, {left, top, right, bottom});
    Canvas canvas(*dc);
    if (canvas.Empty()) return TRUE;
    POINT a = dc->ToDevice(left, top), b = dc->ToDevice(right, bottom);
    // The mapping may swap the corners, so they are sorted in device space. x1 and y1 are then the
    // last pixels inside: 0 to 10 gives x0 = 0, x1 = 9.
    int64_t x0 = std::min(a.x, b.x), x1 = int64_t(std::max(a.x, b.x)) - 1;
    int64_t y0 = std::min(a.y, b.y), y1 = int64_t(std::max(a.y, b.y)) - 1;
    if (x1 < x0 || y1 < y0) return TRUE;
    uint32_t fill;
    LineStyle style;
    bool pen = MakeLineStyle(*dc, *canvas.bitmap, style);
    bool brush = BrushPixel(*dc, *canvas.bitmap, fill);
    // Box leaves out its right and bottom sides. For 0 to 10 the fill covers 1..8 within an
    // outline on 0 and 9; without a pen it covers 0..8.
    if (brush && pen) canvas.Box(x0 + 1, y0 + 1, x1, y1, fill);
    if (brush && !pen) canvas.Box(x0, y0, x1, y1, fill);
    if (!pen) return TRUE;
    // A box one pixel wide or high has no four separate sides, so it is painted as a solid strip
    // in the pen's colour.
    if (x0 == x1 || y0 == y1) {
        canvas.Box(x0, y0, x1 + 1, y1 + 1, style.pixel);
        return TRUE;
    }
    POINT corners[4] = {{LONG(x0), LONG(y0)}, {LONG(x1), LONG(y0)}, {LONG(x1), LONG(y1)}, {LONG(x0), LONG(y1)}};
    StrokePath(canvas, corners, 4, true, style);
    return TRUE;
}

// Fills left..right-1, top..bottom-1 with the brush, whatever the pen.
int FillRect(HDC handle, const RECT* rect, HBRUSH brushHandle) {
    DcHold dc(handle);
    if (!dc) return 0;
    ObjectHold held(brushHandle);
    auto* brush = held.As<Brush>(ObjectKind::Brush);
    if (!brush || !rect) return 0;
    RecordCall("FillRect", handle, {rect->left, rect->top, rect->right, rect->bottom, brush->color});
    Canvas canvas(*dc);
    // A null brush or an empty canvas still counts as success: the call is journalled and answers
    // 1 with nothing painted.
    if (canvas.Empty() || brush->IsNull()) return 1;
    POINT a = dc->ToDevice(rect->left, rect->top), b = dc->ToDevice(rect->right, rect->bottom);
    canvas.Box(a.x, a.y, b.x, b.y, canvas.bitmap->Encode(brush->color));
    return 1;
}
