/*
 * Compares version texts in both directions: the part before the point by number, the rest as
 * text.
 */
#include <gtest/gtest.h>

#include "frame/support/version_compare.h"

namespace {

// 9 is below 10 by value, but 10.99 ranks above 10.100 because the character 9 follows 1. A text
// that is a prefix of the other ranks lower.
TEST(VersionCompare, MajorsByValueThenRests) {
    struct Case { const char16_t* a; const char16_t* b; int32_t expected; };
    const Case cases[] = {
        {u"9.5", u"10.0", -1},        {u"11.00Aa", u"12.00Bw", -1}, {u"12.00B", u"12.00Bw", -1},
        {u"12.00Bw", u"12.00Ba", 1},  {u"12.00Bw", u"12.00Bw", 0},  {u"10.99", u"10.100", 1},
        {u"12.00\u00e9", u"12.00z", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame::CompareVersionStrings(c.a, c.b), c.expected);
        EXPECT_EQ(frame::CompareVersionStrings(c.b, c.a), -c.expected);
    }
    EXPECT_TRUE(frame::bVersionLess(u"10.05", u"11.00Aa"));
    EXPECT_FALSE(frame::bVersionLess(u"11.00Aa", u"11.00Aa"));
}

}  // namespace
