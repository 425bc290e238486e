#include "chart/text/chart_text.h"

#include <algorithm>

#include "chart/drawing/number_format.h"
#include "chart/object/chart_object.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/draw_text_flags.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/text_out_flags.h"
#include "values/masks/numeric_mask.h"

namespace chart {
namespace {

constexpr char16_t kLineBreak[] = u"\r\n";
constexpr LONG kQuarterTurn = 900;
constexpr int32_t kTitleMargin = 4;

bool HasLineBreak(const std::u16string& text) { return text.find(kLineBreak) != std::u16string::npos; }

int Length(const std::u16string& text) { return int(std::min<size_t>(text.size(), INT32_MAX)); }

}  // namespace

FontScope::FontScope(HDC dc, const ChartObject& chart, uint32_t index, bool setColour)
    : dc_(dc), colourSet_(setColour) {
    const ChartFont& font = chart.Current().fonts[index];
    font_ = CreateFontIndirectW(&font.font);
    previous_ = SelectObject(dc_, font_);
    previousColour_ = setColour ? SetTextColor(dc_, font.colour) : COLORREF(-1);
}

FontScope::~FontScope() {
    if (colourSet_) SetTextColor(dc_, previousColour_);
    SelectObject(dc_, previous_);
    DeleteObject(font_);
}

SIZE MeasureText(const ChartObject& chart, const std::u16string& text) {
    SIZE size{0, 0};
    HDC dc = chart.DC();
    if (HasLineBreak(text)) {
        RECT area{0, 0, 10000, 10000};
        DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), Length(text), &area, DT_CALCRECT);
        return {area.right - area.left, area.bottom - area.top};
    }
    if (GetTextExtentExPointW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), Length(text), 0, nullptr, nullptr, &size))
        return size;
    HDC screen = GetDC(nullptr);
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    HGDIOBJ old = SelectObject(screen, font);
    GetTextExtentExPointW(screen, reinterpret_cast<LPCWSTR>(text.c_str()), Length(text), 0, nullptr, nullptr, &size);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return size;
}

int32_t DrawTextInRect(ChartObject& chart, const std::u16string& text, const RECT& r, bool limit, uint32_t alignment,
                       bool horizontal, bool clip, SIZE* out) {
    HDC dc = chart.DC();
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    SIZE size = MeasureText(chart, text);
    const uint32_t across = alignment & kHorizontalAlignment;
    const uint32_t down = alignment & kVerticalAlignment;
    RECT drawn{};
    const UINT options = clip ? ETO_CLIPPED : 0;
    if (horizontal) {
        int32_t x = r.left;
        UINT align = TA_LEFT;
        if (across == kAlignCentre) {
            x = (r.left + r.right) / 2;
            drawn.left = x - size.cx / 2;
            drawn.right = x + size.cx / 2;
            align = TA_CENTER;
        } else if (across == kAlignRight) {
            x = r.right;
            drawn.left = r.right - size.cx;
            drawn.right = r.right;
            align = TA_RIGHT;
        } else {
            drawn.left = r.left;
            drawn.right = r.left + size.cx;
        }
        int32_t y = r.top;
        if (down == kAlignMiddle) {
            y = (r.top + r.bottom) / 2 - size.cy / 2;
            drawn.top = y;
            drawn.bottom = y + size.cy;
        } else if (down == kAlignBottom) {
            y = r.bottom;
            drawn.top = r.bottom - size.cy;
            drawn.bottom = r.bottom;
            align |= TA_BOTTOM;
        } else {
            drawn.top = r.top;
            drawn.bottom = r.top + size.cy;
        }
        if (HasLineBreak(text)) {
            UINT format = alignment;
            if (down == kAlignMiddle) format |= DT_SINGLELINE;
            if (clip) format |= DT_NOCLIP;
            DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), Length(text), &drawn, format);
        } else {
            const UINT oldAlign = SetTextAlign(dc, align);
            ExtTextOutW(dc, x, y, options, &r, reinterpret_cast<LPCWSTR>(text.c_str()), UINT(Length(text)), nullptr);
            SetTextAlign(dc, oldAlign);
        }
    } else {
        if (limit) {
            const int32_t half = (chart.Plot().bottom - chart.Plot().top) / 2;
            if (size.cx > half) size.cx = half;
        }
        LOGFONTW turned{};
        GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof turned, &turned);
        turned.lfEscapement = turned.lfOrientation = kQuarterTurn;
        HFONT font = CreateFontIndirectW(&turned);
        HGDIOBJ oldFont = SelectObject(dc, font);
        int32_t x = r.left;
        UINT align = TA_LEFT;
        if (across == kAlignCentre) {
            drawn.left = (r.left + r.right) / 2 - size.cy / 2;
            drawn.right = drawn.left + size.cy;
            x = drawn.left;
        } else if (across == kAlignRight) {
            x = r.right;
            drawn.left = r.right - size.cy / 2;
            drawn.right = r.right + size.cy / 2;
            align = TA_BOTTOM;
        } else {
            drawn.left = r.left;
            drawn.right = r.left + size.cy;
        }
        int32_t y = r.top;
        if (down == kAlignMiddle) {
            y = (r.top + r.bottom) / 2;
            drawn.top = y - size.cx / 2;
            drawn.bottom = y + size.cx / 2;
            align |= TA_CENTER;
        } else if (down == kAlignBottom) {
            y = r.bottom;
            drawn.top = r.bottom - size.cx;
            drawn.bottom = r.bottom;
        } else {
            drawn.top = r.top;
            drawn.bottom = r.top + size.cx;
            align |= TA_RIGHT;
        }
        const UINT oldAlign = SetTextAlign(dc, align);
        ExtTextOutW(dc, x, y, options, &r, reinterpret_cast<LPCWSTR>(text.c_str()), UINT(Length(text)), nullptr);
        SetTextAlign(dc, oldAlign);
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    chart.AddTextBounds(drawn);
    SetBkMode(dc, oldMode);
    if (out) *out = size;
    return size.cy;
}

void DrawTextAt(ChartObject& chart, const std::u16string& text, int32_t x, int32_t y, bool limit, uint32_t alignment,
                bool horizontal) {
    const RECT point{x, y, x, y};
    DrawTextInRect(chart, text, point, limit, alignment, horizontal, false);
}

void DrawTitle(ChartObject& chart) {
    const int32_t position = chart.Current().parameters.titlePosition;
    if (position == 0) return;
    RECT& plot = chart.Plot();
    RECT strip = plot;
    FontScope font(chart.DC(), chart, kTitleFont, true);
    SetBkMode(chart.DC(), TRANSPARENT);
    const std::u16string& title = chart.Current().texts[kTitleText];
    const SIZE size = MeasureText(chart, title);
    if (position == 3) {
        strip.bottom = std::min<int64_t>(int64_t(plot.top) + size.cy + kTitleMargin, plot.bottom);
        plot.top = strip.bottom;
        DrawTextInRect(chart, title, strip, false, kAlignCentre | kAlignTop, true, true);
    } else {
        strip.top = std::max<int64_t>(int64_t(plot.bottom) - size.cy - kTitleMargin, plot.top);
        plot.bottom = strip.top;
        DrawTextInRect(chart, title, strip, false, kAlignCentre | kAlignBottom, true, true);
    }
    chart.Zone(kTitleZone) = strip;
}

// The mask takes the number settings of the window the chart is drawn in.
MaskHolder MakeMask(const ChartObject& chart, uint32_t textIndex) {
    const std::u16string& text = chart.Current().texts[textIndex];
    if (text.empty()) return nullptr;
    MaskHolder mask(new CXNumericMask(text.c_str()));
    cabi::ChartWindowObject* window = chart.WindowObject();
    cabi::RegionalSettings* settings = window ? window->DisplaySettings(0, 0) : nullptr;
    if (!settings) return mask;
    mask->SetSettings(settings, 0, 0);
    settings->Release();
    return mask;
}

std::u16string FormatValue(double value, CXNumericMask* mask, int32_t decimals) {
    return mask ? FormatWithMask(value, *mask) : FormatNumber(value, decimals);
}

}  // namespace chart
