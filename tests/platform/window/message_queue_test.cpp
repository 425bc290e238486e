/*
 * Exercises the calling thread's message queue: the order of retrieval, filters, WM_QUIT, timers,
 * the posting limit, key translation and refused arguments. The queue belongs to the thread and
 * outlives a single test, so the fixture empties it before and after the test body. Tests with
 * timers install a virtual clock first and move it by hand or let a wait move it, which makes a
 * timer fall due at a known tick. Assertions here read the MSG that a peek or get fills, not the
 * message log.
 */
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/clock_control.h"
#include "platform/system/threads.h"
#include "platform/system/time.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_styles.h"
#include "tests/platform/window/message_log.h"

#include <gtest/gtest.h>

using namespace window_test;
using platform::clock_control::VirtualClockScope;

namespace {

// The third field is the day of the week, so 15 is the day of the month and 12 the hour.
constexpr SYSTEMTIME kNoon{2026, 6, 0, 15, 12, 0, 0, 0};

// Takes whatever is waiting, so each test starts from an empty queue.
void DrainQueue()
{
    MSG msg;
    // PM_REMOVE does not take WM_PAINT out, so this ends only once no window of the thread needs
    // painting. The guards in the test bodies destroy their windows before TearDown gets here.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

class MessageQueue : public ::testing::Test {
protected:
    void SetUp() override { DrainQueue(); }
    // Keeps leftovers, such as the 10000 posts of the limit test, away from later tests on the
    // same thread.
    void TearDown() override { DrainQueue(); }
};

TEST_F(MessageQueue, PostedComeBeforeQuitPaintAndTimer)
{
    // Must be in place before SetTimer, so that the timer's period is counted on the virtual
    // clock.
    VirtualClockScope clock(kNoon);
    TestClass wc(u"QueueOrder");
    HWND window = wc.Create(u"w", WS_VISIBLE);
    WindowGuard guard(window);
    ASSERT_NE(SetTimer(window, 7, 50, nullptr), 0u);
    // 60 is past the 50 ms period, so the timer is already due before anything is posted and must
    // still come out last.
    platform::clock_control::AdvanceVirtualClock(60);
    // Asked for before the two posts, yet expected after them: a quit request is reported once no
    // posted message is left.
    PostQuitMessage(3);
    PostMessageW(window, WM_USER + 1, 0, 0);
    PostMessageW(nullptr, WM_USER + 2, 0, 0);

    MSG msg;
    std::vector<UINT> order;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
        if (msg.message == WM_QUIT) {
            EXPECT_EQ(msg.wParam, 3u);
        }
        // Leaves before the dispatch, with the timer still running for the checks below.
        if (msg.message == WM_TIMER) {
            EXPECT_EQ(msg.wParam, 7u);
            break;
        }
        // Without this dispatch the window would stay invalid, WM_PAINT would return on each pass
        // and the loop would not reach the timer.
        DispatchMessageW(&msg); // WM_PAINT: the default procedure validates
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_QUIT, WM_PAINT, WM_TIMER}));
    // The timer's next message waits for its next period.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    // The clock is now 110 ms past the start, enough whether the second period counts from the due
    // time (50 + 50) or from the retrieval (60 + 50).
    platform::clock_control::AdvanceVirtualClock(50);
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_TRUE(KillTimer(window, 7));
    // Two more periods go by, so a timer that survived KillTimer would show up here.
    platform::clock_control::AdvanceVirtualClock(100);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, FiltersAndNoRemove)
{
    TestClass wc(u"QueueFilter");
    HWND a = wc.Create(u"a");
    WindowGuard guardA(a);
    // Needs no guard of its own, because destroying a destroys its child.
    HWND child = wc.Create(u"child", WS_CHILD, a);
    HWND b = wc.Create(u"b");
    WindowGuard guardB(b);
    // The four posts go to different targets, and wParam repeats the number added to WM_USER. The
    // filters below pick them out of posting order.
    PostMessageW(b, WM_USER + 1, 1, 0);
    PostMessageW(child, WM_USER + 2, 2, 0);
    PostMessageW(nullptr, WM_USER + 3, 3, 0);
    PostMessageW(a, WM_USER + 4, 4, 0);

    MSG msg;
    // PM_NOREMOVE leaves this message at the head, where the last GetMessageW finds it again.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    // A window filter takes its children's messages too.
    ASSERT_TRUE(PeekMessageW(&msg, a, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, child);
    // The handle -1 selects messages posted without a window, so b's older message is passed over.
    ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    EXPECT_EQ(msg.hwnd, nullptr);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 4, WM_USER + 10, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 4u);
    // Messages +2 to +4 have been taken by now; +1 still waits but lies just below the range.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER + 2, WM_USER + 4, PM_REMOVE));
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 1u);
}

TEST_F(MessageQueue, GetMessageAnswersZeroForQuit)
{
    PostQuitMessage(42);
    MSG msg;
    // Zero is what ends an ordinary message loop, yet the MSG is still filled and carries the exit
    // code.
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 42u);
    // The quit request is used up by being reported once.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, GetMessageWaitsForATimerUnderTheVirtualClock)
{
    // The last argument is the starting tick count: the timer is due at 1000 + 250 = 1250.
    VirtualClockScope clock(kNoon, 0, 1000);
    // With no window the requested id is not used; the returned one identifies the timer and has
    // to be kept for KillTimer.
    UINT_PTR id = SetTimer(nullptr, 0, 250, nullptr);
    ASSERT_NE(id, 0u);
    MSG msg;
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, id);
    // Nothing advances the clock by hand in this test; the wait inside GetMessageW moved it to the
    // due time.
    EXPECT_EQ(GetTickCount(), 1250u);
    EXPECT_TRUE(KillTimer(nullptr, id));
    EXPECT_FALSE(KillTimer(nullptr, id));
}

// A timer procedure has no parameter for the test's own data, so the count is global and the test
// resets it.
int gTimerCalls = 0;
// The comparison adds 1 for WM_TIMER and 0 for another message.
void CountingTimer(HWND, UINT message, UINT_PTR, DWORD) { gTimerCalls += message == WM_TIMER; }

TEST_F(MessageQueue, TimerProcedureRunsOnlyForATimerThatExists)
{
    VirtualClockScope clock(kNoon);
    gTimerCalls = 0;
    UINT_PTR id = SetTimer(nullptr, 0, 10, CountingTimer);
    platform::clock_control::AdvanceVirtualClock(10);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    // The message carries the procedure's address, which is what makes the forged message below
    // worth trying.
    EXPECT_EQ(msg.lParam, reinterpret_cast<LPARAM>(CountingTimer));
    DispatchMessageW(&msg);
    EXPECT_EQ(gTimerCalls, 1);
    KillTimer(nullptr, id);
    // The same MSG again, now that its timer is gone: the procedure must not run a second time.
    DispatchMessageW(&msg);
    // 0x1234 is no function, so a dispatch that called lParam without looking up timer 99 would
    // crash.
    MSG forged{nullptr, WM_TIMER, 99, LPARAM(0x1234), 0, {}};
    DispatchMessageW(&forged);
    EXPECT_EQ(gTimerCalls, 1);
}

TEST_F(MessageQueue, PostingStopsAtTheQueueLimit)
{
    int posted = 0;
    // The bound of 20000 ends the loop if the queue accepts posts without limit.
    while (posted < 20000 && PostMessageW(nullptr, WM_USER, 0, 0))
        ++posted;
    EXPECT_EQ(posted, 10000);
    // Left by the post that failed, the 10001st.
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_QUOTA);
}

TEST_F(MessageQueue, PostThreadMessageNeedsAQueue)
{
    SetLastError(0);
    EXPECT_FALSE(PostThreadMessageW(0xFFFFFF, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_USER + 5, 9, 0));
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 5u);
    EXPECT_EQ(msg.wParam, 9u);
}

TEST_F(MessageQueue, TranslateMakesCharactersFromKeys)
{
    MSG key{nullptr, WM_KEYDOWN, 'A', 0, 0, {}};
    // The character arrives as a separate posted message; the key message itself is not changed.
    EXPECT_TRUE(TranslateMessage(&key));
    MSG other{nullptr, WM_USER, 'A', 0, 0, {}};
    EXPECT_FALSE(TranslateMessage(&other));
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CHAR);
    // The key code is the capital letter whatever the shift state; with no shift held the
    // character is the small one.
    EXPECT_EQ(msg.wParam, WPARAM(u'a'));
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, DestroyingAWindowDropsItsMessagesAndTimers)
{
    VirtualClockScope clock(kNoon);
    TestClass wc(u"QueuePurge");
    HWND window = wc.Create(u"w");
    PostMessageW(window, WM_USER, 0, 0);
    SetTimer(window, 1, 10, nullptr);
    // Comes before the timer is due, and with the post still waiting, so both have to be purged.
    DestroyWindow(window);
    // Past the 10 ms period: a timer left behind would now produce a message.
    platform::clock_control::AdvanceVirtualClock(20);
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, BadArguments)
{
    EXPECT_FALSE(PeekMessageW(nullptr, nullptr, 0, 0, PM_REMOVE));
    // The error answer is -1, which counts as true, so a loop has to test for > 0 rather than for
    // nonzero.
    EXPECT_EQ(GetMessageW(nullptr, nullptr, 0, 0), -1);
    EXPECT_EQ(DispatchMessageW(nullptr), 0);
    EXPECT_FALSE(TranslateMessage(nullptr));
    HANDLE none = nullptr;
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &none, FALSE, 0, QS_ALLINPUT), WAIT_FAILED);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, nullptr, FALSE, 0, QS_ALLINPUT), WAIT_FAILED);
    // The queue itself takes one place in the wait, so the largest number of handles is
    // MAXIMUM_WAIT_OBJECTS - 1.
    EXPECT_EQ(MsgWaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS, &none, FALSE, 0, QS_ALLINPUT), WAIT_FAILED);
}

} // namespace
