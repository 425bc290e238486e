#include "platform/gdi/line_raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/text_out_flags.h"

namespace platform::gdi {
namespace {

struct DashPattern {
    int style;
    uint8_t lengths[6];
    int count;
};

// Cosmetic dash lengths in pixels.
constexpr DashPattern kDashes[] = {
    {PS_DASH, {18, 6}, 2},
    {PS_DOT, {3, 3}, 2},
    {PS_DASHDOT, {9, 6, 3, 6}, 4},
    {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}, 6},
};

// Whether pixel `index` of the pattern is a dash (true) or a gap.
bool OnDash(const LineStyle& style, int64_t index) {
    int64_t at = index % style.patternLength;
    for (int k = 0;; ++k) {
        at -= style.pattern[k];
        if (at < 0) return (k & 1) == 0;
    }
}

PenTip RoundTip(int width) {
    PenTip tip;
    tip.offset = width / 2;
    double c = (width - 1) / 2.0, r2 = width * double(width) / 4.0;
    for (int y = 0; y < width; ++y) {
        double dy = y - c;
        auto inside = [&](int x) { double dx = x - c; return dx * dx + dy * dy <= r2; };
        double half = std::sqrt(std::max(0.0, r2 - dy * dy));
        int first = std::clamp(int(std::ceil(c - half)), 0, width - 1);
        int last = std::clamp(int(std::floor(c + half)), 0, width - 1);
        // The square root only places the ends; the test itself settles them.
        while (first > 0 && inside(first - 1)) --first;
        while (first <= last && !inside(first)) ++first;
        while (last + 1 < width && inside(last + 1)) ++last;
        while (last >= first && !inside(last)) --last;
        if (first > last) first = width, last = -1;
        tip.rows.emplace_back(first, last);
    }
    return tip;
}

// Wide enough to cover the whole surface from any point of it.
int WidestUseful(const Bitmap& bitmap) {
    return int(std::min<int64_t>(INT32_MAX, 2 * (int64_t(bitmap.width()) + bitmap.height()) + 1));
}

// The minor step of step i: nearest, a tie staying on the starting side.
int64_t MinorAt(int64_t i, int64_t major, int64_t minor) {
    return int64_t((__int128(2) * i * minor + major - 1) / (2 * major));
}

// The last step in [a, b] whose minor coordinate, start + sign * MinorAt,
// is still on the near side of `limit` (binary search: MinorAt grows with i).
int64_t LastStepWithin(int64_t a, int64_t b, int64_t major, int64_t minor, int64_t start, int64_t sign,
                       int64_t limit) {
    auto ok = [&](int64_t i) { return sign > 0 ? start + MinorAt(i, major, minor) <= limit : start - MinorAt(i, major, minor) >= limit; };
    if (a > b || !ok(a)) return a - 1;
    if (ok(b)) return b;  // the usual case: the line ends inside
    while (a < b) {
        int64_t mid = a + (b - a + 1) / 2;
        if (ok(mid)) a = mid; else b = mid - 1;
    }
    return a;
}

// A solid one-pixel line over steps [a, b]: the steps whose minor
// coordinate leaves the clip are cut off first, so no pixel is tested.
void SolidLine(Canvas& canvas, int64_t x0, int64_t y0, int64_t sx, int64_t sy, bool xMajor, int64_t major,
               int64_t minor, int64_t a, int64_t b, uint32_t pixel) {
    int64_t start = xMajor ? y0 : x0, sign = xMajor ? sy : sx;
    int64_t lo = xMajor ? canvas.clip.top : canvas.clip.left, hi = (xMajor ? canvas.clip.bottom : canvas.clip.right) - 1;
    // Steps before the minor coordinate enters the clip, and the last one inside it.
    int64_t enter = LastStepWithin(a, b, major, minor, start, sign, sign > 0 ? lo - 1 : hi + 1) + 1;
    int64_t leave = LastStepWithin(enter, b, major, minor, start, sign, sign > 0 ? hi : lo);
    if (enter > leave) return;
    Bitmap& bitmap = *canvas.bitmap;
    int64_t den = 2 * major;
    __int128 num = __int128(2) * enter * minor + major - 1;
    int64_t m = int64_t(num / den), rest = int64_t(num % den);
    // Walks the pixels as (major, minor) steps; 32-bit rows are written
    // directly, a pointer moved by one step of each kind.
    if (bitmap.bitsPerPixel() == 32) {
        const ptrdiff_t rowStep = bitmap.topDown() ? bitmap.stride() : -ptrdiff_t(bitmap.stride());
        const ptrdiff_t stepX = sx * 4, stepY = sy * rowStep;
        const ptrdiff_t majorStep = xMajor ? stepX : stepY, minorStep = xMajor ? stepY : stepX;
        const int64_t x = xMajor ? x0 + sx * enter : x0 + sx * m;
        const int64_t y = xMajor ? y0 + sy * m : y0 + sy * enter;
        uint8_t* at = bitmap.Row(0) + y * rowStep + x * 4;
        for (int64_t i = enter; i <= leave; ++i, at += majorStep) {
            std::memcpy(at, &pixel, 4);
            rest += 2 * minor;
            const bool carry = rest >= den;
            rest -= carry ? den : 0;
            at += carry ? minorStep : 0;
        }
        return;
    }
    for (int64_t i = enter; i <= leave; ++i) {
        int64_t x = xMajor ? x0 + sx * i : x0 + sx * m;
        int64_t y = xMajor ? y0 + sy * m : y0 + sy * i;
        bitmap.Put(int(x), int(y), pixel);
        rest += 2 * minor;
        if (rest >= den) rest -= den, ++m;
    }
}

}  // namespace

bool MakeLineStyle(const DeviceContext& dc, const Bitmap& bitmap, LineStyle& style) {
    const Pen* pen = dc.state.pen;
    if (!pen || pen->IsNull()) return false;
    style.pixel = bitmap.Encode(pen->color);
    style.gapPixel = bitmap.Encode(dc.state.bkColor);
    style.drawGaps = dc.state.bkMode == OPAQUE;
    style.width = std::clamp(pen->width, 1, WidestUseful(bitmap));
    style.pattern = nullptr;
    style.patternLength = 0;
    if (style.width > 1) {  // wide pens draw solid
        style.tip = RoundTip(style.width);
        return true;
    }
    for (const DashPattern& d : kDashes) {
        if (d.style != (pen->style & PS_STYLE_MASK)) continue;
        style.pattern = d.lengths;
        for (int k = 0; k < d.count; ++k) style.patternLength += d.lengths[k];
    }
    return true;
}

void RasterLine(Canvas& canvas, int64_t x0, int64_t y0, int64_t x1, int64_t y1, LineStyle& style) {
    int64_t dx = std::llabs(x1 - x0), dy = std::llabs(y1 - y0);
    int64_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    bool xMajor = dx >= dy;
    int64_t steps = xMajor ? dx : dy;  // the last point is left out
    if (steps == 0) return;
    int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    int64_t start = xMajor ? x0 : y0, step = xMajor ? sx : sy;
    int64_t lo = (xMajor ? canvas.clip.left : canvas.clip.top), hi = (xMajor ? canvas.clip.right : canvas.clip.bottom) - 1;
    int64_t margin = style.width;
    // Steps whose major coordinate lands inside the clip (widened by the pen).
    int64_t a = step > 0 ? lo - margin - start : start - hi - margin;
    int64_t b = step > 0 ? hi + margin - start : start - lo + margin;
    a = std::max<int64_t>(a, 0);
    b = std::min<int64_t>(b, steps - 1);
    if (style.width <= 1 && !style.pattern) {
        // Steps a..b already keep the major coordinate inside the clip (margin 1 aside).
        a = std::max<int64_t>(a, step > 0 ? lo - start : start - hi);
        b = std::min<int64_t>(b, step > 0 ? hi - start : start - lo);
        if (a <= b) SolidLine(canvas, x0, y0, sx, sy, xMajor, major, minor, a, b, style.pixel);
        return;
    }
    // Nearest minor coordinate, a tie staying on the starting side: m = floor(num / den)
    // with num = 2 i minor + major - 1, kept as a quotient and a remainder from step a on.
    int64_t den = 2 * major;
    __int128 num = __int128(2) * a * minor + major - 1;
    int64_t m = int64_t(num / den), rest = int64_t(num % den);
    for (int64_t i = a; i <= b; ++i) {
        int64_t x = xMajor ? x0 + sx * i : x0 + sx * m;
        int64_t y = xMajor ? y0 + sy * m : y0 + sy * i;
        rest += 2 * minor;
        if (rest >= den) rest -= den, ++m;  // 2 minor <= den
        uint32_t pixel = style.pixel;
        if (style.pattern && !OnDash(style, style.phase + i)) {
            if (!style.drawGaps) continue;
            pixel = style.gapPixel;
        }
        if (style.width > 1)
            SweepTip(canvas, style.tip, y, x, x, pixel);
        else
            canvas.Plot(x, y, pixel);
    }
    if (style.patternLength) style.phase = int((style.phase + steps) % style.patternLength);
}

void SweepTip(Canvas& canvas, const PenTip& tip, int64_t y, int64_t x0, int64_t x1, uint32_t pixel) {
    for (size_t row = 0; row < tip.rows.size(); ++row) {
        auto [first, last] = tip.rows[row];
        if (first > last) continue;
        canvas.Span(y + int64_t(row) - tip.offset, x0 + first - tip.offset, x1 + last - tip.offset, pixel);
    }
}

void StrokePath(Canvas& canvas, const POINT* points, int count, bool closed, LineStyle& style) {
    for (int i = 0; i + 1 < count; ++i)
        RasterLine(canvas, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, style);
    if (closed && count > 1)
        RasterLine(canvas, points[count - 1].x, points[count - 1].y, points[0].x, points[0].y, style);
}

}  // namespace platform::gdi
