// Rectangle arithmetic and MulDiv.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/gdi.h"

namespace {

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(MulDiv, RoundsHalfAwayFromZeroAndAnswersMinusOneOnFailure) {
    struct Case { int a, b, c, expected; };
    const Case cases[] = {
        {10, 3, 2, 15},  {5, 1, 2, 3},   {-5, 1, 2, -3},  {5, -1, 2, -3}, {5, 1, -2, -3},
        {-5, -1, -2, -3}, {7, 1, 3, 2},  {8, 1, 3, 3},    {12, 96, 72, 16}, {-16, 72, 96, -12},
        {1, 1, 0, -1},   {INT_MAX, 2, 1, -1}, {INT_MIN, 2, 1, -1}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN}, {0, 5, 7, 0}, {INT_MAX, 3, 4, 1610612735},
    };
    for (const Case& k : cases) EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.expected) << k.a << "*" << k.b << "/" << k.c;
}

TEST(Rects, UnionIntersectAndFriends) {
    RECT a{0, 0, 10, 10}, b{5, 5, 20, 15}, empty{3, 3, 3, 8}, out;
    EXPECT_TRUE(UnionRect(&out, &a, &b));
    EXPECT_TRUE(Same(out, RECT{0, 0, 20, 15}));
    EXPECT_TRUE(UnionRect(&out, &a, &empty));
    EXPECT_TRUE(Same(out, a));
    EXPECT_FALSE(UnionRect(&out, &empty, &empty));
    EXPECT_TRUE(IntersectRect(&out, &a, &b));
    EXPECT_TRUE(Same(out, RECT{5, 5, 10, 10}));
    RECT far{50, 50, 60, 60};
    out = RECT{1, 2, 3, 4};
    EXPECT_FALSE(IntersectRect(&out, &a, &far));
    EXPECT_TRUE(Same(out, RECT{0, 0, 0, 0}));
    RECT r;
    SetRect(&r, 1, 2, 3, 4);
    OffsetRect(&r, 10, 20);
    EXPECT_TRUE(Same(r, RECT{11, 22, 13, 24}));
    InflateRect(&r, 1, -1);
    EXPECT_TRUE(Same(r, RECT{10, 23, 14, 23}));
    EXPECT_TRUE(IsRectEmpty(&r));
    EXPECT_TRUE(PtInRect(&a, POINT{0, 9}));
    EXPECT_FALSE(PtInRect(&a, POINT{10, 5}));
    EXPECT_FALSE(UnionRect(nullptr, &a, &b));
}

}  // namespace
