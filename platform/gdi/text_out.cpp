// ExtTextOutW and TextOutW.
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/long_arithmetic.h"
#include "platform/gdi/text_out_flags.h"
#include "platform/gdi/text_paint.h"

using namespace platform::gdi;

namespace {

BOOL Refuse() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

}  // namespace

// With TA_UPDATECP the run starts at the current position, which then moves
// past it; a run that would move it past the LONG range is refused.
BOOL ExtTextOutW(HDC handle, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const int* dx) {
    DcHold dc(handle);
    if (!dc) return FALSE;
    // Null text with a count of 0 passes, so a call can fill just the rectangle. The count must
    // fit an int, as the run holds it in one.
    if ((!text && count > 0) || count > 0x7FFFFFFF) return Refuse();
    UINT align = dc->state.textAlign;
    bool updateCp = align & TA_UPDATECP;
    Font* font = dc->state.font;
    // Worked out before anything is recorded or drawn, so a refused call leaves no trace. From
    // position 100 with dx {10, 12} it is 122; without TA_UPDATECP or a font it stays 100.
    int64_t moved = dc->state.position.x + (updateCp && font ? RunWidth(*font, text, int(count), dx) : 0);
    if (!FitsLong(moved)) return Refuse();
    std::vector<int64_t> args{x, y, options};
    if (rect) args.insert(args.end(), {rect->left, rect->top, rect->right, rect->bottom});
    RecordCall("ExtTextOutW", handle, std::move(args), std::u16string_view(text ? text : u"", count));
    // Filled before the text is painted, so that the glyphs land on top.
    if (rect && (options & ETO_OPAQUE)) {
        Canvas canvas(*dc);
        POINT a = dc->ToDevice(rect->left, rect->top), b = dc->ToDevice(rect->right, rect->bottom);
        if (!canvas.Empty()) canvas.Box(a.x, a.y, b.x, b.y, canvas.bitmap->Encode(dc->state.bkColor));
    }
    // Done after recording: the journal holds the caller's x and y, not the current position.
    if (updateCp) x = dc->state.position.x, y = dc->state.position.y;
    const RECT* clip = rect && (options & ETO_CLIPPED) ? rect : nullptr;
    PaintText(*dc, TextRun{x, y, align, text, int(count), dx, clip});
    if (updateCp) dc->state.position.x = LONG(moved);
    return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
    // Tested while still signed; the cast below would turn -1 into 0xFFFFFFFF.
    if (count < 0) return Refuse();
    return ExtTextOutW(dc, x, y, 0, nullptr, text, UINT(count), nullptr);
}
