// The drawing attributes a context keeps.
#include "platform/gdi/dc.h"
#include "platform/gdi/fill_modes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_out_flags.h"

using namespace platform::gdi;

namespace {

// Swaps one attribute under the context's lock and returns the old value, so the caller can put it
// back. The member pointer picks the attribute, and `failure` is returned for a handle that is not
// live. `U` is separate so that the value may have another type than the field.
template <class T, class U>
T Exchange(HDC handle, T DcState::*field, U value, T failure) {
    DcHold dc(handle);
    if (!dc) return failure;
    T old = dc->state.*field;
    dc->state.*field = T(value);
    return old;
}

template <class T>
T Read(HDC handle, T DcState::*field, T failure) {
    DcHold dc(handle);
    return dc ? dc->state.*field : failure;
}

}  // namespace

int SetBkMode(HDC dc, int mode) {
    // An unknown mode is refused before the handle is looked up. 0 is neither mode, so it cannot
    // pass for an old value.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Exchange(dc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &DcState::bkMode, 0); }
// CLR_INVALID lies outside the 24-bit colours, which keeps failure distinct from them.
COLORREF SetBkColor(HDC dc, COLORREF color) { return Exchange(dc, &DcState::bkColor, color, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &DcState::bkColor, CLR_INVALID); }
COLORREF SetTextColor(HDC dc, COLORREF color) { return Exchange(dc, &DcState::textColor, color, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return Read(dc, &DcState::textColor, CLR_INVALID); }
UINT SetTextAlign(HDC dc, UINT align) { return Exchange(dc, &DcState::textAlign, align, GDI_ERROR); }
UINT GetTextAlign(HDC dc) { return Read(dc, &DcState::textAlign, GDI_ERROR); }
int SetPolyFillMode(HDC dc, int mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return Exchange(dc, &DcState::polyFillMode, mode, 0);
}
