// Update areas and painting. A window's update area is kept as the smallest
// rectangle holding every invalidated part; WM_PAINT is made for a visible
// window while the area is not empty.
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/window_surface.h"
#include "platform/window/message_queue.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_state.h"
#include "platform/window/window_surface.h"

#include <vector>

namespace platform::window {
namespace {

RECT ClientOf(const WindowRecord& record)
{
    return RECT{0, 0, record.rect.right - record.rect.left, record.rect.bottom - record.rect.top};
}

void InvalidateLocked(WindowRecord& record, const RECT* rect, bool erase)
{
    RECT client = ClientOf(record);
    RECT part = client;
    if (rect && !IntersectRect(&part, rect, &client))
        return;
    if (IsRectEmpty(&part))
        return;
    if (record.needsPaint)
        UnionRect(&record.update, &record.update, &part);
    else
        record.update = part;
    record.needsPaint = true;
    record.needsErase = record.needsErase || erase;
    WakeQueue(*record.queue, QS_PAINT);
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void ValidateLocked(WindowRecord& record)
{
    record.needsPaint = false;
    record.needsErase = false;
    record.update = RECT{};
}

} // namespace
} // namespace platform::window

using namespace platform::window;

// A null window invalidates every window.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    Lock lock = LockState();
    if (!window) {
        for (auto& [handle, record] : State().windows)
            InvalidateLocked(*record, rect, erase);
        return TRUE;
    }
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return FALSE;
    InvalidateLocked(*record, rect, erase);
    return TRUE;
}

// Validating a part that covers the update area empties it; a smaller part
// leaves the area as it is.
BOOL ValidateRect(HWND window, const RECT* rect)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return FALSE;
    RECT covered;
    if (!rect || (UnionRect(&covered, rect, &record->update) && SameRect(covered, *rect)))
        ValidateLocked(*record);
    return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return FALSE;
    if (rect)
        *rect = record->needsPaint ? record->update : RECT{};
    return record->needsPaint;
}

// Paints at once, without the queue, when the window has something to paint.
BOOL UpdateWindow(HWND window)
{
    bool paint;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return FALSE;
        paint = record->needsPaint && IsVisibleLocked(*record);
    }
    if (paint)
        SendMessageW(window, WM_PAINT, 0, 0);
    return TRUE;
}

// Takes the update area (the window is valid afterwards), erases the
// background first when asked (WM_ERASEBKGND) and answers a context that
// draws into the window's bitmap.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    if (!paint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    *paint = PAINTSTRUCT{};
    bool erase;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return nullptr;
        paint->rcPaint = record->needsPaint ? record->update : RECT{};
        erase = record->needsErase;
        ValidateLocked(*record);
    }
    HBITMAP surface = WindowSurface(window);
    HDC dc = surface ? platform::gdi::CreateSurfaceDC(surface) : nullptr;
    if (!dc)
        return nullptr;
    paint->hdc = dc;
    if (erase)
        paint->fErase = SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    if (!paint || !paint->hdc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return DeleteDC(paint->hdc);
}
