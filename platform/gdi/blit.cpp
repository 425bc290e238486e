// PatBlt, BitBlt and StretchBlt, with any ternary raster operation.
//
// Operations work on colours (each of the 24 bits by the operation's truth
// table), then the result is stored in the destination's format. Source
// pixels outside the source bitmap are left alone: the destination keeps
// what it had there.
#include <algorithm>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/raster_ops.h"

using namespace platform::gdi;

namespace {

// Bitwise ternary operation over 24-bit colours.
uint32_t ApplyRop(BYTE rop, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t out = 0;
    for (int k = 0; k < 8; ++k) {
        if (!(rop >> k & 1)) continue;
        uint32_t mp = (k & 4) ? p : ~p, ms = (k & 2) ? s : ~s, md = (k & 1) ? d : ~d;
        out |= mp & ms & md;
    }
    return out & 0xFFFFFF;
}

bool SameDirectFormat(const Bitmap& a, const Bitmap& b) {
    const PixelFormat &fa = a.format(), &fb = b.format();
    if (fa.bitsPerPixel != fb.bitsPerPixel || fa.bitsPerPixel <= 8) return false;
    return fa.masks[0] == fb.masks[0] && fa.masks[1] == fb.masks[1] && fa.masks[2] == fb.masks[2];
}

bool IsMonoDevice(const Bitmap& b) { return b.bitsPerPixel() == 1 && !b.isDib(); }

struct Blit {
    DeviceContext* dst;
    DeviceContext* src;  // null without a source
    int64_t x, y, w, h;  // destination, device units
    int64_t sx, sy, sw, sh;
    DWORD rop;
};

// Monochrome device bitmaps follow the contexts' colours: into colour, 0
// gives the destination's text colour and 1 its background colour; from
// colour into monochrome, the source's background colour gives white and
// every other colour black.
uint32_t SourceColour(const Blit& b, const Bitmap& in, const Bitmap& out, uint32_t raw) {
    bool monoIn = IsMonoDevice(in), monoOut = IsMonoDevice(out);
    if (monoIn && !monoOut) return raw ? b.dst->state.bkColor : b.dst->state.textColor;
    COLORREF colour = in.Decode(raw);
    if (monoOut && !monoIn) return colour == b.src->state.bkColor ? 0xFFFFFF : 0;
    return colour;
}

void RunBlit(const Blit& b) {
    bool needsSource = RopUsesSource(b.rop);
    const Bitmap* in = needsSource && b.src ? b.src->bitmap : nullptr;
    Canvas canvas(*b.dst, in);
    if (canvas.Empty() || b.w == 0 || b.h == 0) return;
    Bitmap& out = *canvas.bitmap;
    BYTE rop = RopIndex(b.rop);
    if (needsSource && !in) return;
    uint32_t pattern = 0;
    const Brush* brush = b.dst->state.brush;
    if (brush && !brush->IsNull()) pattern = out.Decode(out.Encode(brush->color));
    int64_t x0 = std::min(b.x, b.x + b.w), x1 = std::max(b.x, b.x + b.w);
    int64_t y0 = std::min(b.y, b.y + b.h), y1 = std::max(b.y, b.y + b.h);
    x0 = std::max<int64_t>(x0, canvas.clip.left), x1 = std::min<int64_t>(x1, canvas.clip.right);
    y0 = std::max<int64_t>(y0, canvas.clip.top), y1 = std::min<int64_t>(y1, canvas.clip.bottom);
    if (!in && !RopUsesDestination(b.rop)) {
        // The same pixel everywhere: rows filled at once.
        canvas.Box(x0, y0, x1, y1, out.Encode(ApplyRop(rop, pattern, 0, 0)));
        return;
    }
    bool plainCopy = rop == RopIndex(SRCCOPY) && in && SameDirectFormat(*in, out);
    for (int64_t y = y0; y < y1; ++y) {
        // Nearest source row for the destination pixel's centre (mirrored for a negative size).
        // row < |h| <= 2^31 and |sh| <= 2^31: (2 row + 1) |sh| < 2^63, and so for columns.
        int64_t sy = 0;
        if (in) {
            int64_t row = b.h > 0 ? y - b.y : b.y - 1 - y;
            sy = b.sy + (b.sh >= 0 ? 1 : -1) * ((2 * row + 1) * std::llabs(b.sh)) / (2 * std::llabs(b.h));
            if (b.sh < 0) sy -= 1;
            if (sy < 0 || sy >= in->height()) continue;
        }
        for (int64_t x = x0; x < x1; ++x) {
            uint32_t s = 0;
            int64_t sx = 0;
            if (in) {
                int64_t col = b.w > 0 ? x - b.x : b.x - 1 - x;
                sx = b.sx + (b.sw >= 0 ? 1 : -1) * ((2 * col + 1) * std::llabs(b.sw)) / (2 * std::llabs(b.w));
                if (b.sw < 0) sx -= 1;
                if (sx < 0 || sx >= in->width()) continue;
                if (plainCopy) {
                    out.Put(int(x), int(y), in->Get(int(sx), int(sy)));
                    continue;
                }
                s = SourceColour(b, *in, out, in->Get(int(sx), int(sy)));
            }
            uint32_t d = out.Decode(out.Get(int(x), int(y)));
            out.Put(int(x), int(y), out.Encode(ApplyRop(rop, pattern, s, d)));
        }
    }
}

}  // namespace

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
    DcHold dc(handle);
    if (!dc) return FALSE;
    if (RopUsesSource(rop)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RecordCall("PatBlt", handle, {x, y, width, height, rop});
    POINT p = dc->ToDevice(x, y);
    RunBlit(Blit{dc.get(), nullptr, p.x, p.y, width, height, 0, 0, width, height, rop});
    return TRUE;
}

namespace {

BOOL BlitCall(const char* call, HDC handle, int x, int y, int width, int height, HDC source, int sx, int sy,
              int sw, int sh, DWORD rop) {
    bool usesSource = RopUsesSource(rop);
    DcHold dc(handle, DcHold::Deferred);
    if (!dc) return FALSE;
    // Without a source the context is held twice, which locks it once.
    DcHold from(usesSource ? source : handle, DcHold::Deferred);
    if (!from) return FALSE;
    LockBoth(dc, from);
    DeviceContext* src = usesSource ? from.get() : nullptr;
    if (usesSource && (sw == 0 || sh == 0) && (width != 0 && height != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RecordCall(call, handle,
               {x, y, width, height, int64_t(reinterpret_cast<intptr_t>(source)), sx, sy, sw, sh, rop});
    POINT p = dc->ToDevice(x, y);
    POINT s = src ? src->ToDevice(sx, sy) : POINT{sx, sy};
    RunBlit(Blit{dc.get(), src, p.x, p.y, width, height, s.x, s.y, sw, sh, rop});
    return TRUE;
}

}  // namespace

BOOL BitBlt(HDC handle, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
    return BlitCall("BitBlt", handle, x, y, width, height, source, sx, sy, width, height, rop);
}

BOOL StretchBlt(HDC handle, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh,
                DWORD rop) {
    return BlitCall("StretchBlt", handle, x, y, width, height, source, sx, sy, sw, sh, rop);
}
