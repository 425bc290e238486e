#include "frame/platform_helpers/scroll_bars.h"

#include "platform/window/scroll_bar.h"
#include "platform/window/scroll_bar_flags.h"
#include "platform/window/window.h"
#include "platform/window/window_styles.h"

namespace frame {
namespace {

DWORD OwnStyleBit(int32_t bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }
DWORD OtherStyleBit(int32_t bar) { return bar == SB_HORZ ? WS_VSCROLL : WS_HSCROLL; }
DWORD Style(HWND window) { return DWORD(GetWindowLongW(window, GWL_STYLE)); }

// Range 0-1 with a page of 2: nothing to scroll.
void SetEmptyRange(HWND window, int32_t bar, UINT extraMask) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | extraMask;
    info.nMin = 0;
    info.nMax = 1;
    info.nPage = 2;
    SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

void SetScrollBarRange(HWND window, int32_t bar, int32_t minimum, int32_t maximum, uint32_t page) {
    const bool otherBefore = Style(window) & OtherStyleBit(bar);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    GetScrollInfo(window, bar, &info);
    info.nMin = minimum;
    info.nMax = maximum;
    info.nPage = page;
    SetScrollInfo(window, bar, &info, TRUE);
    const DWORD style = Style(window);
    if (!otherBefore && (style & OtherStyleBit(bar))) SetWindowLongW(window, GWL_STYLE, LONG_PTR(style & ~OtherStyleBit(bar)));
}

void HideScrollBar(HWND window, int32_t bar) {
    if (!(Style(window) & OwnStyleBit(bar))) return;
    SetEmptyRange(window, bar, 0);
    const DWORD style = Style(window);
    if (style & OwnStyleBit(bar)) SetWindowLongW(window, GWL_STYLE, LONG_PTR(style));
}

void DisableScrollBar(HWND window, int32_t bar) { SetEmptyRange(window, bar, SIF_DISABLENOSCROLL); }

int32_t nGetScrollBarPos(HWND window, int32_t bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(window, bar, &info);
    return info.nPos;
}

int32_t bGetScrollBarRange(HWND window, int32_t bar, int32_t* minimum, int32_t* maximum) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(window, bar, &info)) return 0;
    if (minimum) *minimum = info.nMin;
    if (maximum) *maximum = info.nMax;
    return 1;
}

}  // namespace frame
