/*
 * Checks how invalid areas build up, lead to WM_PAINT and are cleared again, and that painting
 * ends up in the window's pixels. CountPaints pumps the queue and is used both to count paints and
 * to use up the first paint of a new window. Tests invalidate or resize, pump, then look at the
 * update rectangle, the log or single pixels. RedPainter fills just the area it is asked to paint,
 * so red pixels show which part that was.
 */
#include "platform/gdi/gdi.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_styles.h"
#include "tests/platform/window/message_log.h"

#include <gtest/gtest.h>

using namespace window_test;

namespace {

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Pumps until the queue is empty and returns how many WM_PAINT messages were dispatched.
// Dispatching lets the window procedure validate the window, which is what ends the loop.
int CountPaints()
{
    int paints = 0;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        paints += msg.message == WM_PAINT;
        DispatchMessageW(&msg);
        if (paints > 5)
            break; // a window that is never validated would repaint for ever
    }
    return paints;
}

TEST(WindowPaint, InvalidatedPartsGatherIntoOnePaint)
{
    TestClass wc(u"PaintGather");
    HWND window = wc.Create(u"w", WS_VISIBLE, nullptr, {0, 0, 200, 100});
    WindowGuard guard(window);
    // Uses up the paint caused by showing the window, so the update area below starts empty.
    CountPaints();

    RECT a{10, 10, 20, 20};
    RECT b{50, 5, 60, 15};
    RECT outside{500, 500, 600, 600};
    ASSERT_TRUE(InvalidateRect(window, &a, FALSE));
    ASSERT_TRUE(InvalidateRect(window, &b, FALSE));
    ASSERT_TRUE(InvalidateRect(window, &outside, FALSE));
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    // The smallest rectangle around a and b: left 10, top 5, right 60, bottom 20. The third one
    // lies beyond the 200 by 100 client area and adds nothing.
    EXPECT_TRUE(SameRect(update, RECT{10, 5, 60, 20}));

    MessageLog::Clear();
    EXPECT_EQ(CountPaints(), 1);
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));

    // A part beyond the client area makes nothing to paint.
    InvalidateRect(window, &outside, FALSE);
    EXPECT_EQ(CountPaints(), 0);
}

TEST(WindowPaint, BeginPaintValidatesAndAsksToEraseFirst)
{
    TestClass wc(u"PaintBegin");
    HWND window = wc.Create(u"w", WS_VISIBLE, nullptr, {0, 0, 40, 30});
    WindowGuard guard(window);
    MessageLog::Clear();
    PAINTSTRUCT paint;
    // Called directly, without a WM_PAINT, so the log shows what BeginPaint itself sends.
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    // Nothing has been painted yet, so the update area is the whole client area.
    EXPECT_TRUE(SameRect(paint.rcPaint, RECT{0, 0, 40, 30}));
    EXPECT_EQ(MessageLog::MessagesOf(window), std::vector<UINT>{WM_ERASEBKGND});
    EXPECT_TRUE(paint.fErase); // no class brush: the background is still to erase
    RECT update;
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(CountPaints(), 0);
}

TEST(WindowPaint, HiddenWindowsWaitAndUpdateWindowPaintsAtOnce)
{
    TestClass wc(u"PaintHidden");
    HWND window = wc.Create(u"w", 0, nullptr, {0, 0, 40, 30});
    WindowGuard guard(window);
    InvalidateRect(window, nullptr, TRUE);
    // A hidden window keeps its invalid area but gets no paint.
    EXPECT_EQ(CountPaints(), 0);
    ShowWindow(window, SW_SHOW);
    MessageLog::Clear();
    // Sends WM_PAINT straight to the procedure, so it is in the log before the queue is pumped.
    ASSERT_TRUE(UpdateWindow(window));
    EXPECT_EQ(MessageLog::MessagesOf(window).front(), WM_PAINT);
    EXPECT_EQ(CountPaints(), 0); // UpdateWindow's paint validated it
}

TEST(WindowPaint, ValidateRectEmptiesOnlyWhenItCovers)
{
    TestClass wc(u"PaintValidate");
    HWND window = wc.Create(u"w", 0, nullptr, {0, 0, 100, 100});
    WindowGuard guard(window);
    RECT part{10, 10, 50, 50};
    RECT small{10, 10, 20, 20};
    RECT cover{0, 0, 60, 60};
    InvalidateRect(window, &part, FALSE);
    // Covers only a corner of the invalid part, which leaves something to paint.
    ValidateRect(window, &small);
    EXPECT_TRUE(GetUpdateRect(window, nullptr, FALSE));
    // 0 to 60 encloses the whole part of 10 to 50, so nothing is left.
    ValidateRect(window, &cover);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    InvalidateRect(window, nullptr, FALSE);
    // A null rectangle stands for the whole client area.
    ValidateRect(window, nullptr);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    EXPECT_EQ(BeginPaint(window, nullptr), nullptr);
    EXPECT_FALSE(EndPaint(window, nullptr));
}

TEST(WindowPaint, ResizeSendsSizeAndRepaints)
{
    TestClass wc(u"PaintSize");
    HWND window = wc.Create(u"w", WS_VISIBLE, nullptr, {0, 0, 40, 30});
    WindowGuard guard(window);
    // The first paint must be gone, or it could not be told from the one caused by the resize.
    CountPaints();
    MessageLog::Clear();
    MoveWindow(window, 0, 0, 80, 60, TRUE);
    EXPECT_EQ(CountPaints(), 1);
    auto messages = MessageLog::MessagesOf(window);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), WM_SIZE);
}

constexpr COLORREF kRed = RGB(255, 0, 0);

// Paints the update area red.
LRESULT RedPainter(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    // Validates the window and has the background erased with the class brush, before the red goes
    // on top.
    HDC dc = BeginPaint(window, &paint);
    HBRUSH red = CreateSolidBrush(kRed);
    // Limited to the area that needed painting, so the rest keeps its earlier pixels.
    FillRect(dc, &paint.rcPaint, red);
    DeleteObject(red);
    EndPaint(window, &paint);
    return 0;
}

COLORREF PixelOf(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return color;
}

TEST(WindowPaint, PaintingLandsInTheWindowBitmap)
{
    // The class uses this brush for erasing, so it is deleted only after the window is destroyed.
    HBRUSH background = CreateSolidBrush(RGB(0, 0, 255));
    TestClass wc(u"PaintPixels", RedPainter, background);
    HWND window = wc.Create(u"w", 0, nullptr, {0, 0, 30, 20});
    WindowGuard guard(window);
    ShowWindow(window, SW_SHOW);
    // Drops the paint that showing the window asked for, so the red pixels below can come only
    // from part.
    ValidateRect(window, nullptr);

    // Right and bottom are exclusive: red covers x 5 to 9 and y 5 to 7. So 9,7 is the last red
    // pixel and 10,8 lies just outside.
    RECT part{5, 5, 10, 8};
    InvalidateRect(window, &part, TRUE);
    EXPECT_EQ(CountPaints(), 1);
    EXPECT_EQ(PixelOf(window, 5, 5), kRed);
    EXPECT_EQ(PixelOf(window, 9, 7), kRed);
    // The class brush erased the whole client area first.
    EXPECT_EQ(PixelOf(window, 10, 8), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(window, 29, 19), RGB(0, 0, 255));

    // A new size gives a new, blank bitmap of that size, painted whole.
    MoveWindow(window, 0, 0, 50, 40, TRUE);
    EXPECT_EQ(CountPaints(), 1);
    // The last pixel of the new 50 by 40 area, which the old 30 by 20 bitmap did not have.
    EXPECT_EQ(PixelOf(window, 49, 39), kRed);
    // The guard tries again at the end of the test; by then the handle is stale and the call is
    // refused.
    DestroyWindow(window);
    DeleteObject(background);
    EXPECT_EQ(GetDC(window), nullptr);
}

// Sizes and coordinates far out of range paint nothing outside the bitmap.
TEST(WindowPaint, ExtremePlacementsStayInBounds)
{
    TestClass wc(u"PaintExtreme", RedPainter);
    // Negative sizes, a left edge plus width that overflows an int, the lowest coordinates, and an
    // area of 2^40 pixels.
    struct Case {
        int x, y, width, height;
    } cases[] = {
        {0, 0, -5, -7},
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MIN, 3, 3},
        {0, 0, 1 << 20, 1 << 20},
    };
    for (const Case& c : cases) {
        HWND window = CreateWindowW(wc.name(), u"w", WS_VISIBLE, c.x, c.y, c.width, c.height, nullptr, nullptr,
                                    nullptr, nullptr);
        ASSERT_TRUE(window);
        WindowGuard guard(window);
        RECT rect;
        ASSERT_TRUE(GetWindowRect(window, &rect));
        // Had left + width wrapped round, the right edge would come out smaller than the left.
        EXPECT_LE(rect.left, rect.right);
        EXPECT_LE(rect.top, rect.bottom);
        // From edge to edge this is 2^31, which does not fit in an int, so it has to be clipped by
        // its edges and not by a computed width.
        RECT far{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};
        InvalidateRect(window, &far, TRUE);
        CountPaints();
        // Holds for windows with an empty client area as well, where nothing can be invalid.
        EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    }
}

} // namespace
