/*
 * Checks the conversion between millisecond counts and calendar dates, then the two clocks that
 * the time calls can read. Python's datetime serves as an independent judge of the breakdown,
 * compared as text. The virtual clock is set by a scope object and moves by Sleep or
 * AdvanceVirtualClock, so its tests give exact answers. The real clock is compared only loosely
 * with the host's.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sstream>
#include <string>

#include "platform/system/clock_control.h"
#include "platform/system/device_clock.h"
#include "platform/system/time.h"
#include "tests/support/python_judge.h"

namespace {

using platform::clock_control::VirtualClockScope;
namespace device_clock = platform::device_clock;

std::string Format(const SYSTEMTIME& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %d %02d:%02d:%02d.%03d", t.wYear, t.wMonth, t.wDay, t.wDayOfWeek,
                  t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    return text;
}

// Python's datetime breaks the same millisecond counts down.
std::string PythonBreakdown(const std::vector<uint64_t>& values) {
    std::ostringstream list;
    for (uint64_t v : values) list << v << ",";
    // Python counts Sunday as 7 where SYSTEMTIME has 0, hence the % 7. The integer division by
    // 1000 turns microseconds into milliseconds.
    const std::string script =
        "import datetime\n"
        "for v in [" + list.str() + "]:\n"
        "    t = datetime.datetime(1601, 1, 1) + datetime.timedelta(milliseconds=v)\n"
        "    print('%d-%02d-%02d %d %02d:%02d:%02d.%03d' % (t.year, t.month, t.day, t.isoweekday() % 7,"
        " t.hour, t.minute, t.second, t.microsecond // 1000))\n";
    return RunPythonJudge(script);
}

TEST(DeviceClock, BreakdownMatchesPythonDatetime) {
    std::vector<uint64_t> values = {0, 11644473600000ull, 13390041599999ull, 12622780800000ull, 12591158400000ull};
    // A fixed seed gives the same 200 values on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200; ++i) values.push_back(random() % 265000000000000ull);  // up to Python's year 9999
    std::string ours;
    for (uint64_t v : values) ours += Format(device_clock::ToSystemTime(v)) + "\n";
    EXPECT_EQ(ours, PythonBreakdown(values));
    for (uint64_t v : values) {
        uint64_t back = 0;
        ASSERT_TRUE(device_clock::FromSystemTime(device_clock::ToSystemTime(v), back));
        EXPECT_EQ(back, v);
    }
}

TEST(DeviceClock, RejectsImpossibleDates) {
    // The third field is the weekday and the fourth the day, so the first entry is 29 February
    // 2023. Each entry has one field out of range; 1600 lies before the count's start in 1601.
    const SYSTEMTIME bad[] = {{2023, 2, 0, 29, 0, 0, 0, 0}, {2024, 13, 0, 1, 0, 0, 0, 0}, {2024, 4, 0, 31, 0, 0, 0, 0},
                              {1600, 12, 0, 31, 0, 0, 0, 0}, {2024, 1, 0, 1, 24, 0, 0, 0}, {2024, 1, 0, 1, 0, 0, 0, 1000}};
    uint64_t ms;
    for (const auto& t : bad) EXPECT_FALSE(device_clock::FromSystemTime(t, ms)) << Format(t);
    // A leap day at its last millisecond is accepted. Its weekday is given as 0 though it was a
    // Thursday, so that field is not checked.
    EXPECT_TRUE(device_clock::FromSystemTime({2024, 2, 0, 29, 23, 59, 59, 999}, ms));
}

TEST(VirtualClock, AnswersTheSetTimeAndMovesOnlyWhenAdvanced) {
    VirtualClockScope clock({2024, 2, 0, 28, 23, 59, 59, 500}, -60, 4000);
    SYSTEMTIME utc, local;
    GetSystemTime(&utc);
    EXPECT_EQ(Format(utc), "2024-02-28 3 23:59:59.500");
    GetLocalTime(&local);
    // Local time is UTC minus the bias: a bias of -60 adds an hour and crosses midnight.
    EXPECT_EQ(Format(local), "2024-02-29 4 00:59:59.500");
    EXPECT_EQ(GetTickCount(), 4000u);
    TIME_ZONE_INFORMATION zone;
    EXPECT_EQ(GetTimeZoneInformation(&zone), TIME_ZONE_ID_UNKNOWN);
    EXPECT_EQ(zone.Bias, -60);
    EXPECT_EQ(zone.StandardBias, 0);

    // Sleep moves the virtual clock itself: 59.500 s plus 600 ms rolls over into the leap day at
    // 00:00:00.100.
    Sleep(600);
    GetSystemTime(&utc);
    EXPECT_EQ(Format(utc), "2024-02-29 4 00:00:00.100");
    platform::clock_control::AdvanceVirtualClock(86400000);
    GetSystemTime(&utc);
    EXPECT_EQ(Format(utc), "2024-03-01 5 00:00:00.100");
    EXPECT_EQ(GetTickCount(), 4000u + 600 + 86400000);
}

TEST(VirtualClock, TickCountWrapsAt32Bits) {
    VirtualClockScope clock({2024, 1, 0, 1, 0, 0, 0, 0}, 0, 0xFFFFFFF0u);
    Sleep(0x20);
    // 0xFFFFFFF0 + 0x20 is 0x100000010, of which the low 32 bits are kept.
    EXPECT_EQ(GetTickCount(), 0x10u);
}

TEST(RealClock, FollowsTheHost) {
    platform::clock_control::UseRealClock();
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    const std::time_t now = std::time(nullptr);
    std::tm host{};
    gmtime_r(&now, &host);
    EXPECT_EQ(utc.wYear, host.tm_year + 1900);
    EXPECT_EQ(utc.wDayOfWeek, host.tm_wday);
    const DWORD before = GetTickCount();
    Sleep(20);
    // The unsigned difference stays right even if the count wraps between the readings. 19 leaves
    // a millisecond for rounding.
    EXPECT_GE(GetTickCount() - before, 19u);
}

}  // namespace
