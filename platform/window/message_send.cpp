// Posting and sending messages.
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/device_clock.h"
#include "platform/system/wait_dispatcher.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_state.h"

#include <mutex>

namespace platform::window {
namespace {

// The system's limit on messages waiting in one queue.
constexpr size_t kPostedLimit = 10000;

BOOL PostToQueueLocked(ThreadQueue& queue, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (queue.posted.size() >= kPostedLimit) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    queue.posted.push_back(MSG{window, message, wParam, lParam, DWORD(NowMilliseconds()), POINT{0, 0}});
    WakeQueue(queue, QS_POSTMESSAGE);
    return TRUE;
}

} // namespace

uint64_t NowMilliseconds() { return platform::device_clock::TickMilliseconds(); }

LRESULT DeliverMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC procedure = nullptr;
    {
        Lock lock = LockState();
        WindowRecord* record = FindWindowLocked(window);
        if (!record)
            return 0;
        procedure = record->procedure;
    }
    return CallWindowProcW(procedure, window, message, wParam, lParam);
}

void ProcessIncomingSends(Lock& lock, ThreadQueue& queue)
{
    while (!queue.incoming.empty()) {
        std::shared_ptr<SentMessage> sent = queue.incoming.front();
        queue.incoming.pop_front();
        lock.Unlock();
        LRESULT result = DeliverMessage(sent->window, sent->message, sent->wParam, sent->lParam);
        lock.Relock();
        sent->result = result;
        sent->done = true;
        if (sent->sender)
            WakeQueue(*sent->sender, 0);
    }
}

void NotifyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return;
    if (record->queue.get() == &CurrentQueueLocked()) {
        lock.Unlock();
        DeliverMessage(window, message, wParam, lParam);
        return;
    }
    record->queue->incoming.push_back(
        std::make_shared<SentMessage>(SentMessage{window, message, wParam, lParam, 0, false, nullptr}));
    WakeQueue(*record->queue, QS_SENDMESSAGE);
}

} // namespace platform::window

using namespace platform::window;

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Lock lock = LockState();
    if (!window)
        return PostToQueueLocked(CurrentQueueLocked(), nullptr, message, wParam, lParam);
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return FALSE;
    return PostToQueueLocked(*record->queue, window, message, wParam, lParam);
}

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    Lock lock = LockState();
    auto& queues = State().queues;
    auto it = queues.find(threadId);
    if (it == queues.end()) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return PostToQueueLocked(*it->second, nullptr, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    Lock lock = LockState();
    ThreadQueue& queue = CurrentQueueLocked();
    queue.quitPosted = true;
    queue.quitCode = exitCode;
    WakeQueue(queue, QS_POSTMESSAGE);
}

// Another thread's window: the message waits in that thread's queue until
// its next message call handles it; meanwhile this thread handles what is
// sent to it. A receiving thread that ends answers 0.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Lock lock = LockState();
    WindowRecord* record = FindWindowLocked(window);
    if (!record)
        return 0;
    const std::shared_ptr<ThreadQueue>& self = CurrentQueuePointerLocked();
    if (record->queue == self) {
        lock.Unlock();
        return DeliverMessage(window, message, wParam, lParam);
    }
    auto sent = std::make_shared<SentMessage>(SentMessage{window, message, wParam, lParam, 0, false, self});
    record->queue->incoming.push_back(sent);
    WakeQueue(*record->queue, QS_SENDMESSAGE);
    for (;;) {
        ProcessIncomingSends(lock, *self);
        if (sent->done)
            return sent->result;
        lock.Unlock();
        platform::WaitDispatcher::Wait({}, false, INFINITE, [&] {
            std::lock_guard guard(State().lock);
            return sent->done || !self->incoming.empty();
        });
        lock.Relock();
    }
}
