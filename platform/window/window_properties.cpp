// What a window is and where it stands: parent, title, window longs, focus,
// visibility and placement.
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_class.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_styles.h"

#include <algorithm>

namespace platform::window {
namespace {

bool ReadLongLocked(const WindowRecord& record, int index, LONG_PTR& value)
{
    switch (index) {
    case GWL_WNDPROC: value = reinterpret_cast<LONG_PTR>(record.procedure); return true;
    case GWL_HINSTANCE: value = reinterpret_cast<LONG_PTR>(record.instance); return true;
    case GWL_HWNDPARENT: value = reinterpret_cast<LONG_PTR>(record.parent ? record.parent : record.owner); return true;
    case GWL_ID: value = reinterpret_cast<LONG_PTR>(record.menu); return true;
    case GWL_STYLE: value = LONG_PTR(record.style); return true;
    case GWL_EXSTYLE: value = LONG_PTR(record.exStyle); return true;
    case GWL_USERDATA: value = record.userData; return true;
    default: SetLastError(ERROR_INVALID_INDEX); return false;
    }
}

// The style change is announced before and after, as the system does.
LONG_PTR ChangeStyle(HWND window, int index, DWORD style)
{
    STYLESTRUCT change{};
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return 0;
        change.styleOld = index == GWL_STYLE ? record->style : record->exStyle;
    }
    change.styleNew = style;
    SendMessageW(window, WM_STYLECHANGING, WPARAM(index), reinterpret_cast<LPARAM>(&change));
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return 0;
        (index == GWL_STYLE ? record->style : record->exStyle) = change.styleNew;
    }
    SendMessageW(window, WM_STYLECHANGED, WPARAM(index), reinterpret_cast<LPARAM>(&change));
    return LONG_PTR(change.styleOld);
}

// The client rectangle, or the window's rectangle on the screen.
BOOL ReadPlacement(HWND window, RECT* rect, bool onScreen)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return FALSE;
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    POINT origin = onScreen ? ClientOriginLocked(*record) : POINT{0, 0};
    *rect = PlacedRect(origin.x, origin.y, record->rect.right - record->rect.left,
                       record->rect.bottom - record->rect.top);
    return TRUE;
}

} // namespace
} // namespace platform::window

using namespace platform::window;

BOOL IsWindow(HWND window)
{
    Lock lock = LockState();
    return window && State().windows.count(window) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    return record && IsVisibleLocked(*record);
}

// A child's parent, or a pop-up's owner; null for other top-level windows.
HWND GetParent(HWND window)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return nullptr;
    if (record->style & WS_CHILD)
        return record->parent;
    return (record->style & WS_POPUP) ? record->owner : nullptr;
}

// The top-level window created last whose class and title match (a null
// argument matches any), compared ignoring case.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName)
{
    Lock lock = LockState();
    std::shared_ptr<WindowClass> windowClass;
    if (className) {
        windowClass = FindClassLocked(className);
        if (!windowClass)
            return nullptr;
    }
    auto& windows = State().windows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const WindowRecord& record = *it->second;
        if (record.parent || (windowClass && record.windowClass != windowClass))
            continue;
        if (!windowName || SameNameIgnoringCase(record.title, windowName))
            return it->first;
    }
    return nullptr;
}

LONG_PTR GetWindowLongW(HWND window, int index)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    LONG_PTR value = 0;
    if (!record || !ReadLongLocked(*record, index, value))
        return 0;
    return value;
}

// Answers the previous value. A window keeps a procedure: a null one is refused.
LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value)
{
    if (index == GWL_STYLE || index == GWL_EXSTYLE) {
        if (!IsWindow(window)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        return ChangeStyle(window, index, DWORD(value));
    }
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    LONG_PTR previous = 0;
    if (!record || !ReadLongLocked(*record, index, previous))
        return 0;
    switch (index) {
    case GWL_WNDPROC:
        if (!value) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        record->procedure = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_HINSTANCE: record->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWL_HWNDPARENT:
        if (record->style & WS_CHILD) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        record->owner = reinterpret_cast<HWND>(value);
        break;
    case GWL_ID: record->menu = reinterpret_cast<HMENU>(value); break;
    case GWL_USERDATA: record->userData = value; break;
    }
    return previous;
}

// Asks the window (WM_GETTEXT), so a window procedure may answer its own text.
int GetWindowTextW(HWND window, LPWSTR buffer, int maxCount)
{
    if (!buffer || maxCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    buffer[0] = 0;
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return int(SendMessageW(window, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window)
{
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return int(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowTextW(HWND window, LPCWSTR text)
{
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

// The device has one keyboard focus, whichever thread owns the window.
// Answers the window that had it. The focus messages reach a window of
// another thread without making the caller wait for that thread.
HWND SetFocus(HWND window)
{
    HWND previous;
    {
        Lock lock = LockState();
        if (window && !FindWindowLocked(window))
            return nullptr;
        previous = State().focus;
        if (previous == window)
            return previous;
        State().focus = window;
    }
    if (previous)
        NotifyMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (window)
        NotifyMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus()
{
    Lock lock = LockState();
    return State().focus;
}

// Answers whether the window was visible before.
BOOL ShowWindow(HWND window, int command)
{
    bool show = command != SW_HIDE;
    bool wasVisible;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return FALSE;
        wasVisible = record->style & WS_VISIBLE;
        if (wasVisible == show)
            return wasVisible;
    }
    SendMessageW(window, WM_SHOWWINDOW, show, 0);
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return wasVisible;
        record->style = show ? record->style | WS_VISIBLE : record->style & ~WS_VISIBLE;
    }
    if (show)
        InvalidateRect(window, nullptr, TRUE);
    return wasVisible;
}

// Headless windows have no frame: the client area is the whole window.
BOOL GetClientRect(HWND window, RECT* rect) { return ReadPlacement(window, rect, false); }

// Screen coordinates.
BOOL GetWindowRect(HWND window, RECT* rect) { return ReadPlacement(window, rect, true); }

// WM_MOVE and WM_SIZE follow a change of position or size.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    RECT placed = PlacedRect(x, y, width, height);
    RECT before;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return FALSE;
        before = record->rect;
        record->rect = placed;
    }
    if (before.left != placed.left || before.top != placed.top)
        SendMessageW(window, WM_MOVE, 0, PackWords(placed.left, placed.top));
    LONG w = placed.right - placed.left;
    LONG h = placed.bottom - placed.top;
    if (before.right - before.left != w || before.bottom - before.top != h)
        SendMessageW(window, WM_SIZE, SIZE_RESTORED, PackWords(w, h));
    if (repaint)
        InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}
