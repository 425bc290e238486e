#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "values/datetime/duration.h"

using namespace datetime;

namespace {

std::u16string Plain(int64_t d) {
    char16_t text[kDurationTextCapacity];
    DurationToPlainText(&d, text, kDurationTextCapacity - 1);
    return text;
}

TEST(Duration, PlainTextsRoundTrip) {
    EXPECT_EQ(u"-1010101001", Plain(-90061001));
    const int64_t cases[] = {-90061001, 0, 1, 86399999, 86400000, -1, INT64_MAX, INT64_MIN + 1, 123456789012345};
    for (int64_t d : cases) {
        int64_t back = 42;
        ASSERT_EQ(0u, nDurationFromText(&back, Plain(d).c_str())) << d;
        EXPECT_EQ(d, back);
    }
    int64_t d = 42;
    EXPECT_EQ(112u, nDurationFromText(&d, u"123456789"));
    EXPECT_EQ(112u, nDurationFromText(&d, u"-123456789"));
    EXPECT_EQ(42, d);
    EXPECT_EQ(0u, nDurationFromText(&d, u"+0000000010"));
    EXPECT_EQ(10, d);

    int64_t cs = -90061019;
    char16_t text[kDurationTextCapacity];
    DurationToPlainTextCs(&cs, text, kDurationTextCapacity - 1);
    EXPECT_EQ(std::u16string(u"-101010101"), text);
    EXPECT_EQ(0u, nDurationFromTextCs(&d, text));
    EXPECT_EQ(-90061010, d);
    EXPECT_EQ(112u, nDurationFromTextCs(&d, u"12345678"));
}

TEST(Duration, UnitSettersKeepTheSmallerUnits) {
    int64_t d = 2 * 86400000LL + 3 * 3600000 + 4;
    DurationSetDays(&d, 5);
    EXPECT_EQ(5 * 86400000LL + 3 * 3600000 + 4, d);
    DurationSetHours(&d, 1);
    EXPECT_EQ(3600000 + 4, d);
    d = -1500;
    DurationSetSeconds(&d, 3);
    EXPECT_EQ(2500, d);
    SetDurationParts(&d, 1, 2, 3, 4, 567);
    EXPECT_EQ(93784567, d);
    SetDurationWords(&d, 0xFFFFFFFFu, 0xFFFFFFFFu);
    EXPECT_EQ(-1, d);
}

TEST(Duration, RealProductsTruncateAndRefuseWhatIsNoDuration) {
    int64_t d = 1000, out = 7;
    EXPECT_EQ(0u, DurationMultiply(&d, 2.5, &out));
    EXPECT_EQ(2500, out);
    EXPECT_EQ(0u, DurationDivide(&d, -3.0, &out));
    EXPECT_EQ(-333, out);
    EXPECT_EQ(112u, DurationDivide(&d, 0.0, &out));
    EXPECT_EQ(112u, DurationMultiply(&d, 1e300, &out));
    EXPECT_EQ(112u, DurationMultiply(&d, std::nan(""), &out));
    EXPECT_EQ(-333, out);
}

TEST(Duration, MaskedTextsWithUnitLetters) {
    struct Case { const char16_t* text; const char16_t* mask; int64_t expected; };
    const Case cases[] = {
        {u"1 02:03:04.567", u"J HH:MM:SS.LLL", 93784567},
        {u"-1 02:03:04 56", u"+J HH:MM:SS LL", -(86400000LL + 7384560)},
        {u"12 02:03:04 5", u"J HH:MM:SS L", 12 * 86400000LL + 7384500},
        {u"02:03", u"HH:MM", 7380000},
        {u"3", u"J HH:MM", 3 * 60000},  // the text runs out before the mask
        {u"", u"J HH:MM:SS.LLL", 0},
        {u"12:34", u"", 0},
    };
    for (const Case& c : cases) {
        int64_t d = 42;
        EXPECT_EQ(0u, nDurationFromMaskedText(&d, c.text, c.mask, kDefaultDurationUnitLetters));
        EXPECT_EQ(c.expected, d);
    }
}

}  // namespace
