// SetPixel and GetPixel.
#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/text_out_flags.h"

using namespace platform::gdi;

// Answers the colour actually stored (the nearest the bitmap can hold).
COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
    DcHold dc(handle);
    if (!dc) return CLR_INVALID;
    // Recorded before the clip test, so a pixel that falls outside still leaves an entry.
    RecordCall("SetPixel", handle, {x, y, color});
    Canvas canvas(*dc);
    POINT p = dc->ToDevice(x, y);
    // A point outside answers the same CLR_INVALID as a bad handle, so the result alone does not
    // tell them apart.
    if (canvas.Empty() || !canvas.Inside(p.x, p.y)) return CLR_INVALID;
    uint32_t pixel = canvas.bitmap->Encode(color);
    canvas.Plot(p.x, p.y, pixel);
    return canvas.bitmap->Decode(pixel);
}

COLORREF GetPixel(HDC handle, int x, int y) {
    DcHold dc(handle);
    if (!dc) return CLR_INVALID;
    // Reading draws nothing and makes no journal entry, unlike SetPixel.
    Canvas canvas(*dc);
    POINT p = dc->ToDevice(x, y);
    if (canvas.Empty() || !canvas.Inside(p.x, p.y)) return CLR_INVALID;
    return canvas.bitmap->Decode(canvas.bitmap->Get(p.x, p.y));
}
