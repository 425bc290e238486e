// The default window procedure and calls through a procedure pointer.
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_state.h"

#include <algorithm>

namespace platform::window {
namespace {

LRESULT CopyTitle(HWND window, WPARAM capacity, LPWSTR buffer)
{
    if (!buffer || capacity == 0)
        return 0;
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record) {
        buffer[0] = 0;
        return 0;
    }
    size_t count = std::min<size_t>(record->title.size(), capacity - 1);
    std::copy_n(record->title.begin(), count, buffer);
    buffer[count] = 0;
    return LRESULT(count);
}

LRESULT TitleLength(HWND window)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    return record ? LRESULT(record->title.size()) : 0;
}

LRESULT SetTitle(HWND window, LPCWSTR text)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return FALSE;
    record->title = text ? text : u"";
    return TRUE;
}

// Fills the client area with the class's background brush; 0 without one.
LRESULT EraseBackground(HWND window, HDC dc)
{
    HBRUSH brush = nullptr;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return 0;
        brush = record->windowClass->background;
    }
    RECT client;
    if (!brush || !GetClientRect(window, &client))
        return 0;
    return FillRect(dc, &client, brush) ? 1 : 0;
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    if (BeginPaint(window, &paint))
        EndPaint(window, &paint);
}

} // namespace
} // namespace platform::window

using namespace platform::window;

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_GETTEXT:
        return CopyTitle(window, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return TitleLength(window);
    case WM_SETTEXT:
        return SetTitle(window, reinterpret_cast<LPCWSTR>(lParam));
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return EraseBackground(window, reinterpret_cast<HDC>(wParam));
    default:
        return 0;
    }
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}
