/*
 * Checks messages that cross threads. PumpThread runs a window and its loop on a second thread
 * while the test thread sends, posts or sets the focus, then compares the log or the returned
 * answer. PumpProc reacts to private messages and reaches the running test's objects through two
 * globals, which have to be set before the message that uses them goes out. Events mark the points
 * a thread has reached, so the order under test does not rest on sleeps alone. The last two tests
 * wait for an event and for queue input together.
 */
#include "platform/core/kernel_object.h"
#include "platform/core/last_error.h"
#include "platform/system/clock_control.h"
#include "platform/system/synchronization.h"
#include "platform/system/threads.h"
#include "platform/system/time.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "tests/platform/window/message_log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace window_test;

namespace {

// These lie at WM_USER and above, which lets the order test separate them from the system's own
// messages by number.
constexpr UINT kFirstSend = WM_USER + 1;
constexpr UINT kHold = WM_USER + 2;
constexpr UINT kSecondSend = WM_USER + 3;
constexpr UINT kFirstPost = WM_USER + 4;
constexpr UINT kSecondPost = WM_USER + 5;
constexpr UINT kAskBack = WM_USER + 6;
constexpr UINT kAnswerBack = WM_USER + 7;

// Closes an event handle at the end of a test.
struct Event {
    // Manual reset and initially unset: once set it stays set, so a wait that starts late still
    // succeeds.
    HANDLE handle = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ~Event() { CloseHandle(handle); }
};

// Set before kHold is posted. It points at a local of the test, which must outlive the pump
// thread.
Event* gHeld = nullptr;
// Set before kAskBack is sent, to a window owned by the sending thread.
HWND gCaller = nullptr;

// Logs every message. The posted kHold keeps the thread busy until a send
// arrives, while the test posts behind it.
LRESULT PumpProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageLog::Add({window, message, wParam, lParam});
    switch (message) {
    case kFirstSend:
        // Tells the sender which thread ran the procedure.
        return LRESULT(GetCurrentThreadId());
    case kHold:
        // Started inside the hold, so the timer falls due while the posts are waiting and has to
        // queue up behind them.
        SetTimer(window, 1, 10, nullptr);
        // From here on the test knows the thread is busy in this procedure, and its posts can only
        // pile up.
        SetEvent(gHeld->handle);
        // Waits for a send only, so the two posts do not end it. It takes no message itself: the
        // send is handled after this procedure has returned to the loop.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5000, QS_SENDMESSAGE);
        Sleep(20); // the timer falls due
        return 0;
    case WM_TIMER:
        KillTimer(window, 1);
        // Ends the pump's loop from within, which lets the test's Join() return.
        PostQuitMessage(0);
        return 0;
    case kAskBack:
        // The sender is waiting for this answer and handles our send meanwhile.
        return SendMessageW(gCaller, kAnswerBack, 0, 0) + 1;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CallerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The factor of 10 leaves room for the 1 that PumpProc adds, so the final answer shows both
    // steps ran.
    if (message == kAnswerBack)
        return LRESULT(GetCurrentThreadId()) * 10;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Runs a window on its own thread, pumping until WM_QUIT.
class PumpThread {
public:
    explicit PumpThread(const TestClass& wc)
    {
        // The thread uses wc by reference, so the class object has to outlive the pump. Starting
        // it in the constructor body, not in the initializer list, means window_ and threadId_
        // already have their initial values when the thread writes them.
        thread_ = std::thread([this, &wc] {
            // Created here rather than by the caller, because a window belongs to the thread that
            // creates it.
            window_ = wc.Create(u"pump");
            threadId_ = GetCurrentThreadId();
            // Comes after both members are written, so the constructor's wait covers them.
            SetEvent(ready_.handle);
            MSG msg;
            // Stops on 0 for WM_QUIT and also on -1 for an error.
            while (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
            // Has to happen on this thread, as another thread may not destroy the window.
            DestroyWindow(window_);
        });
        // Without this wait window() and threadId() could be read before the thread has filled
        // them.
        WaitForSingleObject(ready_.handle, 5000);
    }
    ~PumpThread()
    {
        // Ends the loop for tests that don't call Join(). After Join() the thread is no longer
        // joinable, and the check below skips a second join, which would throw.
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        if (thread_.joinable())
            thread_.join();
    }
    void Join() { thread_.join(); }
    HWND window() const { return window_; }
    DWORD threadId() const { return threadId_; }

private:
    Event ready_;
    std::thread thread_;
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
};

TEST(MessageThreads, ProcedureSeesSendsPostsAndTimerInOrder)
{
    TestClass wc(u"ThreadOrder", PumpProc);
    // Declared before the pump, so it is destroyed after the pump's destructor has joined the
    // thread that uses it.
    Event held;
    gHeld = &held;
    PumpThread pump(wc);
    HWND window = pump.window();
    ASSERT_TRUE(window);

    // The procedure runs on the window's thread, and the sender gets its answer.
    EXPECT_EQ(SendMessageW(window, kFirstSend, 0, 0), LRESULT(pump.threadId()));
    ASSERT_TRUE(PostMessageW(window, kHold, 0, 0));
    // Without this wait the posts could be queued before the procedure is in its hold.
    ASSERT_EQ(WaitForSingleObject(held.handle, 5000), WAIT_OBJECT_0);
    ASSERT_TRUE(PostMessageW(window, kFirstPost, 0, 0));
    ASSERT_TRUE(PostMessageW(window, kSecondPost, 0, 0));
    // Issued last but expected ahead of both posts. It also ends the hold.
    SendMessageW(window, kSecondSend, 0, 0);
    // The pump quits on its timer, so after this the log holds its full sequence.
    pump.Join();

    // The later send overtakes the waiting posts; the timer comes last.
    std::vector<UINT> expected{kFirstSend, kHold, kSecondSend, kFirstPost, kSecondPost, WM_TIMER};
    std::vector<UINT> seen;
    for (UINT m : MessageLog::MessagesOf(window))
        if (m >= WM_USER || m == WM_TIMER)
            seen.push_back(m);
    EXPECT_EQ(seen, expected);
}

TEST(MessageThreads, SenderHandlesSendsWhileItWaits)
{
    TestClass pumpClass(u"ThreadAsk", PumpProc);
    TestClass callerClass(u"ThreadCaller", CallerProc);
    // Made on this thread, so kAnswerBack has to be handled here while the thread is inside
    // SendMessageW.
    gCaller = callerClass.Create(u"caller");
    WindowGuard guard(gCaller);
    PumpThread pump(pumpClass);
    // The call goes out to the pump, back to the caller window and returns twice. With a thread id
    // of 12 the inner answer is 120 and the outer one 121. If the waiting sender did not handle
    // sends, both threads would wait for each other.
    LRESULT answer = SendMessageW(pump.window(), kAskBack, 0, 0);
    EXPECT_EQ(answer, LRESULT(GetCurrentThreadId()) * 10 + 1);
}

TEST(MessageThreads, FocusReachesAnotherThreadsWindowWithoutWaiting)
{
    TestClass wc(u"ThreadFocus", PumpProc);
    PumpThread pump(wc);
    // Starts from no focus, so the previous window returned below is null.
    SetFocus(nullptr);
    // Drops the messages of the pump window's creation.
    MessageLog::Clear();
    EXPECT_EQ(SetFocus(pump.window()), nullptr);
    EXPECT_EQ(GetFocus(), pump.window());
    SendMessageW(pump.window(), kFirstSend, 0, 0); // handled after the focus message
    EXPECT_EQ(MessageLog::MessagesOf(pump.window()), (std::vector<UINT>{WM_SETFOCUS, kFirstSend}));
    // Takes the focus away before the window is destroyed, so the next test does not inherit it.
    SetFocus(nullptr);
}

TEST(MessageThreads, SendToAThreadThatEndsAnswersZero)
{
    TestClass wc(u"ThreadEnds");
    Event ready;
    HWND window = nullptr;
    std::thread silent([&] {
        window = wc.Create(u"silent");
        SetEvent(ready.handle);
        // Gives the send below time to arrive while the thread is still alive.
        Sleep(50); // never reads its queue, then ends
    });
    WaitForSingleObject(ready.handle, 5000);
    // The window's thread ends without answering; the sender must be released with 0 instead of
    // waiting on.
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
    silent.join();
    // The window went away with its thread, though nobody called DestroyWindow.
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(PostMessageW(window, WM_USER, 0, 0));
}

TEST(MessageThreads, MsgWaitWakesForAnEventOrAPost)
{
    Event event;
    MSG msg;
    // A leftover message would end the first wait with WAIT_OBJECT_0 + 1 instead of the event's
    // answer.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    // Taken outside the lambda, where the same call would name the posting thread.
    DWORD self = GetCurrentThreadId();
    std::thread setter([&] {
        Sleep(10);
        SetEvent(event.handle);
    });
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event.handle, FALSE, 5000, QS_ALLINPUT), WAIT_OBJECT_0);
    setter.join();
    // The event is manual-reset; left set, it would answer the second wait as well.
    ResetEvent(event.handle);

    std::thread poster([&] {
        Sleep(10);
        PostThreadMessageW(self, WM_USER, 0, 0);
    });
    // Input is reported as the index after the last handle, which with one handle is 1.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event.handle, FALSE, 5000, QS_POSTMESSAGE), WAIT_OBJECT_0 + 1);
    poster.join();
    // Input already seen by PeekMessageW does not wake the next wait.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    // From here time is virtual: the wait starts at tick 500 and times out at 500 + 300 = 800
    // without real delay.
    platform::clock_control::VirtualClockScope clock(SYSTEMTIME{2026, 1, 0, 1, 0, 0, 0, 0}, 0, 500);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event.handle, FALSE, 300, QS_ALLINPUT), WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount(), 800u);
    // Takes out the post that PM_NOREMOVE left in the queue.
    PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
}

// With waitAll the event and the input are one condition: the event set
// after the post must still wake the wait (it would sleep for ever).
TEST(MessageThreads, MsgWaitForAllWakesWhenTheEventFollowsThePost)
{
    Event event, posted;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    DWORD self = GetCurrentThreadId();
    std::thread poster([&] {
        PostThreadMessageW(self, WM_USER, 0, 0);
        SetEvent(posted.handle);
        Sleep(10);
        SetEvent(event.handle);
    });
    // Makes sure the post is already in the queue when the wait starts, with the event normally
    // still unset.
    WaitForSingleObject(posted.handle, INFINITE);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event.handle, TRUE, INFINITE, QS_POSTMESSAGE), WAIT_OBJECT_0);
    poster.join();
    PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
}

} // namespace
