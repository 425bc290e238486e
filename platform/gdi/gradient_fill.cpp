// GradientFill over rectangles: each channel runs linearly from the first
// vertex's colour, across (H) or down (V) the rectangle, towards the
// second's: pixel k of n has c0 + (c1 - c0) k / n.
#include <algorithm>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/fill_modes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"

using namespace platform::gdi;

namespace {

// Drops to 8 bits before interpolating, and the division truncates towards zero: from 0 to 0xFF00,
// step 1 of 4 gives 255 * 1 / 4 = 63; the other way it gives 255 - 63 = 192. An empty run has no
// steps to divide by and keeps the first colour.
BYTE Channel(COLOR16 from, COLOR16 to, int64_t step, int64_t steps) {
    int64_t a = from >> 8, b = to >> 8;
    return BYTE(steps <= 0 ? a : a + (b - a) * step / steps);
}

void FillGradientRect(DeviceContext& dc, const TRIVERTEX& p, const TRIVERTEX& q, bool vertical) {
    Canvas canvas(dc);
    if (canvas.Empty()) return;
    // The left or upper vertex starts the run, whichever index named it, so each colour stays at
    // its own corner when a mesh lists the corners swapped.
    const TRIVERTEX& first = (vertical ? p.y <= q.y : p.x <= q.x) ? p : q;
    const TRIVERTEX& last = &first == &p ? q : p;
    POINT a = dc.ToDevice(std::min(p.x, q.x), std::min(p.y, q.y));
    POINT b = dc.ToDevice(std::max(p.x, q.x), std::max(p.y, q.y));
    // Counted over the whole rectangle, before clipping, so a clip hides part of the gradient
    // without squeezing it: if 40 rows are cut off the top, the first row drawn uses step 40.
    int64_t steps = vertical ? int64_t(b.y) - a.y : int64_t(b.x) - a.x;
    int64_t x0 = std::max<int64_t>(a.x, canvas.clip.left), x1 = std::min<int64_t>(b.x, canvas.clip.right);
    int64_t y0 = std::max<int64_t>(a.y, canvas.clip.top), y1 = std::min<int64_t>(b.y, canvas.clip.bottom);
    auto colourAt = [&](int64_t step) {
        return canvas.bitmap->Encode(RGB(Channel(first.Red, last.Red, step, steps),
                                         Channel(first.Green, last.Green, step, steps),
                                         Channel(first.Blue, last.Blue, step, steps)));
    };
    if (vertical) {
        // Span takes its last column inclusive, hence x1 - 1, while Box below takes an exclusive
        // right edge.
        for (int64_t y = y0; y < y1; ++y) canvas.Span(y, x0, x1 - 1, colourAt(y - a.y));
        return;
    }
    for (int64_t x = x0; x < x1; ++x) canvas.Box(x, y0, x + 1, y1, colourAt(x - a.x));
}

}  // namespace

BOOL GradientFill(HDC handle, TRIVERTEX* vertices, ULONG vertexCount, void* meshes, ULONG meshCount, ULONG mode) {
    DcHold dc(handle);
    if (!dc) return FALSE;
    if (!vertices || !meshes || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)) {
        // Triangle mode answers ERROR_NOT_SUPPORTED even when a pointer is null as well.
        SetLastError(mode == GRADIENT_FILL_TRIANGLE ? ERROR_NOT_SUPPORTED : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto* rects = static_cast<const GRADIENT_RECT*>(meshes);
    // Every index is checked before the first rectangle is drawn, so a bad mesh leaves both the
    // bitmap and the journal untouched.
    for (ULONG i = 0; i < meshCount; ++i) {
        if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    for (ULONG i = 0; i < meshCount; ++i) {
        const TRIVERTEX& p = vertices[rects[i].UpperLeft];
        const TRIVERTEX& q = vertices[rects[i].LowerRight];
        // One entry per rectangle, with the caller's coordinates and full 16-bit colours, made
        // before any clipping.
        RecordCall("GradientFill", handle, {p.x, p.y, p.Red, p.Green, p.Blue, q.x, q.y, q.Red, q.Green, q.Blue, mode});
        FillGradientRect(*dc, p, q, mode == GRADIENT_FILL_RECT_V);
    }
    return TRUE;
}
