/*
 * Follows a window from creation to destruction and checks the messages sent, their order and the
 * error codes of refused calls. The sends run the procedure directly, so the tests can read the
 * log right after a call without pumping a queue. Only cuts a log down to the kinds a test cares
 * about, and two special procedures refuse creation or look at a child during its parent's
 * destruction. The last test runs a table of calls against null and destroyed handles.
 */
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_styles.h"
#include "tests/platform/window/message_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

using namespace window_test;

namespace {

// Keeps order and duplicates, so comparing the result checks sequence and count while other
// messages in between don't matter.
std::vector<UINT> Only(const std::vector<UINT>& messages, std::initializer_list<UINT> kinds)
{
    std::vector<UINT> kept;
    for (UINT m : messages)
        if (std::find(kinds.begin(), kinds.end(), m) != kinds.end())
            kept.push_back(m);
    return kept;
}

TEST(WindowLifetime, CreationSendsCreateSizeMoveThenShow)
{
    TestClass wc(u"LifeCreate");
    // The rectangle holds edges; the helper turns them into a width of 110 - 10 = 100 and a height
    // of 70 - 20 = 50.
    HWND window = wc.Create(u"Title", WS_VISIBLE, nullptr, {10, 20, 110, 70});
    WindowGuard guard(window);
    ASSERT_TRUE(window);
    auto log = MessageLog::All();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0].message, WM_CREATE);
    // The structure is valid only while WM_CREATE is handled. The pointer is compared with null
    // here and not followed.
    auto* create = reinterpret_cast<CREATESTRUCTW*>(log[0].lParam);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(log[1].message, WM_SIZE);
    // Width in the low word, height in the high word.
    EXPECT_EQ(log[1].lParam, LPARAM(100 | (50 << 16)));
    EXPECT_EQ(log[2].message, WM_MOVE);
    // Packed the same way, with x = 10 low and y = 20 high.
    EXPECT_EQ(log[2].lParam, LPARAM(10 | (20 << 16)));
    EXPECT_EQ(log[3].message, WM_SHOWWINDOW);
    EXPECT_TRUE(IsWindowVisible(window));
    RECT rect;
    ASSERT_TRUE(GetWindowRect(window, &rect));
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.bottom, 70);
    ASSERT_TRUE(GetClientRect(window, &rect));
    // The client area starts at 0,0 and, with no frame in this style, is as large as the window.
    EXPECT_EQ(rect.right, 100);
    EXPECT_EQ(rect.bottom, 50);
}

LRESULT RefuseCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageLog::Add({window, message, wParam, lParam});
    // -1 from WM_CREATE cancels the creation; other messages get the default handling.
    return message == WM_CREATE ? -1 : DefWindowProcW(window, message, wParam, lParam);
}

TEST(WindowLifetime, CreateAnsweringMinusOneFailsAndDestroys)
{
    TestClass wc(u"LifeRefuse", RefuseCreate);
    EXPECT_EQ(wc.Create(u"no"), nullptr);
    auto log = MessageLog::All();
    ASSERT_FALSE(log.empty());
    // Create returned null, so the log is the one place the handle can still be found.
    EXPECT_FALSE(IsWindow(log[0].window));
    // A refused window still gets both destroy messages, so a procedure can free there what it set
    // up earlier.
    EXPECT_EQ(Only(MessageLog::MessagesOf(log[0].window), {WM_CREATE, WM_DESTROY, WM_NCDESTROY}),
              (std::vector<UINT>{WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
}

TEST(WindowLifetime, CreationErrors)
{
    TestClass wc(u"LifeErrors");
    SetLastError(0);
    EXPECT_EQ(CreateWindowW(u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
    // A child style without a parent.
    EXPECT_EQ(wc.Create(u"child", WS_CHILD), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_TLW_WITH_WSCHILD);
    HWND gone = wc.Create(u"gone");
    DestroyWindow(gone);
    // The parent is given but already destroyed, which is a different error from having none.
    EXPECT_EQ(wc.Create(u"child", WS_CHILD, gone), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);

    WNDCLASSW again{};
    again.lpfnWndProc = LoggingProc;
    again.lpszClassName = u"lifeerrors"; // class names ignore case
    EXPECT_EQ(RegisterClassW(&again), 0);
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    again.lpfnWndProc = nullptr;
    // A name not in use, so the missing procedure is the one reason left to refuse it.
    again.lpszClassName = u"LifeNoProcedure";
    EXPECT_EQ(RegisterClassW(&again), 0);

    // A class named by its atom; a class with windows stays registered.
    HWND byAtom = CreateWindowW(reinterpret_cast<LPCWSTR>(uintptr_t(wc.atom())), u"atom", 0, 0, 0, 5, 5, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(byAtom);
    // byAtom is still alive, and it was made from this class although by atom rather than by name.
    EXPECT_FALSE(UnregisterClassW(wc.name(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_CLASS_HAS_WINDOWS);
    // Has to go before the end of the test, or the destructor of wc could not unregister the
    // class.
    DestroyWindow(byAtom);
}

TEST(WindowLifetime, DestroyGoesDownToChildrenThenFinishesBottomUp)
{
    TestClass wc(u"LifeTree");
    HWND parent = wc.Create(u"parent");
    HWND child = wc.Create(u"child", WS_CHILD, parent);
    HWND grandchild = wc.Create(u"grandchild", WS_CHILD, child);
    // With WS_POPUP the parent argument makes it an owned window, not a child.
    HWND owned = wc.Create(u"owned", WS_POPUP, parent);
    ASSERT_TRUE(parent && child && grandchild && owned);
    // Drops the creation messages of the four windows.
    MessageLog::Clear();

    ASSERT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Logged& e : MessageLog::All())
        if (e.message == WM_DESTROY || e.message == WM_NCDESTROY)
            order.emplace_back(e.window, e.message);
    // The owned window is finished completely first. Then WM_DESTROY runs from the parent down to
    // the grandchild, and WM_NCDESTROY comes back up in the opposite order.
    std::vector<std::pair<HWND, UINT>> expected{
        {owned, WM_DESTROY},        {owned, WM_NCDESTROY},     {parent, WM_DESTROY},
        {child, WM_DESTROY},        {grandchild, WM_DESTROY},  {grandchild, WM_NCDESTROY},
        {child, WM_NCDESTROY},      {parent, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    for (HWND w : {parent, child, grandchild, owned})
        EXPECT_FALSE(IsWindow(w));
}

// Assigned after both windows exist, and read by the procedure when the parent is destroyed.
HWND gProbedChild = nullptr;

LRESULT DestroyProbe(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The logged wParam is not the message's own: it records whether the child still existed at
    // that moment.
    if (message == WM_DESTROY)
        MessageLog::Add({window, message, WPARAM(IsWindow(gProbedChild)), 0});
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(WindowLifetime, ChildrenStillExistDuringParentsDestroy)
{
    TestClass wc(u"LifeProbe", DestroyProbe);
    HWND parent = wc.Create(u"parent");
    gProbedChild = wc.Create(u"child", WS_CHILD, parent);
    DestroyWindow(parent);
    auto log = MessageLog::All();
    // One WM_DESTROY for the parent and one for the child; the procedure logs nothing else.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].window, parent);
    EXPECT_EQ(log[0].wParam, WPARAM(TRUE));
}

TEST(WindowLifetime, CloseThroughDefaultProcedureDestroys)
{
    TestClass wc(u"LifeClose");
    HWND window = wc.Create(u"w");
    // The default procedure answers WM_CLOSE by destroying the window, so the handle is already
    // gone when this returns and needs no guard.
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    auto messages = MessageLog::MessagesOf(window);
    EXPECT_EQ(Only(messages, {WM_CLOSE, WM_DESTROY, WM_NCDESTROY}),
              (std::vector<UINT>{WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
}

TEST(WindowLifetime, OnlyTheOwningThreadDestroys)
{
    TestClass wc(u"LifeThread");
    HWND window = wc.Create(u"w");
    WindowGuard guard(window);
    // Both start with the opposite of what is expected, so the checks fail if the thread does not
    // set them.
    BOOL destroyed = TRUE;
    DWORD error = 0;
    std::thread other([&] {
        destroyed = DestroyWindow(window);
        // The last error is kept per thread, so it has to be read on the thread that made the
        // call.
        error = GetLastError();
    });
    other.join();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(error, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(IsWindow(window));
}

// Every call refuses a null or destroyed handle with 1400, and a destroyed
// handle is never handed out again.
TEST(WindowLifetime, NullAndDestroyedHandlesAreRefused)
{
    TestClass wc(u"LifeStale");
    HWND stale = wc.Create(u"stale");
    ASSERT_TRUE(DestroyWindow(stale));
    HWND fresh = wc.Create(u"fresh");
    WindowGuard guard(fresh);
    // Created right after the destruction, when a reused slot would be most likely to give the
    // same handle.
    EXPECT_NE(fresh, stale);

    RECT rect;
    // Starts non-empty, so the GetWindowTextW case can see that a failed call clears the buffer.
    char16_t text[8] = u"x";
    MSG msg;
    // Calls where a null window means the calling thread are tried with
    // the stale handle only.
    struct Case {
        const char* call;
        // For example, PostMessageW with a null window posts to the calling thread and succeeds,
        // so null is no error there.
        bool nullMeansThread;
        // Returns true when the call reports failure in its own way: FALSE, 0, null or -1.
        std::function<bool(HWND)> fails;
    } cases[] = {
        {"DestroyWindow", false, [](HWND w) { return !DestroyWindow(w); }},
        {"SendMessageW", false, [](HWND w) { return SendMessageW(w, WM_USER, 0, 0) == 0; }},
        {"PostMessageW", true, [](HWND w) { return !PostMessageW(w, WM_USER, 0, 0); }},
        {"GetWindowLongW", false, [](HWND w) { return GetWindowLongW(w, GWL_STYLE) == 0; }},
        {"SetWindowLongW", false, [](HWND w) { return SetWindowLongW(w, GWL_USERDATA, 5) == 0; }},
        {"GetWindowTextW", false, [&](HWND w) { return GetWindowTextW(w, text, 8) == 0 && text[0] == 0; }},
        {"SetWindowTextW", false, [](HWND w) { return !SetWindowTextW(w, u"t"); }},
        {"GetParent", false, [](HWND w) { return GetParent(w) == nullptr; }},
        {"ShowWindow", false, [](HWND w) { return !ShowWindow(w, SW_SHOW); }},
        {"GetClientRect", false, [&](HWND w) { return !GetClientRect(w, &rect); }},
        {"GetWindowRect", false, [&](HWND w) { return !GetWindowRect(w, &rect); }},
        {"MoveWindow", false, [](HWND w) { return !MoveWindow(w, 0, 0, 1, 1, FALSE); }},
        {"InvalidateRect", true, [](HWND w) { return !InvalidateRect(w, nullptr, FALSE); }},
        {"UpdateWindow", false, [](HWND w) { return !UpdateWindow(w); }},
        {"SetTimer", true, [](HWND w) { return SetTimer(w, 1, 10, nullptr) == 0; }},
        {"KillTimer", true, [](HWND w) { return !KillTimer(w, 1); }},
        {"PeekMessageW", true, [&](HWND w) { return !PeekMessageW(&msg, w, 0, 0, PM_REMOVE); }},
        {"GetMessageW", true, [&](HWND w) { return GetMessageW(&msg, w, 0, 0) == -1; }},
    };
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_FALSE(IsWindow(nullptr));
    for (HWND bad : {HWND(nullptr), stale}) {
        for (const Case& c : cases) {
            if (!bad && c.nullMeansThread)
                continue;
            // Without the reset, the code left by the previous case would satisfy the check even
            // if this call set none.
            SetLastError(0);
            EXPECT_TRUE(c.fails(bad)) << c.call << (bad ? " stale" : " null");
            EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE) << c.call << (bad ? " stale" : " null");
        }
    }
}

} // namespace
