#include "platform/window/window_state.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/threads.h"
#include "platform/system/wait_dispatcher.h"
#include "platform/window/window_styles.h"
#include "platform/window/window_surface.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::window {
namespace {

using platform::WaitDispatcher;

thread_local bool tWakeWaiters = false;

// Ends the thread's queue when the thread ends: senders still waiting get 0,
// the thread's timers stop and its windows are gone (no message is sent
// from a thread that is already ending).
struct QueueHolder {
    std::shared_ptr<ThreadQueue> queue;

    ~QueueHolder()
    {
        if (!queue)
            return;
        std::vector<HBITMAP> surfaces;
        Lock lock = LockState();
        WindowState& state = State();
        for (auto& sent : queue->incoming)
            sent->done = true;
        tWakeWaiters = true;
        queue->incoming.clear();
        queue->timers.clear();
        queue->posted.clear();
        for (auto it = state.windows.begin(); it != state.windows.end();) {
            if (it->second->queue != queue) {
                ++it;
                continue;
            }
            it->second->windowClass->windowCount--;
            if (it->second->surface)
                surfaces.push_back(it->second->surface);
            if (state.focus == it->first)
                state.focus = nullptr;
            it = state.windows.erase(it);
        }
        state.queues.erase(queue->threadId);
        lock.Unlock();
        for (HBITMAP surface : surfaces)
            ReleaseSurfaceBitmap(surface);
    }
};

thread_local QueueHolder tQueue;

} // namespace

WindowState& State()
{
    // Never destroyed: threads may still end after the process's statics.
    static WindowState* state = new WindowState;
    return *state;
}

Lock::Lock() : held_(true) { State().lock.lock(); }

Lock::~Lock()
{
    if (held_)
        Unlock();
}

void Lock::Unlock()
{
    held_ = false;
    State().lock.unlock();
    if (std::exchange(tWakeWaiters, false))
        WaitDispatcher::Wake();
}

void Lock::Relock()
{
    State().lock.lock();
    held_ = true;
}

WindowRecord* FindWindowLocked(HWND window)
{
    auto& windows = State().windows;
    auto it = window ? windows.find(window) : windows.end();
    if (it == windows.end()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return it->second.get();
}

const std::shared_ptr<ThreadQueue>& CurrentQueuePointerLocked()
{
    if (!tQueue.queue) {
        tQueue.queue = std::make_shared<ThreadQueue>();
        tQueue.queue->threadId = GetCurrentThreadId();
        State().queues[tQueue.queue->threadId] = tQueue.queue;
    }
    return tQueue.queue;
}

ThreadQueue& CurrentQueueLocked() { return *CurrentQueuePointerLocked(); }

void WakeQueue(ThreadQueue& queue, DWORD bits)
{
    queue.changeBits |= bits;
    tWakeWaiters = true;
}

bool IsSameOrDescendantLocked(HWND ancestor, HWND window)
{
    auto& windows = State().windows;
    while (window) {
        if (window == ancestor)
            return true;
        auto it = windows.find(window);
        if (it == windows.end())
            return false;
        window = it->second->parent;
    }
    return false;
}

namespace {

LONG ClampCoordinate(int64_t value)
{
    return LONG(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

RECT PlacedRect(int x, int y, int width, int height)
{
    return RECT{x, y, ClampCoordinate(int64_t(x) + std::max(width, 0)),
                ClampCoordinate(int64_t(y) + std::max(height, 0))};
}

POINT ClientOriginLocked(const WindowRecord& record)
{
    int64_t x = record.rect.left;
    int64_t y = record.rect.top;
    auto& windows = State().windows;
    for (HWND parent = record.parent; parent;) {
        auto it = windows.find(parent);
        if (it == windows.end())
            break;
        x += it->second->rect.left;
        y += it->second->rect.top;
        parent = it->second->parent;
    }
    return POINT{ClampCoordinate(x), ClampCoordinate(y)};
}

bool IsVisibleLocked(const WindowRecord& record)
{
    const WindowRecord* current = &record;
    auto& windows = State().windows;
    while (current) {
        if (!(current->style & WS_VISIBLE))
            return false;
        if (!current->parent)
            return true;
        auto it = windows.find(current->parent);
        current = it == windows.end() ? nullptr : it->second.get();
    }
    return false;
}

} // namespace platform::window
