// Contexts over a window's bitmap, for painting and GetDC(window).
//
// The window code owns each window's bitmap and answers, through the lookup
// it installs, the bitmap of a window (null for no such window). GetDC(window)
// and BeginPaint then make a context over it with CreateSurfaceDC; ReleaseDC
// or DeleteDC frees that context and leaves the bitmap alone. A surface
// context cannot select another bitmap.
#pragma once
#include "platform/win_types.h"

namespace platform::gdi {

using WindowSurfaceLookup = HBITMAP (*)(HWND window);
void SetWindowSurfaceLookup(WindowSurfaceLookup lookup);

// A context drawing into `surface` (a bitmap from CreateCompatibleBitmap,
// CreateDIBSection or CreateBitmap), at the screen's resolution; null when
// the bitmap is not a live one.
HDC CreateSurfaceDC(HBITMAP surface);

// GetDC for a window: a surface context over the window's bitmap, or null
// (ERROR_INVALID_WINDOW_HANDLE) without a lookup or for an unknown window.
HDC GetWindowDC(HWND window);

}  // namespace platform::gdi
