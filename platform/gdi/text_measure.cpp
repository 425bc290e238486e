// Text metrics and extents, in the context's current font.
#include <atomic>
#include <cstring>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/font_constants.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/long_arithmetic.h"
#include "platform/gdi/text_faults.h"
#include "platform/gdi/text_paint.h"

using namespace platform::gdi;

namespace {

Font* FontOf(const DcHold& dc) {
    if (!dc) return nullptr;
    if (!dc->state.font) SetLastError(ERROR_INVALID_HANDLE);
    return dc->state.font;
}

std::atomic<HDC> gFailingExtents{nullptr};

bool BadText(LPCWSTR text, int count) {
    if (count >= 0 && (text || count == 0)) return false;
    SetLastError(ERROR_INVALID_PARAMETER);
    return true;
}

}  // namespace

void platform::gdi::FailTextExtentsOn(HDC dc) {
    gFailingExtents = dc;
}

BOOL GetTextMetricsW(HDC handle, TEXTMETRICW* tm) {
    DcHold dc(handle);
    Font* font = FontOf(dc);
    if (!font || !tm) return FALSE;
    const FontMetrics& m = font->metrics;
    const LOGFONTW& lf = font->logical;
    bool fixed = font->face->family == FaceFamily::Mono;
    std::memset(tm, 0, sizeof *tm);
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmHeight = m.ascent + m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = m.externalLeading;
    tm->tmAveCharWidth = m.aveCharWidth;
    tm->tmMaxCharWidth = m.maxCharWidth;
    tm->tmWeight = font->face->bold ? FW_BOLD : FW_NORMAL;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFFFC;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = lf.lfItalic ? 1 : 0;
    tm->tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm->tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    // The pitch bit is set for variable-pitch faces.
    int family = font->face->family == FaceFamily::Serif ? FF_ROMAN : fixed ? FF_MODERN : FF_SWISS;
    tm->tmPitchAndFamily = BYTE(family | TMPF_TRUETYPE | TMPF_VECTOR | (fixed ? 0 : TMPF_FIXED_PITCH));
    tm->tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
    return GetTextExtentExPointW(dc, text, count, 0, nullptr, nullptr, size);
}

// With `fit`, counts the characters whose running width stays within
// `maxExtent`, and `extents` receives the running widths of those; without
// it, `extents` receives all `count` of them.
BOOL GetTextExtentExPointW(HDC handle, LPCWSTR text, int count, int maxExtent, int* fit, int* extents, SIZE* size) {
    DcHold dc(handle);
    Font* font = FontOf(dc);
    if (!font || BadText(text, count)) return FALSE;
    if (handle == gFailingExtents) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Advances are never negative: a running width past the range fails the
    // call at once.
    int64_t width = 0;
    int fitted = 0;
    bool fitting = true;
    for (int i = 0; i < count; ++i) {
        width += font->Advance(text[i]);
        if (!FitsLong(width)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        if (fit && (!fitting || width > maxExtent)) {
            fitting = false;
            continue;
        }
        ++fitted;
        if (extents) extents[i] = int(width);
    }
    if (fit) *fit = fitted;
    if (size) *size = SIZE{LONG(width), font->metrics.ascent + font->metrics.descent};
    return TRUE;
}

// Copies the face name (cut to `count` - 1 characters); answers the
// characters copied, or the length with its terminator for a null buffer.
int GetTextFaceW(HDC handle, int count, LPWSTR face) {
    DcHold dc(handle);
    Font* font = FontOf(dc);
    if (!font) return 0;
    const char16_t* name = FontFaceName(*font);
    int length = 0;
    while (name[length]) ++length;
    if (!face) return length + 1;
    if (count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int n = std::min(length, count - 1);
    std::memcpy(face, name, size_t(n) * sizeof(char16_t));
    face[n] = 0;
    return n;
}
