/*
 * Checks leap years, day numbers and changes to day, month and year fields, with most attention to
 * the edges: the reform of October 1582, month ends and the years 1 and 9999. The calls answer 1
 * when done and 0 when refused. Fields are changed in place, so several tests feed one call's
 * result into the next. The refusals checked here leave the outputs as they were.
 */
#include <gtest/gtest.h>

#include "values/datetime/calendar.h"

using namespace datetime;

TEST(Calendar, LeapYearsFollowTheJulianRuleUpTo1582) {
    struct Case { int year, leap; };
    // 1500 is a leap year under the older rule of every fourth year, while 1900 and 2100 lose
    // theirs as centuries not divisible by 400.
    const Case cases[] = {{2000, 1}, {2400, 1}, {1900, 0}, {2100, 0}, {1500, 1}, {1582, 0}, {1580, 1}, {2008, 1}, {2007, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.leap, bIsLeapYear(c.year)) << c.year;
}

TEST(Calendar, DayNumbersAroundTheirOriginAndTheReform) {
    int32_t n = -1;
    ASSERT_EQ(1, bDayNumber(1, 1, 1800, &n));
    EXPECT_EQ(1, n);
    ASSERT_EQ(1, bDayNumber(31, 12, 1799, &n));
    EXPECT_EQ(0, n);
    int32_t julian, gregorian;
    ASSERT_EQ(1, bDayNumber(4, 10, 1582, &julian));
    ASSERT_EQ(1, bDayNumber(15, 10, 1582, &gregorian));
    // The ten dates between do not exist, so the two days are neighbours and 10 October has no
    // number.
    EXPECT_EQ(julian + 1, gregorian);
    EXPECT_EQ(0, bDayNumber(10, 10, 1582, &n));
}

TEST(Calendar, InvalidDatesAreRefused) {
    struct Case { int day, month, year; };
    const Case cases[] = {{0, 1, 2000}, {32, 1, 2000}, {1, 0, 2000}, {1, 13, 2000}, {1, 1, 0},
                          {1, 1, 10000}, {29, 2, 1900}, {31, 4, 2007}, {5, 10, 1582}};
    for (const Case& c : cases) {
        int32_t n = 77;
        EXPECT_EQ(0, bDayNumber(c.day, c.month, c.year, &n)) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(77, n);
    }
    // The number just before 1 January of year 1 must be refused without touching these nines.
    int d = 9, m = 9, y = 9;
    int32_t beforeYearOne;
    bDayNumber(1, 1, 1, &beforeYearOne);
    EXPECT_EQ(0, bDateFromDayNumber(beforeYearOne - 1, &d, &m, &y));
    EXPECT_EQ(9, d);
}

TEST(Calendar, FieldArithmeticClampsTheDay) {
    struct Case { int day, month, year, months, day2, month2, year2; };
    // The day is cut to the length of the month reached: 31 December 2007 plus 14 months is
    // February 2009, so 31 becomes 28.
    const Case cases[] = {
        {31, 1, 2008, 1, 29, 2, 2008}, {15, 1, 2008, -1, 15, 12, 2007}, {31, 3, 2007, -1, 28, 2, 2007},
        {31, 12, 2007, 14, 28, 2, 2009}, {10, 5, 2000, -25, 10, 4, 1998}, {30, 11, 2000, 12, 30, 11, 2001},
    };
    for (const Case& c : cases) {
        int d = c.day, m = c.month, y = c.year;
        EXPECT_EQ(1, bFieldsAddMonths(d, m, y, c.months));
        EXPECT_EQ(c.day2, d);
        EXPECT_EQ(c.month2, m);
        EXPECT_EQ(c.year2, y);
    }
    int d = 29, m = 2, y = 2008;
    EXPECT_EQ(1, bFieldsSetYear(d, m, y, 2007));
    EXPECT_EQ(28, d);
    EXPECT_EQ(0, bFieldsSetYear(d, m, y, 10000));
    EXPECT_EQ(2007, y);
    EXPECT_EQ(0, bFieldsSetMonth(d, m, y, 13));
    // A day too large for the month is clamped and accepted, while month 13 is refused. With month
    // 0 there is no length to clamp to, and 31 passes through.
    EXPECT_EQ(1, bFieldsSetDay(d, m, y, 31));
    EXPECT_EQ(28, d);
    EXPECT_EQ(31, nClampDay(31, 0, 2000));
}

TEST(Calendar, AddingDaysCrossesTheReformAndStaysInRange) {
    int d = 4, m = 10, y = 1582;
    ASSERT_EQ(1, bFieldsAddDays(d, m, y, 1));
    EXPECT_EQ(15, d);
    ASSERT_EQ(1, bFieldsAddDays(d, m, y, -1));
    EXPECT_EQ(4, d);
    d = 31, m = 12, y = 9999;
    EXPECT_EQ(0, bFieldsAddDays(d, m, y, 1));
    EXPECT_EQ(9999, y);
    // The low 32 bits of this count are all zero, so narrowing it too early would add nothing and
    // wrongly succeed.
    EXPECT_EQ(0, bFieldsAddDays(d, m, y, int64_t{1} << 40));
}
