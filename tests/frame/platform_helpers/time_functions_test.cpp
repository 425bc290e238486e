/*
 * Checks rounding division, day numbers, calendar splitting and clock reading in two ways: against
 * fixed rows, and against a Python program that works out the same values itself. The randomised
 * tests write one line of text per sample, with the inputs first and the result last or beside
 * them, and hand the whole batch to Judge, where status 0 means full agreement. Their generators
 * have fixed seeds, so a failing sample comes back on the next run. Tests that split or read time
 * first set up a virtual clock, which has to stay in scope while the time functions run.
 */
#include "frame/platform_helpers/time_functions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frame/platform_helpers/mul_div.h"
#include "platform/system/clock_control.h"
#include "tests/support/python_judge.h"

namespace {

// Runs a Python judge on the lines in `data` (its standard input); it exits
// non-zero on the first line that disagrees.
int Judge(const std::string& program, const std::string& data) {
    return judge::RunPython(program, {}, data).status;
}

// Halves round away from zero: 7*1/2 is 3.5 and gives 4, and -7*1/2 gives -4. A zero divisor gives
// -1, and so does a result too large for 32 bits, such as 0x40000000*4, which is 2 to the power
// 32. As -1 is also an ordinary quotient, a caller can't tell failure from the value alone.
TEST(MulDivRound, EdgeCases) {
    const struct {
        int32_t a, b, c, result;
    } cases[] = {{7, 1, 2, 4}, {-7, 1, 2, -4}, {5, 3, 0, -1}, {0x40000000, 4, 1, -1}, {7, -1, 2, -4},
                 {-7, -1, -2, -4}, {1, 1, 3, 0}, {2, 1, 3, 1}, {2147483647, 1, 1, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(frame::nMulDivRound(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST(MulDivRound, AgreesWithPythonFractions) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> any(-2000000000, 2000000000), small(-100000, 100000);
    std::string data;
    for (int i = 0; i < 3000; ++i) {
        // Odd rounds take a from the wide range, so a*b can reach about 2e14 and needs a 64-bit
        // product. Dividing c by 7 truncates draws from -6 to 6 to zero, which lets the zero
        // divisor turn up among the samples.
        int32_t a = i % 2 ? any(random) : small(random), b = small(random), c = small(random) / 7;
        data += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
                std::to_string(frame::nMulDivRound(a, b, c)) + "\n";
    }
    // Fraction keeps the quotient exact, so the half test has no floating-point error. The
    // magnitude is rounded first and the sign put back afterwards, which rounds halves away from
    // zero. The limit is on the magnitude, so -2147483648 counts as overflow too.
    const char* program =
        "import sys\n"
        "from fractions import Fraction\n"
        "for line in sys.stdin:\n"
        "    a, b, c, got = map(int, line.split())\n"
        "    if c == 0:\n"
        "        want = -1\n"
        "    else:\n"
        "        q = Fraction(a * b, c)\n"
        "        m = abs(q)\n"
        "        r = int(m) + (1 if m - int(m) >= Fraction(1, 2) else 0)\n"
        "        want = r if q >= 0 else -r\n"
        "        if abs(want) > 2147483647: want = -1\n"
        "    assert got == want, line\n";
    EXPECT_EQ(Judge(program, data), 0);
}

// Day 1 is 1 January 1800. The rows cover the century rule (1900 has no 29 February, 2000 has
// one), month 13, day 0 and a negative year.
TEST(TimeDayNumber, EdgeCasesAndPythonOrdinals) {
    const struct {
        int32_t day, month, year, valid, number;
    } cases[] = {{1, 1, 1800, 1, 1}, {1, 1, 1970, 1, 62092}, {29, 2, 1900, 0, 0}, {29, 2, 2000, 1, 73108},
                 {31, 12, 12000, 1, 0}, {1, 13, 2000, 0, 0}, {0, 1, 2000, 0, 0}, {1, 1, -1, 0, 0}};
    for (const auto& c : cases) {
        // Starting from -5 proves that a rejected date overwrites the output with 0 and doesn't
        // leave it alone.
        int32_t number = -5;
        EXPECT_EQ(frame::bTimeDayNumber(c.day, c.month, c.year, &number), c.valid) << c.year;
        // For year 12000 just the return value is checked; the 0 in its row is not compared.
        if (c.year < 10000 || !c.valid) {
            EXPECT_EQ(number, c.number) << c.day << "/" << c.month << "/" << c.year;
        }
    }
    std::mt19937 random(11);
    std::string data;
    for (int i = 0; i < 2000; ++i) {
        // Years run from 1583 to 9998, which stays within what Python's date accepts, and days
        // stop at 28 so that each drawn date exists in its month. Years before 1800 give numbers
        // of zero or below.
        int32_t year = 1583 + int32_t(random() % (9999 - 1583)), month = 1 + int32_t(random() % 12),
                day = 1 + int32_t(random() % 28);
        int32_t number = 0;
        frame::bTimeDayNumber(day, month, year, &number);
        data += std::to_string(year) + " " + std::to_string(month) + " " + std::to_string(day) + " " +
                std::to_string(number) + "\n";
    }
    // Python gives 1 January 1800 the ordinal 657072, so subtracting 657071 makes it day 1.
    const char* program =
        "import sys, datetime\n"
        "for line in sys.stdin:\n"
        "    y, m, d, got = map(int, line.split())\n"
        "    assert got == datetime.date(y, m, d).toordinal() - 657071, line\n";
    EXPECT_EQ(Judge(program, data), 0);
}

TEST(SplitTime, FixedPointsAndPythonGmtime) {
    // The third SYSTEMTIME member is the day of the week, so this sets 1 January 2026 with a bias
    // of 0 minutes.
    platform::clock_control::VirtualClockScope clock(SYSTEMTIME{2026, 1, 0, 1, 0, 0, 0, 0}, 0);
    // Years count from 1900, months and days of the year from 0, and weekdays from Sunday as 0, so
    // the epoch, a Thursday, has dayOfWeek 4.
    frame::CalendarRecord* epoch = frame::pSplitTime(0);
    ASSERT_NE(epoch, nullptr);
    EXPECT_EQ(epoch->year, 70);
    EXPECT_EQ(epoch->month, 0);
    EXPECT_EQ(epoch->dayOfMonth, 1);
    EXPECT_EQ(epoch->dayOfWeek, 4);
    EXPECT_EQ(epoch->dayOfYear, 0);
    // 68169600 is 789 days of 86400 seconds: 730 for 1970 and 1971, 31 for January 1972 and 28
    // more, which lands on 29 February.
    frame::CalendarRecord* leap = frame::pSplitTime(68169600);
    EXPECT_EQ(leap->year, 72);
    EXPECT_EQ(leap->month, 1);
    EXPECT_EQ(leap->dayOfMonth, 29);
    EXPECT_EQ(frame::pSplitTime(-1), nullptr);

    std::mt19937_64 random(3);
    std::string data;
    for (int i = 0; i < 3000; ++i) {
        int64_t seconds = int64_t(random() % 4102444800ull);  // 1970 to 2099
        // The record is copied out at once, so later calls can't change the values being compared.
        frame::CalendarRecord r = *frame::pSplitTime(seconds);
        data += std::to_string(seconds) + " " + std::to_string(r.year + 1900) + " " + std::to_string(r.month + 1) + " " +
                std::to_string(r.dayOfMonth) + " " + std::to_string(r.hours) + " " + std::to_string(r.minutes) + " " +
                std::to_string(r.seconds) + " " + std::to_string(r.dayOfWeek) + " " + std::to_string(r.dayOfYear) + "\n";
        EXPECT_EQ(frame::nMakeTime(r), seconds);
    }
    // Python counts weekdays from Monday as 0 and days of the year from 1. Adding 1 modulo 7 turns
    // its Sunday, 6, into 0, and subtracting 1 makes 1 January day 0.
    const char* program =
        "import sys, time\n"
        "for line in sys.stdin:\n"
        "    s, y, mo, d, h, mi, se, wd, yd = map(int, line.split())\n"
        "    t = time.gmtime(s)\n"
        "    want = (t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, (t.tm_wday + 1) % 7, t.tm_yday - 1)\n"
        "    assert (y, mo, d, h, mi, se, wd, yd) == want, line\n";
    EXPECT_EQ(Judge(program, data), 0);
}

TEST(TimeNow, ReadsTheDeviceClock) {
    // 9 September 2001, 01:46:40 UTC is exactly 1000000000 seconds after the epoch. The 999
    // milliseconds show that the fraction is dropped, not rounded up.
    SYSTEMTIME utc{};
    utc.wYear = 2001;
    utc.wMonth = 9;
    utc.wDay = 9;
    utc.wHour = 1;
    utc.wMinute = 46;
    utc.wSecond = 40;
    utc.wMilliseconds = 999;
    platform::clock_control::VirtualClockScope clock(utc, 60);
    int64_t out = 0;
    EXPECT_EQ(frame::nTimeNow(&out), 1000000000);
    EXPECT_EQ(out, 1000000000);
    // Local time one hour behind UTC (bias 60 minutes).
    EXPECT_EQ(frame::pLocalTime(1000000000)->hours, 0);
    // The shift is the bias in seconds: 60 minutes times 60.
    EXPECT_EQ(frame::nShiftTimeZone(0, 0), 3600);
}

}  // namespace
