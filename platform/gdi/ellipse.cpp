// Ellipse and RoundRect, inside the box left..right-1, top..bottom-1 (one
// pixel less on those sides without a pen).
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/rounded_box.h"
#include "platform/gdi/shapes.h"

using namespace platform::gdi;

namespace {

// Shared body of both calls. An ellipse is drawn as a rounded box whose corners take up the whole
// box, so ew and eh count only for RoundRect.
BOOL DrawBox(HDC handle, const char* call, int left, int top, int right, int bottom, int ew, int eh, bool ellipse) {
    DcHold dc(handle);
    if (!dc) return FALSE;
    if (ellipse)
        RecordCall(call, handle, {left, top, right, bottom});
    else
        RecordCall(call, handle, {left, top, right, bottom, ew, eh});
    Canvas canvas(*dc);
    // Nothing to paint on still counts as success, and the call has been recorded by then.
    if (canvas.Empty()) return TRUE;
    POINT a = dc->ToDevice(left, top), b = dc->ToDevice(right, bottom);
    // Corners may come in either order. The 64-bit type keeps the -1 from overflowing at the
    // lowest coordinate.
    int64_t x0 = std::min(a.x, b.x), x1 = int64_t(std::max(a.x, b.x)) - 1;
    int64_t y0 = std::min(a.y, b.y), y1 = int64_t(std::max(a.y, b.y)) - 1;
    uint32_t fill;
    LineStyle style;
    bool pen = MakeLineStyle(*dc, *canvas.bitmap, style);
    bool brush = BrushPixel(*dc, *canvas.bitmap, fill);
    if (!pen) --x1, --y1;
    // Must follow the pen adjustment: a box from 0 to 10 is 10 wide with a pen and 9 without.
    int64_t cornerW = ellipse ? x1 - x0 + 1 : std::abs(int64_t(ew));
    int64_t cornerH = ellipse ? y1 - y0 + 1 : std::abs(int64_t(eh));
    DrawRoundedBox(canvas, x0, y0, x1, y1, cornerW, cornerH, brush ? &fill : nullptr, pen ? &style : nullptr);
    return TRUE;
}

}  // namespace

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return DrawBox(dc, "Ellipse", left, top, right, bottom, 0, 0, true);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
    return DrawBox(dc, "RoundRect", left, top, right, bottom, width, height, false);
}
