/*
 * Measures and draws lines of text that run at an angle. SplitLines serves both the extent and the
 * drawing, so both see the same lines. GDI measures text as if it ran horizontally, so sizes are
 * taken flat and then projected with the sine and cosine of the angle. DrawRotatedText aligns the
 * projected box in the rectangle and places each line from a corner of that box.
 */
#include "print/engine/text/rotated_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/gdi/text_out_flags.h"
#include "print/engine/canvas/device_units.h"

namespace print {

namespace {

constexpr double kRadiansPerTenth = 0.0017453292519444444;

std::vector<std::u16string_view> SplitLines(const char16_t* text, int32_t length) {
    std::vector<std::u16string_view> lines;
    // Null text and a negative length both give an empty view; -1 does not stand for a terminated
    // string here.
    std::u16string_view rest(text ? text : u"", text ? size_t(std::max(length, 0)) : 0);
    for (;;) {
        size_t end = rest.find(u"\r\n");
        if (end == std::u16string_view::npos) break;
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 2);
    }
    // The remainder counts even when empty, so there is at least one line and a closing CR LF adds
    // a blank one.
    lines.push_back(rest);
    return lines;
}

SIZE Extent(HDC dc, std::u16string_view line) {
    SIZE size{0, 0};
    if (!GetTextExtentExPointW(dc, line.data(), int(line.size()), 0, nullptr, nullptr, &size)) return SIZE{0, 0};
    return size;
}

}  // namespace

SIZE GetRotatedTextExtent(int32_t angle, const char16_t* text, int32_t length, HDC dc, int32_t) {
    int64_t widest = 0, total = 0;
    for (std::u16string_view line : SplitLines(text, length)) {
        SIZE size = Extent(dc, line);
        widest = std::max<int64_t>(widest, size.cx);
        total += size.cy;
    }
    // A flat block 100 wide and 40 high turned by 900 becomes 40 wide and 100 high.
    double c = std::fabs(std::cos(angle * kRadiansPerTenth)), s = std::fabs(std::sin(angle * kRadiansPerTenth));
    return SIZE{TruncateDevice(double(widest) * c + double(total) * s),
                TruncateDevice(double(widest) * s + double(total) * c)};
}

void GetRotatedLineStep(int32_t angle, HDC dc, int32_t* a, int32_t* b) {
    double h = double(Extent(dc, u"L").cy);
    *a = TruncateDevice(h * std::fabs(std::cos(angle * kRadiansPerTenth)));
    *b = TruncateDevice(h * std::fabs(std::sin(angle * kRadiansPerTenth)));
}

void DrawRotatedText(int32_t hAlign, int32_t vAlign, int32_t angle, const char16_t* text, int32_t length,
                     const RECT* rect, HDC dc, int32_t singleLine) {
    if (!rect) return;
    std::vector<std::u16string_view> lines = SplitLines(text, length);
    int32_t n = int32_t(lines.size());
    SIZE box = GetRotatedTextExtent(angle, text, length, dc, singleLine);
    int32_t x0 = hAlign == 0 ? rect->left
                 : hAlign == 2 ? rect->right - box.cx
                               : rect->left + (rect->right - rect->left - box.cx) / 2;
    int32_t y0 = vAlign == 0 ? rect->top
                 : vAlign == 8 ? rect->bottom - box.cy
                               : rect->top + (rect->bottom - rect->top - box.cy) / 2;
    int32_t left = x0, top = y0, right = x0 + box.cx, bottom = y0 + box.cy;
    int32_t a = 0, b = 0;
    GetRotatedLineStep(angle, dc, &a, &b);
    for (int32_t k = 1; k <= n; ++k) {
        int32_t x, y;
        // The steps a and b carry no sign, so the quadrant decides the corner and the direction;
        // this relies on an angle from 0 to 3599. At angle 0 with n = 2 and a = 20 the lines start
        // at bottom - 40 and bottom - 20.
        if (angle < 900) {
            x = left + (k - 1) * b;
            y = bottom - (n - k + 1) * a;
        } else if (angle < 1800) {
            x = right - (n - k + 1) * b;
            y = bottom - (k - 1) * a;
        } else if (angle < 2700) {
            x = right - (k - 1) * b;
            y = top + (n - k + 1) * a;
        } else {
            x = left + (n - k + 1) * b;
            y = top + (k - 1) * a;
        }
        std::u16string_view line = lines[size_t(k - 1)];
        // The clip is the caller's rectangle, not the aligned box, so a larger box is cut at the
        // rectangle's edges.
        ExtTextOutW(dc, x, y, ETO_CLIPPED, rect, line.data(), UINT(line.size()), nullptr);
    }
}

}  // namespace print
