#include "platform/window/scroll_bar.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/scroll_bar_flags.h"
#include "platform/window/scroll_bar_switches.h"
#include "platform/window/window_state.h"
#include "platform/window/window_styles.h"

#include <algorithm>
#include <atomic>

namespace platform::window {
namespace {

std::atomic<bool> gBarsAppearTogether{false};

constexpr DWORD kBarStyle[2] = {WS_HSCROLL, WS_VSCROLL};

bool ValidRequest(int bar, const SCROLLINFO* info)
{
    if ((bar != SB_HORZ && bar != SB_VERT) || !info || info->cbSize != sizeof(SCROLLINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

// Keeps the page within the range and the position where a page still fits.
void Normalize(ScrollBarState& state)
{
    int64_t span = int64_t(state.max) - state.min + 1;
    state.page = UINT(std::min<int64_t>(state.page, span));
    int64_t last = state.page ? int64_t(state.max) - state.page + 1 : state.max;
    state.pos = int(std::clamp<int64_t>(state.pos, state.min, std::max<int64_t>(last, state.min)));
}

bool CanScroll(const ScrollBarState& state)
{
    return state.max > state.min && state.page <= int64_t(state.max) - state.min;
}

} // namespace

void SetScrollBarsAppearTogether(bool together) { gBarsAppearTogether = together; }

} // namespace platform::window

using namespace platform::window;

int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record || !ValidRequest(bar, info))
        return 0;
    ScrollBarState& state = record->bars[bar];
    state.known = true;
    if (info->fMask & SIF_RANGE) {
        state.min = info->nMin;
        state.max = std::max(info->nMax, info->nMin);
    }
    if (info->fMask & SIF_PAGE)
        state.page = info->nPage;
    if (info->fMask & SIF_POS)
        state.pos = info->nPos;
    Normalize(state);
    if (!(info->fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)))
        return state.pos;

    DWORD before = record->style;
    bool shown = CanScroll(state) || (info->fMask & SIF_DISABLENOSCROLL);
    record->style = shown ? record->style | kBarStyle[bar] : record->style & ~kBarStyle[bar];
    bool appeared = !(before & (WS_HSCROLL | WS_VSCROLL)) && (record->style & kBarStyle[bar]);
    if (appeared && gBarsAppearTogether) {
        record->style |= kBarStyle[1 - bar];
        record->bars[1 - bar].known = true;
    }
    return state.pos;
}

BOOL GetScrollInfo(HWND window, int bar, SCROLLINFO* info)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record || !ValidRequest(bar, info))
        return FALSE;
    const ScrollBarState& state = record->bars[bar];
    if (!state.known || !(info->fMask & SIF_ALL)) {
        SetLastError(ERROR_NO_SCROLLBARS);
        return FALSE;
    }
    if (info->fMask & SIF_RANGE) {
        info->nMin = state.min;
        info->nMax = state.max;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = state.page;
    if (info->fMask & SIF_POS)
        info->nPos = state.pos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = state.trackPos;
    return TRUE;
}
