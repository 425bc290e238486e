#include "platform/window/window_surface.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/window_surface.h"
#include "platform/window/window_state.h"

#include <algorithm>
#include <utility>

namespace platform::window {
namespace {

HBITMAP MakeSurface(LONG width, LONG height)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

// GetDC(window) in the graphics code finds a window's bitmap through this.
const bool kLookupInstalled = [] {
    platform::gdi::SetWindowSurfaceLookup(WindowSurface);
    return true;
}();

} // namespace

// The state's lock is held while the graphics code makes the bitmap: the
// graphics code never calls back into windows while it holds its own lock.
HBITMAP WindowSurface(HWND window)
{
    HBITMAP stale = nullptr;
    HBITMAP surface = nullptr;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return nullptr;
        LONG width = std::max<LONG>(record->rect.right - record->rect.left, 1);
        LONG height = std::max<LONG>(record->rect.bottom - record->rect.top, 1);
        if (record->surface && (record->surfaceWidth != width || record->surfaceHeight != height))
            stale = std::exchange(record->surface, nullptr);
        if (!record->surface) {
            record->surface = MakeSurface(width, height);
            record->surfaceWidth = width;
            record->surfaceHeight = height;
        }
        surface = record->surface;
    }
    ReleaseSurfaceBitmap(stale);
    return surface;
}

void ReleaseSurfaceBitmap(HBITMAP surface)
{
    if (surface)
        DeleteObject(surface);
}

} // namespace platform::window
