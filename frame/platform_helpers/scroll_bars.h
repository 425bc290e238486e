// Scroll-bar routines of a window (bar 0 horizontal, 1 vertical).
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace frame {

// Sets the range and page; a style bit of the other bar that this made
// appear is taken away again.
void SetScrollBarRange(HWND window, int32_t bar, int32_t minimum, int32_t maximum, uint32_t page);
void HideScrollBar(HWND window, int32_t bar);
// Shows the bar disabled.
void DisableScrollBar(HWND window, int32_t bar);
int32_t nGetScrollBarPos(HWND window, int32_t bar);
// 1 with the range, 0 when the system refuses.
int32_t bGetScrollBarRange(HWND window, int32_t bar, int32_t* minimum, int32_t* maximum);

}  // namespace frame
