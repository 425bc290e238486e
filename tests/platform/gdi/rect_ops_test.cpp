// Rectangle arithmetic and MulDiv.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/gdi.h"

namespace {

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// 5 * 1 / 2 is 2.5 and gives 3, its negative -3, while 7 / 3 gives 2. The product may exceed 32
// bits as long as the quotient fits: INT_MAX * 3 / 4 is 1610612735.25 and gives 1610612735. A zero
// divisor or a quotient such as 2^31 gives -1.
TEST(MulDiv, RoundsHalfAwayFromZeroAndAnswersMinusOneOnFailure) {
    struct Case { int a, b, c, expected; };
    const Case cases[] = {
        {10, 3, 2, 15},  {5, 1, 2, 3},   {-5, 1, 2, -3},  {5, -1, 2, -3}, {5, 1, -2, -3},
        {-5, -1, -2, -3}, {7, 1, 3, 2},  {8, 1, 3, 3},    {12, 96, 72, 16}, {-16, 72, 96, -12},
        {1, 1, 0, -1},   {INT_MAX, 2, 1, -1}, {INT_MIN, 2, 1, -1}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN}, {0, 5, 7, 0}, {INT_MAX, 3, 4, 1610612735},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, {INT_MIN, -1, 1, -1}, {INT_MAX, INT_MAX, INT_MIN, -2147483646},
        {1, 1, INT_MIN, 0}, {INT_MIN, 3, -4, 1610612736},
    };
    for (const Case& k : cases) EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.expected) << k.a << "*" << k.b << "/" << k.c;
}

// Results past the LONG range are refused, the rectangle left as it was.
TEST(Rects, OffsetAndInflateStayWithinTheLongRange) {
    // Refused cases leave expected empty, because the loop compares those with start instead.
    struct Case { bool inflate; RECT start; int dx, dy; bool ok; RECT expected; };
    // Range is what counts, not shape: inflating {-1, -1, 0, 0} by INT_MIN turns it inside out and
    // still succeeds. Offsetting {0, 0, 1, 1} by INT_MAX fails although left would fit, since
    // right would be 2^31; left must then stay 0.
    const Case cases[] = {
        {false, {0, 0, 0, 0}, INT_MAX, INT_MIN, true, {INT_MAX, INT_MIN, INT_MAX, INT_MIN}},
        {false, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, INT_MIN, INT_MIN, true, {-1, -1, -1, -1}},
        {false, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0, 0, true, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {false, {0, 0, 1, 1}, INT_MAX, 0, false, {}},
        {false, {0, 0, 1, 1}, 0, INT_MAX, false, {}},
        {false, {INT_MIN, 0, 0, 0}, -1, 0, false, {}},
        {false, {0, INT_MIN, 0, 0}, 0, INT_MIN, false, {}},
        {true, {INT_MIN + 1, INT_MIN + 1, INT_MAX - 1, INT_MAX - 1}, 1, 1, true, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {true, {-1, -1, 0, 0}, INT_MIN, INT_MIN, true, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}},
        {true, {0, 0, 0, 0}, INT_MAX, INT_MAX, true, {-INT_MAX, -INT_MAX, INT_MAX, INT_MAX}},
        {true, {0, 0, 1, 1}, INT_MIN, 0, false, {}},
        {true, {INT_MIN, 0, INT_MAX, 0}, 1, 0, false, {}},
        {true, {0, INT_MIN, 0, INT_MAX}, 0, 1, false, {}},
    };
    for (const Case& k : cases) {
        RECT r = k.start;
        BOOL ok = k.inflate ? InflateRect(&r, k.dx, k.dy) : OffsetRect(&r, k.dx, k.dy);
        // Compared with TRUE itself, so another nonzero value would fail.
        EXPECT_EQ(ok, k.ok ? TRUE : FALSE) << k.inflate << " " << k.dx << "," << k.dy;
        EXPECT_TRUE(Same(r, k.ok ? k.expected : k.start)) << k.inflate << " " << k.dx << "," << k.dy;
    }
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
}

TEST(Rects, UnionIntersectAndFriends) {
    // The third rectangle has height but no width, which is enough to count as empty and be
    // ignored by a union.
    RECT a{0, 0, 10, 10}, b{5, 5, 20, 15}, empty{3, 3, 3, 8}, out;
    EXPECT_TRUE(UnionRect(&out, &a, &b));
    EXPECT_TRUE(Same(out, RECT{0, 0, 20, 15}));
    EXPECT_TRUE(UnionRect(&out, &a, &empty));
    EXPECT_TRUE(Same(out, a));
    EXPECT_FALSE(UnionRect(&out, &empty, &empty));
    EXPECT_TRUE(IntersectRect(&out, &a, &b));
    EXPECT_TRUE(Same(out, RECT{5, 5, 10, 10}));
    RECT far{50, 50, 60, 60};
    // Filled with other values first, so the zeros below must come from the failed intersection.
    out = RECT{1, 2, 3, 4};
    EXPECT_FALSE(IntersectRect(&out, &a, &far));
    EXPECT_TRUE(Same(out, RECT{0, 0, 0, 0}));
    RECT r;
    SetRect(&r, 1, 2, 3, 4);
    OffsetRect(&r, 10, 20);
    EXPECT_TRUE(Same(r, RECT{11, 22, 13, 24}));
    // Each side moves by the amount given: the width grows from 2 to 4, while the height shrinks
    // from 2 to 0, which makes the rectangle empty.
    InflateRect(&r, 1, -1);
    EXPECT_TRUE(Same(r, RECT{10, 23, 14, 23}));
    EXPECT_TRUE(IsRectEmpty(&r));
    // Left and top edges belong to the rectangle, right and bottom don't: row 9 is inside, column
    // 10 outside.
    EXPECT_TRUE(PtInRect(&a, POINT{0, 9}));
    EXPECT_FALSE(PtInRect(&a, POINT{10, 5}));
    EXPECT_FALSE(UnionRect(nullptr, &a, &b));
}

}  // namespace
