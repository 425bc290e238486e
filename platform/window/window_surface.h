// The bitmap behind each window's client area, where WM_PAINT's drawing and
// GetDC(window) go. It is made on first use at the client area's size (at
// least one pixel each way) and made again, blank, when that size changes.
#pragma once
#include "platform/win_types.h"

namespace platform::window {

// Null for a handle that is not a window.
HBITMAP WindowSurface(HWND window);
// Frees a destroyed window's bitmap. The caller must not hold the lock.
void ReleaseSurfaceBitmap(HBITMAP surface);

} // namespace platform::window
