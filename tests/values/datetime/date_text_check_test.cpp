/*
 * Checks dates and times held as digit texts: whether they are valid, how they turn into day
 * numbers, hundredths and differences, and how letter masks format and parse them. Most calls
 * answer 1 for success and 0 for refusal, but nDateTextDayNumber answers 0 for success. Refused
 * conversions often clear their output instead of leaving it, so outputs are filled beforehand to
 * make that visible.
 */
#include <gtest/gtest.h>

#include <string>

#include "values/datetime/date_letter_mask.h"
#include "values/datetime/date_text.h"
#include "values/datetime/date_text_check.h"

using namespace datetime;

namespace {

TEST(DateTextCheck, DatesMustBeEightDigitsOfARealDay) {
    struct Case { const char16_t* text; int valid; };
    // 29 February 1500 exists under the older leap rule, and 5 to 14 October 1582 were skipped.
    // "-0070315" has the right length, so only its sign can refuse it.
    const Case cases[] = {
        {u"20000229", 1}, {u"19000229", 0}, {u"2007031", 0}, {u"200703151", 0}, {u"2007 315", 0},
        {u"00000101", 0}, {u"20071301", 0}, {u"20070431", 0}, {u"20070100", 0}, {u"15000229", 1},
        {u"15821004", 1}, {u"15821005", 0}, {u"15821014", 0}, {u"15821015", 1}, {u"-0070315", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.valid, bIsDateText(c.text)) << std::u16string(c.text).size();
}

TEST(DateTextCheck, DayNumbersAgreeWithTheCalendar) {
    const char16_t* dates[] = {u"18000101", u"17991231", u"15821004", u"15821015", u"00010101", u"99991231"};
    for (const char16_t* date : dates) {
        // The two starting values differ, so outputs that were never written could not pass as
        // equal.
        int32_t checked = -7, calendar = -8;
        ASSERT_EQ(1, bDateTextToDayNumber(date, &checked));
        ASSERT_EQ(0u, nDateTextDayNumber(date, &calendar));
        EXPECT_EQ(calendar, checked);
    }
    int32_t n = 5;
    EXPECT_EQ(0, bDateTextToDayNumber(u"19000229", &n));
    // A refused date resets the number to 0, where bDayNumber would leave the 5.
    EXPECT_EQ(0, n);
    EXPECT_EQ(1, bDateTextDaysBetween(u"20071231", u"20080301", &n));
    // 31 days of January, 29 of February and 1 of March.
    EXPECT_EQ(61, n);
    EXPECT_EQ(0, bDayNumberOfDate(1, 1, 0, &n));
}

TEST(DateTextCheck, TimesArePaddedAndBounded) {
    struct Case { const char16_t* text; int valid; int32_t hundredths; };
    // Missing digits count as zeros on the right: "1230" is 12:30:00.00 and the empty text is
    // midnight. Digits past the eighth are ignored, so "123456789" is 12:34:56.78, whose seconds
    // part is 5678 hundredths.
    const Case cases[] = {
        {u"", 1, 0}, {u"1230", 1, 12 * 360000 + 30 * 6000}, {u"23595999", 1, 8639999}, {u"24", 0, 0},
        {u"0060", 0, 0}, {u"000060", 0, 0}, {u"12a0", 0, 0}, {u"123456789", 1, 12 * 360000 + 34 * 6000 + 5678},
    };
    for (const Case& c : cases) {
        int32_t cs = -1;
        EXPECT_EQ(c.valid, bTimeTextToHundredths(c.text, &cs)) << std::u16string(c.text).size();
        EXPECT_EQ(c.hundredths, cs);
    }
    int32_t between;
    EXPECT_EQ(1, bTimeTextHundredthsBetween(u"1230", u"12", &between));
    // The result is second minus first: 12:00 less 12:30 is minus 30 minutes.
    EXPECT_EQ(-30 * 6000, between);
}

TEST(DateTextCheck, DateTimeDifferenceAsText) {
    char16_t out[kDifferenceTextCapacity];
    ASSERT_EQ(1, bDateTimeTextDifference(u"2007010100000000", u"2007010201020304", out, kDifferenceTextCapacity));
    // A sign, seven digits of days, then hours, minutes, seconds and hundredths: 1 day
    // 01:02:03.04. Swapping the arguments changes only the sign.
    EXPECT_EQ(std::u16string(u"+000000101020304"), out);
    ASSERT_EQ(1, bDateTimeTextDifference(u"2007010201020304", u"2007010100000000", out, kDifferenceTextCapacity));
    EXPECT_EQ(std::u16string(u"-000000101020304"), out);
    ASSERT_EQ(1, bDateTimeTextDifference(u"00010101", u"99991231235959", out, kDifferenceTextCapacity));
    EXPECT_EQ(u'+', out[0]);
    EXPECT_EQ(0, bDateTimeTextDifference(u"2007013200", u"20070101", out, kDifferenceTextCapacity));
    EXPECT_EQ(std::u16string(), out);
    // Both texts are valid; the refusal comes from a capacity of 10, too small for the 16
    // characters and the terminator.
    EXPECT_EQ(0, bDateTimeTextDifference(u"20070101", u"20070101", out, 10));
    char16_t date[9], time[9];
    EXPECT_EQ(0, bSplitDateTimeText(u"2007010", date, time));
    EXPECT_EQ(1, bSplitDateTimeText(u"20070101123456789", date, time));
    EXPECT_EQ(std::u16string(u"12345678"), time);
    EXPECT_EQ(0, bIsDateTimeText(u"2007010124"));
}

TEST(DateLetterMask, DateToMaskedText) {
    struct Case { const char16_t* mask; const char16_t* out; };
    // Mask letters work in either case and in French or English. A single M is not a field and is
    // copied like other text.
    const Case cases[] = {
        {u"jj/mm/aa", u"15/03/07"}, {u"DD.MM.YYYY", u"15.03.2007"}, {u"aaaammjj", u"20070315"},
        {u"", u""}, {u"Le jj", u"Le 15"}, {u"M", u"M"},
    };
    for (const Case& c : cases) {
        char16_t out[32];
        EXPECT_EQ(1, bDateTextToMasked(u"20070315", c.mask, out, 32));
        EXPECT_EQ(std::u16string(c.out), out);
    }
}

TEST(DateLetterMask, AMaskLongerThanTheOutputIsCutAndReported) {
    char16_t out[8];
    for (auto& u : out) u = u'#';
    // A capacity of 6 leaves room for five characters and the terminator, and the units beyond it
    // stay untouched.
    EXPECT_EQ(0, bDateTextToMasked(u"20070315", u"jj/mm/aaaa", out, 6));
    EXPECT_EQ(std::u16string(u"15/03"), out);
    EXPECT_EQ(u'#', out[6]);
    char16_t shortDate[32];
    EXPECT_EQ(1, bDateTextToMasked(u"2007", u"jj/mm/aaaa", shortDate, 32));  // missing fields stay empty
    EXPECT_EQ(std::u16string(u"//2007"), shortDate);
}

TEST(DateLetterMask, MaskedTextToDate) {
    struct Case { const char16_t* text; const char16_t* mask; int found; const char16_t* date; };
    // Two-digit years split after 50: 50 becomes 2050 and 51 becomes 1951. Day, month and year
    // must all be found, so "15/03" alone is refused.
    const Case cases[] = {
        {u"15/03/07", u"JJ/MM/AA", 1, u"20070315"}, {u"15/03/51", u"JJ/MM/AA", 1, u"19510315"},
        {u"15/03/50", u"JJ/MM/AA", 1, u"20500315"}, {u"2007-03-15", u"aaaa-mm-jj", 1, u"20070315"},
        {u"070315", u"AAMMJJ", 1, u"20070315"}, {u"0703", u"AAMM", 0, u""}, {u"15/03", u"JJ/MM", 0, u""}, {u"03/2007", u"MM/AAAA", 0, u""},
        {u"15/03/0", u"JJ/MM/AA", 0, u""}, {u"", u"JJ/MM/AA", 0, u""},
    };
    for (const Case& c : cases) {
        // The filler shows that a failed parse empties the date.
        char16_t date[9] = u"xxxxxxxx";
        EXPECT_EQ(c.found, bMaskedToDateText(c.text, c.mask, date)) << std::u16string(c.text).size();
        EXPECT_EQ(std::u16string(c.date), date);
    }
}

}  // namespace
