// Taking messages from the calling thread's queue, dispatching them, and
// waiting for them.
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/wait_dispatcher.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_state.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform::window {
namespace {

// The window filter of PeekMessageW and GetMessageW.
HWND const kThreadMessagesOnly = reinterpret_cast<HWND>(intptr_t{-1});

struct Filter {
    HWND window;
    UINT min;
    UINT max;

    bool Matches(HWND target, UINT message) const
    {
        bool inRange = (min == 0 && max == 0) || (message >= min && message <= max);
        if (!inRange)
            return false;
        if (!window)
            return true;
        if (window == kThreadMessagesOnly)
            return target == nullptr;
        return target && IsSameOrDescendantLocked(window, target);
    }
};

bool FilterIsValidLocked(const Filter& filter)
{
    return !filter.window || filter.window == kThreadMessagesOnly || FindWindowLocked(filter.window);
}

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MSG{window, message, wParam, lParam, DWORD(NowMilliseconds()), POINT{0, 0}};
}

// The next message the filter lets through, in the system's order; with
// `remove` false nothing changes. WM_PAINT stays until the window is
// validated; a timer's message is made again once its period has passed.
bool TakeLocked(ThreadQueue& queue, const Filter& filter, bool remove, MSG* out)
{
    auto posted = std::find_if(queue.posted.begin(), queue.posted.end(),
                               [&](const MSG& m) { return filter.Matches(m.hwnd, m.message); });
    if (posted != queue.posted.end()) {
        *out = *posted;
        if (remove)
            queue.posted.erase(posted);
        return true;
    }
    if (queue.quitPosted) {
        *out = MakeMessage(nullptr, WM_QUIT, WPARAM(queue.quitCode), 0);
        if (remove)
            queue.quitPosted = false;
        return true;
    }
    for (auto& [handle, record] : State().windows) {
        if (record->queue.get() == &queue && record->needsPaint && IsVisibleLocked(*record) &&
            filter.Matches(handle, WM_PAINT)) {
            *out = MakeMessage(handle, WM_PAINT, 0, 0);
            return true;
        }
    }
    uint64_t now = NowMilliseconds();
    for (Timer& timer : queue.timers) {
        if (timer.due > now || !filter.Matches(timer.window, WM_TIMER))
            continue;
        *out = MakeMessage(timer.window, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.procedure));
        if (remove)
            timer.due = now + timer.elapse;
        return true;
    }
    return false;
}

// Milliseconds until the next of the queue's timers that the filter lets
// through falls due, or INFINITE. Timers already due do not count: they are
// either taken or filtered out.
DWORD UntilNextTimerLocked(const ThreadQueue& queue, const Filter& filter)
{
    uint64_t now = NowMilliseconds();
    uint64_t next = UINT64_MAX;
    for (const Timer& timer : queue.timers) {
        if (timer.due > now && filter.Matches(timer.window, WM_TIMER))
            next = std::min(next, timer.due);
    }
    return next == UINT64_MAX ? INFINITE : DWORD(std::min<uint64_t>(next - now, INFINITE - 1));
}

bool NewInputLocked(ThreadQueue& queue, DWORD wakeMask)
{
    if ((wakeMask & QS_SENDMESSAGE) && !queue.incoming.empty())
        return true;
    if (queue.changeBits & wakeMask)
        return true;
    if (!(wakeMask & QS_TIMER))
        return false;
    uint64_t now = NowMilliseconds();
    return std::any_of(queue.timers.begin(), queue.timers.end(), [&](const Timer& t) {
        return t.due <= now && t.due > queue.lastLook;
    });
}

void MarkLookedLocked(ThreadQueue& queue)
{
    queue.changeBits = 0;
    queue.lastLook = NowMilliseconds();
}

bool IsKeyMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

// The character a key-down of a virtual key types, or 0.
char16_t KeyCharacter(WPARAM key)
{
    if ((key >= '0' && key <= '9') || key == ' ' || key == '\r' || key == '\b' || key == '\t' || key == 0x1B)
        return char16_t(key);
    if (key >= 'A' && key <= 'Z')
        return char16_t(key - 'A' + 'a');
    return 0;
}

} // namespace
} // namespace platform::window

using namespace platform::window;

BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Filter filter{window, filterMin, filterMax};
    Lock lock = LockState();
    if (!FilterIsValidLocked(filter))
        return FALSE;
    ThreadQueue& queue = CurrentQueueLocked();
    MarkLookedLocked(queue);
    ProcessIncomingSends(lock, queue);
    return TakeLocked(queue, filter, removeFlags & PM_REMOVE, msg);
}

BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax)
{
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    Filter filter{window, filterMin, filterMax};
    Lock lock = LockState();
    ThreadQueue& queue = CurrentQueueLocked();
    for (;;) {
        if (!FilterIsValidLocked(filter))
            return -1;
        MarkLookedLocked(queue);
        ProcessIncomingSends(lock, queue);
        if (TakeLocked(queue, filter, true, msg))
            return msg->message != WM_QUIT;
        DWORD timeout = UntilNextTimerLocked(queue, filter);
        lock.Unlock();
        platform::WaitDispatcher::Wait({}, false, timeout, [&] {
            std::lock_guard guard(State().lock);
            MSG ignored;
            return !queue.incoming.empty() || TakeLocked(queue, filter, false, &ignored) ||
                   !FilterIsValidLocked(filter);
        });
        lock.Relock();
    }
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || !IsKeyMessage(msg->message))
        return FALSE;
    char16_t character = msg->message == WM_KEYDOWN ? KeyCharacter(msg->wParam) : 0;
    if (character)
        PostMessageW(msg->hwnd, WM_CHAR, character, msg->lParam);
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    if (!msg)
        return 0;
    Lock lock = LockState();
    if (msg->message == WM_TIMER && msg->lParam) {
        // Only a timer this thread set runs: a made-up procedure address is
        // never called.
        ThreadQueue& queue = CurrentQueueLocked();
        auto procedure = reinterpret_cast<TIMERPROC>(msg->lParam);
        bool known = std::any_of(queue.timers.begin(), queue.timers.end(), [&](const Timer& t) {
            return t.window == msg->hwnd && t.id == msg->wParam && t.procedure == procedure;
        });
        lock.Unlock();
        if (known)
            procedure(msg->hwnd, WM_TIMER, msg->wParam, DWORD(NowMilliseconds()));
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    WindowRecord* record = FindWindowLocked(msg->hwnd);
    if (!record)
        return 0;
    if (record->queue.get() != &CurrentQueueLocked()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    WNDPROC procedure = record->procedure;
    lock.Unlock();
    return CallWindowProcW(procedure, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Answers WAIT_OBJECT_0 + count when input of the wake mask has arrived
// since the thread last looked at its queue (PeekMessageW, GetMessageW).
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask)
{
    if (count >= MAXIMUM_WAIT_OBJECTS || (count && !handles)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<platform::KernelRef<platform::WaitableObject>> refs;
    std::vector<platform::WaitableObject*> objects;
    for (DWORD i = 0; i < count; ++i) {
        refs.push_back(platform::ReferenceHandleAs<platform::WaitableObject>(handles[i]));
        if (!refs.back())
            return WAIT_FAILED;
        objects.push_back(refs.back().get());
    }
    ThreadQueue* queue;
    {
        Lock lock = LockState();
        queue = &CurrentQueueLocked();
    }
    auto inputReady = [&] {
        std::lock_guard guard(State().lock);
        return NewInputLocked(*queue, wakeMask);
    };
    // With waitAll the objects and the input are awaited together, so the
    // dispatcher sees them as one condition.
    auto allReady = [&] {
        bool all = std::all_of(objects.begin(), objects.end(), [](auto* o) { return o->IsSignaled(); });
        if (!all || !inputReady())
            return false;
        for (auto* object : objects)
            object->Acquire();
        return true;
    };
    bool together = waitAll && count > 0;
    const std::span<platform::WaitableObject* const> all(objects), none;
    const std::span<platform::WaitableObject* const> waited = together ? none : all;
    const std::span<platform::WaitableObject* const> watched = together ? all : none;
    const std::function<bool()> ready = together ? std::function<bool()>(allReady) : inputReady;

    uint64_t start = NowMilliseconds();
    for (;;) {
        DWORD remaining = INFINITE;
        if (milliseconds != INFINITE) {
            uint64_t elapsed = NowMilliseconds() - start;
            remaining = elapsed >= milliseconds ? 0 : DWORD(milliseconds - elapsed);
        }
        DWORD step = remaining;
        if (wakeMask & QS_TIMER) {
            Lock lock = LockState();
            step = std::min(step, UntilNextTimerLocked(*queue, Filter{nullptr, 0, 0}));
        }
        DWORD answer = platform::WaitDispatcher::Wait(waited, false, step, ready, watched);
        if (answer != WAIT_TIMEOUT)
            return together && answer == WAIT_OBJECT_0 ? WAIT_OBJECT_0 : answer;
        if (step == remaining)
            return WAIT_TIMEOUT;
    }
}
