// Creating and destroying windows.
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_class.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_styles.h"
#include "platform/window/window_surface.h"

#include <algorithm>
#include <vector>

namespace platform::window {
namespace {

// The size CW_USEDEFAULT gives a top-level window: the device's screen.
constexpr int kDefaultWidth = 240;
constexpr int kDefaultHeight = 320;

RECT PlaceWindow(DWORD style, int x, int y, int width, int height)
{
    bool child = style & WS_CHILD;
    if (x == CW_USEDEFAULT) {
        x = 0;
        y = 0;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : kDefaultWidth;
        height = child ? 0 : kDefaultHeight;
    }
    return PlacedRect(x, y, width, height);
}

std::vector<HWND> WindowsLocked(bool (*select)(const WindowRecord&, HWND), HWND of)
{
    std::vector<HWND> found;
    for (auto& [handle, record] : State().windows) {
        if (select(*record, of))
            found.push_back(handle);
    }
    return found;
}

bool IsChildOf(const WindowRecord& record, HWND parent) { return record.parent == parent; }
bool IsOwnedBy(const WindowRecord& record, HWND owner) { return record.owner == owner; }

// WM_DESTROY goes to a window before its children, so that the children
// still exist while it handles it.
void SendDestroy(HWND window)
{
    std::vector<HWND> children;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return;
        record->destroying = true;
        children = WindowsLocked(IsChildOf, window);
    }
    SendMessageW(window, WM_DESTROY, 0, 0);
    for (HWND child : children)
        SendDestroy(child);
}

// WM_NCDESTROY goes to the children first; then the window is gone.
void SendFinalDestroy(HWND window)
{
    std::vector<HWND> children;
    {
        Lock lock = LockState();
        children = WindowsLocked(IsChildOf, window);
    }
    for (HWND child : children)
        SendFinalDestroy(child);
    SendMessageW(window, WM_NCDESTROY, 0, 0);

    HBITMAP surface = nullptr;
    {
        Lock lock = LockState();
        WindowState& state = State();
        auto it = state.windows.find(window);
        if (it == state.windows.end())
            return;
        WindowRecord& record = *it->second;
        std::erase_if(record.queue->posted, [&](const MSG& m) { return m.hwnd == window; });
        std::erase_if(record.queue->timers, [&](const Timer& t) { return t.window == window; });
        if (state.focus == window)
            state.focus = nullptr;
        record.windowClass->windowCount--;
        surface = record.surface;
        state.windows.erase(it);
    }
    ReleaseSurfaceBitmap(surface);
}

} // namespace
} // namespace platform::window

using namespace platform::window;

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    const RECT placed = PlaceWindow(style, x, y, width, height);
    HWND window;
    {
        Lock lock = LockState();
        auto windowClass = FindClassLocked(className);
        if (!windowClass) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        if ((style & WS_CHILD) && !parent) {
            SetLastError(ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        if (parent && !FindWindowLocked(parent))
            return nullptr;
        WindowState& state = State();
        window = reinterpret_cast<HWND>(state.nextHandle);
        state.nextHandle += 4;
        auto record = std::make_shared<WindowRecord>();
        record->handle = window;
        record->windowClass = windowClass;
        record->queue = CurrentQueuePointerLocked();
        record->title = windowName ? windowName : u"";
        record->style = style & ~WS_VISIBLE;
        record->exStyle = exStyle;
        (style & WS_CHILD ? record->parent : record->owner) = parent;
        record->menu = menu;
        record->instance = instance;
        record->rect = placed;
        record->procedure = windowClass->procedure;
        record->bars[0].known = style & WS_HSCROLL;
        record->bars[1].known = style & WS_VSCROLL;
        windowClass->windowCount++;
        state.windows[window] = record;
    }
    CREATESTRUCTW create{param, instance, menu, parent, int(placed.bottom - placed.top),
                         int(placed.right - placed.left), int(placed.top), int(placed.left),
                         LONG(style), windowName, className, exStyle};
    if (SendMessageW(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    if (!IsWindow(window))
        return nullptr;
    SendMessageW(window, WM_SIZE, SIZE_RESTORED, PackWords(placed.right - placed.left, placed.bottom - placed.top));
    SendMessageW(window, WM_MOVE, 0, PackWords(placed.left, placed.top));
    if (style & WS_VISIBLE)
        ShowWindow(window, SW_SHOW);
    return IsWindow(window) ? window : nullptr;
}

HWND CreateWindowW(LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width, int height,
                   HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    return CreateWindowExW(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

// Owned windows go first, then the window and its children: WM_DESTROY from
// the top down, WM_NCDESTROY from the bottom up. Only the window's own thread
// may destroy it.
BOOL DestroyWindow(HWND window)
{
    std::vector<HWND> owned;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return FALSE;
        if (record->queue.get() != &CurrentQueueLocked()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (record->destroying)
            return TRUE;
        owned = WindowsLocked(IsOwnedBy, window);
    }
    for (HWND each : owned)
        DestroyWindow(each);
    ShowWindow(window, SW_HIDE);
    SendDestroy(window);
    SendFinalDestroy(window);
    return TRUE;
}
