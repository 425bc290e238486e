#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_styles.h"
#include "tests/platform/window/message_log.h"

#include <gtest/gtest.h>

#include <string>

using namespace window_test;

namespace {

// A two-level subclass chain: each procedure tags the answer and calls the
// one it replaced, as subclassing code does.
WNDPROC gFirstPrevious = nullptr;
WNDPROC gSecondPrevious = nullptr;

LRESULT BaseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_USER ? 1 : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FirstSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT inner = CallWindowProcW(gFirstPrevious, window, message, wParam, lParam);
    return message == WM_USER ? inner * 10 + 2 : inner;
}

LRESULT SecondSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT inner = CallWindowProcW(gSecondPrevious, window, message, wParam, lParam);
    return message == WM_USER ? inner * 10 + 3 : inner;
}

TEST(WindowProperties, SubclassingChainsAndUnwinds)
{
    TestClass wc(u"PropSubclass", BaseProc);
    HWND window = wc.Create(u"w");
    WindowGuard guard(window);
    EXPECT_EQ(GetWindowLongW(window, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(BaseProc));

    gFirstPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongW(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FirstSubclass)));
    gSecondPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongW(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SecondSubclass)));
    EXPECT_EQ(gFirstPrevious, BaseProc);
    EXPECT_EQ(gSecondPrevious, FirstSubclass);
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 123);

    // DispatchMessageW goes through the current procedure too.
    ASSERT_TRUE(PostMessageW(window, WM_USER, 0, 0));
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, window, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(DispatchMessageW(&msg), 123);

    SetWindowLongW(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(gSecondPrevious));
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 12);
    SetWindowLongW(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(gFirstPrevious));
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 1);

    SetLastError(0);
    EXPECT_EQ(SetWindowLongW(window, GWL_WNDPROC, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(CallWindowProcW(nullptr, window, WM_USER, 0, 0), 0);
}

TEST(WindowProperties, StyleUserDataAndBadIndex)
{
    TestClass wc(u"PropLongs");
    HWND window = wc.Create(u"w", WS_BORDER);
    WindowGuard guard(window);
    MessageLog::Clear();
    EXPECT_EQ(SetWindowLongW(window, GWL_STYLE, WS_BORDER | WS_VSCROLL), LONG_PTR(WS_BORDER));
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE), LONG_PTR(WS_BORDER | WS_VSCROLL));
    auto log = MessageLog::All();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, WM_STYLECHANGING);
    EXPECT_EQ(log[0].wParam, WPARAM(GWL_STYLE));
    EXPECT_EQ(log[1].message, WM_STYLECHANGED);

    EXPECT_EQ(SetWindowLongW(window, GWL_USERDATA, -77), 0);
    EXPECT_EQ(GetWindowLongW(window, GWL_USERDATA), -77);
    SetLastError(0);
    EXPECT_EQ(GetWindowLongW(window, 12345), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
}

TEST(WindowProperties, TextIsCutToTheBuffer)
{
    TestClass wc(u"PropText");
    HWND window = wc.Create(u"Trace window");
    WindowGuard guard(window);
    char16_t buffer[6];
    EXPECT_EQ(GetWindowTextW(window, buffer, 6), 5);
    EXPECT_EQ(std::u16string(buffer), u"Trace");
    EXPECT_EQ(GetWindowTextLengthW(window), 12);
    ASSERT_TRUE(SetWindowTextW(window, u"New"));
    EXPECT_EQ(GetWindowTextW(window, buffer, 6), 3);
    EXPECT_EQ(std::u16string(buffer), u"New");
    EXPECT_EQ(GetWindowTextW(window, buffer, 0), 0);
    ASSERT_TRUE(SetWindowTextW(window, nullptr));
    EXPECT_EQ(GetWindowTextLengthW(window), 0);
}

TEST(WindowProperties, ParentOwnerAndFind)
{
    TestClass wc(u"PropFamily");
    TestClass other(u"PropOther");
    HWND top = wc.Create(u"Main Window");
    WindowGuard guard(top);
    HWND child = wc.Create(u"Child", WS_CHILD, top);
    HWND popup = wc.Create(u"Popup", WS_POPUP, top);
    HWND ownedOverlapped = wc.Create(u"Owned", WS_OVERLAPPED, top);
    HWND sameTitle = other.Create(u"Main Window");
    WindowGuard guard2(sameTitle);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(popup), top);
    EXPECT_EQ(GetParent(ownedOverlapped), nullptr);
    EXPECT_EQ(GetParent(top), nullptr);

    EXPECT_EQ(FindWindowW(nullptr, u"main WINDOW"), sameTitle); // the newest first
    EXPECT_EQ(FindWindowW(u"propfamily", u"Main Window"), top);
    EXPECT_EQ(FindWindowW(nullptr, u"Child"), nullptr); // only top-level windows
    EXPECT_EQ(FindWindowW(u"NoSuchClass", nullptr), nullptr);
    EXPECT_EQ(FindWindowW(nullptr, u"Main"), nullptr);
}

TEST(WindowProperties, FocusMovesWithKillAndSetFocus)
{
    TestClass wc(u"PropFocus");
    HWND a = wc.Create(u"a");
    WindowGuard guardA(a);
    HWND b = wc.Create(u"b");
    WindowGuard guardB(b);
    SetFocus(nullptr);
    MessageLog::Clear();
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    auto log = MessageLog::All();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].window, a);
    EXPECT_EQ(log[0].message, WM_SETFOCUS);
    EXPECT_EQ(log[1].window, a);
    EXPECT_EQ(log[1].message, WM_KILLFOCUS);
    EXPECT_EQ(log[1].wParam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(log[2].message, WM_SETFOCUS);
    EXPECT_EQ(log[2].wParam, reinterpret_cast<WPARAM>(a));
    DestroyWindow(b);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST(WindowProperties, MoveSendsMoveAndSizeOnlyWhenChanged)
{
    TestClass wc(u"PropMove");
    HWND parent = wc.Create(u"p", 0, nullptr, {100, 200, 300, 400});
    WindowGuard guard(parent);
    HWND child = wc.Create(u"c", WS_CHILD, parent, {5, 6, 25, 16});
    MessageLog::Clear();
    ASSERT_TRUE(MoveWindow(child, 5, 6, 40, 30, FALSE));
    ASSERT_TRUE(MoveWindow(child, 7, 8, 40, 30, FALSE));
    ASSERT_TRUE(MoveWindow(child, 7, 8, 40, 30, FALSE));
    std::vector<UINT> expected{WM_SIZE, WM_MOVE};
    EXPECT_EQ(MessageLog::MessagesOf(child), expected);
    EXPECT_EQ(MessageLog::All()[0].lParam, LPARAM(40 | (30 << 16)));
    RECT rect;
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect.left, 107);
    EXPECT_EQ(rect.top, 208);
    EXPECT_EQ(rect.right, 147);
    GetClientRect(child, &rect);
    EXPECT_EQ(rect.right, 40);
    EXPECT_EQ(rect.bottom, 30);
}

TEST(WindowProperties, ShowAnswersPreviousVisibility)
{
    TestClass wc(u"PropShow");
    HWND parent = wc.Create(u"p");
    WindowGuard guard(parent);
    HWND child = wc.Create(u"c", WS_CHILD | WS_VISIBLE, parent);
    EXPECT_FALSE(IsWindowVisible(child)); // the parent is hidden
    EXPECT_FALSE(ShowWindow(parent, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_TRUE(ShowWindow(parent, SW_SHOWNORMAL));
    EXPECT_TRUE(ShowWindow(parent, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(parent));
}

} // namespace
