// Timers: a timer's WM_TIMER is made when the queue is read after the timer
// fell due (one at a time, never piled up), under the device's clock.
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/message_queue.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_state.h"

#include <algorithm>

namespace platform::window {
namespace {

// The queue whose timers a window's (or the thread's) timer joins: the
// window must belong to the calling thread.
ThreadQueue* TimerQueueLocked(HWND window)
{
    ThreadQueue& own = CurrentQueueLocked();
    if (!window)
        return &own;
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return nullptr;
    if (record->queue.get() != &own) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return &own;
}

} // namespace
} // namespace platform::window

using namespace platform::window;

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure)
{
    Lock lock = LockState();
    ThreadQueue* queue = TimerQueueLocked(window);
    if (!queue)
        return 0;
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    uint64_t due = NowMilliseconds() + elapse;
    auto existing = std::find_if(queue->timers.begin(), queue->timers.end(),
                                 [&](const Timer& t) { return t.window == window && t.id == id; });
    if (existing != queue->timers.end() && (window || id)) {
        *existing = Timer{window, id, elapse, procedure, due};
    } else {
        if (!window)
            id = State().nextThreadTimerId++;
        queue->timers.push_back(Timer{window, id, elapse, procedure, due});
    }
    WakeQueue(*queue, 0);
    return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    Lock lock = LockState();
    ThreadQueue* queue = TimerQueueLocked(window);
    if (!queue)
        return FALSE;
    auto timer = std::find_if(queue->timers.begin(), queue->timers.end(),
                              [&](const Timer& t) { return t.window == window && t.id == id; });
    if (timer == queue->timers.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    queue->timers.erase(timer);
    return TRUE;
}
