// Scroll bars of a window (SB_HORZ, SB_VERT). A bar is shown, and its style
// bit (WS_HSCROLL, WS_VSCROLL) set, while its range can scroll; a range that
// cannot scroll hides it unless SIF_DISABLENOSCROLL keeps it shown disabled.
#pragma once
#include "platform/window/window_types.h"

int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND window, int bar, SCROLLINFO* info);
