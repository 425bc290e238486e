/*
 * Checks how a range, page and position given to SetScrollInfo turn into the window's scroll-bar
 * style bits, get limited and are read back. Info builds a request and Bars reads the two style
 * bits. The bar shows when the range is longer than the page; a position alone leaves it as it is.
 * One test turns on a switch that takes no window, so it has to turn it off again for the tests
 * that follow.
 */
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/scroll_bar.h"
#include "platform/window/scroll_bar_flags.h"
#include "platform/window/scroll_bar_switches.h"
#include "platform/window/window.h"
#include "platform/window/window_styles.h"
#include "tests/platform/window/message_log.h"

#include <gtest/gtest.h>

#include <climits>

using namespace window_test;

namespace {

DWORD Bars(HWND window) { return DWORD(GetWindowLongW(window, GWL_STYLE)) & (WS_HSCROLL | WS_VSCROLL); }

// The mask decides which of the values count; those it leaves out are only placeholders.
SCROLLINFO Info(UINT mask, int min, int max, UINT page, int pos = 0)
{
    return SCROLLINFO{sizeof(SCROLLINFO), mask, min, max, page, pos, 0};
}

TEST(ScrollBar, StyleBitFollowsWhetherTheRangeScrolls)
{
    TestClass wc(u"ScrollStyle");
    // A range is max - min + 1 long and the bar shows when that exceeds the page. 0 to 9 is 10
    // long, so page 9 shows it and page 10 hides it. A page of 0 counts as 1: 0 to 1 shows, 5 to 5
    // hides. The whole int range is 2^32 long, which does not fit in 32 bits, so a length computed
    // in int or UINT would get those cases wrong. SIF_DISABLENOSCROLL keeps a bar that has nothing
    // to scroll.
    struct Case {
        const char* what;
        SCROLLINFO info;
        DWORD bars;
    } cases[] = {
        {"range longer than the page", Info(SIF_RANGE | SIF_PAGE, 0, 99, 10), WS_VSCROLL},
        {"page without a page size", Info(SIF_RANGE, 0, 1, 0), WS_VSCROLL},
        {"page one short of the range", Info(SIF_RANGE | SIF_PAGE, 0, 9, 9), WS_VSCROLL},
        {"page as long as the range", Info(SIF_RANGE | SIF_PAGE, 0, 9, 10), 0},
        {"hidden: range 0-1, page 2", Info(SIF_RANGE | SIF_PAGE, 0, 1, 2), 0},
        {"empty range", Info(SIF_RANGE, 5, 5, 0), 0},
        {"the whole int range", Info(SIF_RANGE | SIF_PAGE, INT_MIN, INT_MAX, 10), WS_VSCROLL},
        {"the whole int range, the largest page one short of it", Info(SIF_RANGE | SIF_PAGE, INT_MIN, INT_MAX, UINT_MAX),
         WS_VSCROLL},
        {"kept, disabled", Info(SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 1, 2), WS_VSCROLL},
    };
    for (const Case& c : cases) {
        // A new window per case, so no range or page carries over from the one before.
        HWND window = wc.Create(u"w");
        WindowGuard guard(window);
        SetScrollInfo(window, SB_VERT, &c.info, TRUE);
        EXPECT_EQ(Bars(window), c.bars) << c.what;
        // A position alone never shows or hides the bar.
        SCROLLINFO pos = Info(SIF_POS, 0, 0, 0, 1);
        SetScrollInfo(window, SB_VERT, &pos, TRUE);
        EXPECT_EQ(Bars(window), c.bars) << c.what;
    }
}

TEST(ScrollBar, VerticalRangeLeavesTheHorizontalBarAlone)
{
    TestClass wc(u"ScrollOther");
    HWND window = wc.Create(u"w");
    WindowGuard guard(window);
    SCROLLINFO info = Info(SIF_RANGE | SIF_PAGE, 0, 500, 100);
    SetScrollInfo(window, SB_VERT, &info, TRUE);
    EXPECT_EQ(Bars(window), WS_VSCROLL);
    SCROLLINFO read = Info(SIF_ALL, 0, 0, 0);
    SetLastError(0);
    // The horizontal bar was neither set nor asked for in the style, so there is nothing to read;
    // compare the window made with WS_HSCROLL in the next test.
    EXPECT_FALSE(GetScrollInfo(window, SB_HORZ, &read));
    EXPECT_EQ(GetLastError(), ERROR_NO_SCROLLBARS);

    // The device behaviour that shows both bars at once, when switched on.
    platform::window::SetScrollBarsAppearTogether(true);
    // A fresh window, because the first one already has its vertical bar.
    HWND both = wc.Create(u"both");
    WindowGuard guardBoth(both);
    SetScrollInfo(both, SB_VERT, &info, TRUE);
    // Turned off before the check, so the setting does not reach later tests whatever the outcome.
    platform::window::SetScrollBarsAppearTogether(false);
    EXPECT_EQ(Bars(both), WS_VSCROLL | WS_HSCROLL);
}

TEST(ScrollBar, PositionStaysWhereAPageFits)
{
    TestClass wc(u"ScrollPos");
    HWND window = wc.Create(u"w", WS_HSCROLL);
    WindowGuard guard(window);
    SCROLLINFO read = Info(SIF_ALL, 0, 0, 0);
    ASSERT_TRUE(GetScrollInfo(window, SB_HORZ, &read)); // made with the style: known, empty
    EXPECT_EQ(read.nMax, 0);

    SCROLLINFO info = Info(SIF_ALL, 10, 109, 20, 500);
    // 10 to 109 is 100 long. With a page of 20 the last position is 109 - 20 + 1 = 90, so 500
    // becomes 90.
    EXPECT_EQ(SetScrollInfo(window, SB_HORZ, &info, TRUE), 90);
    info = Info(SIF_POS, 0, 0, 0, -4);
    // Below the range, so the minimum of 10 is used.
    EXPECT_EQ(SetScrollInfo(window, SB_HORZ, &info, TRUE), 10);
    // The page is cut to the length of 100, which leaves 109 - 100 + 1 = 10 as the one possible
    // position and nothing to scroll.
    info = Info(SIF_PAGE, 0, 0, 1000);
    SetScrollInfo(window, SB_HORZ, &info, TRUE);
    ASSERT_TRUE(GetScrollInfo(window, SB_HORZ, &read));
    EXPECT_EQ(read.nMin, 10);
    EXPECT_EQ(read.nMax, 109);
    EXPECT_EQ(read.nPage, 100u); // no longer than the range
    EXPECT_EQ(read.nPos, 10);
    // The bar given by the creation style is taken away too once the page covers the range.
    EXPECT_EQ(Bars(window), 0u);
}

TEST(ScrollBar, BadRequestsFail)
{
    TestClass wc(u"ScrollBad");
    HWND window = wc.Create(u"w", WS_VSCROLL);
    WindowGuard guard(window);
    SCROLLINFO info = Info(SIF_ALL, 0, 10, 1);
    SCROLLINFO shortInfo = info;
    // Smaller than the structure, so the request has to be refused by its size.
    shortInfo.cbSize = 20;
    EXPECT_EQ(SetScrollInfo(window, SB_VERT, &shortInfo, TRUE), 0);
    // SB_CTL means a scroll-bar control, not one of the window's own bars.
    EXPECT_EQ(SetScrollInfo(window, SB_CTL, &info, TRUE), 0);
    EXPECT_EQ(SetScrollInfo(window, SB_VERT, nullptr, TRUE), 0);
    // 7 names no bar.
    EXPECT_FALSE(GetScrollInfo(window, 7, &info));
    EXPECT_FALSE(GetScrollInfo(window, SB_VERT, nullptr));
    HWND stale = wc.Create(u"stale");
    DestroyWindow(stale);
    // Cleared so that the code checked below can come only from the next call.
    SetLastError(0);
    EXPECT_FALSE(GetScrollInfo(stale, SB_VERT, &info));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

} // namespace
