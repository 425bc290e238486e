#include <gtest/gtest.h>

#include <string>

#include "platform/system/clock_control.h"
#include "values/datetime/date_text.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/time_text.h"

using namespace datetime;

namespace {

struct Record {
    uint8_t bytes[8] = {};
    Record() = default;
    Record(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
        SetDateTimeFields(bytes, year, month, day, hour, minute, second, ms);
    }
    std::u16string Text() const {
        char16_t text[kDateTimeTextLength + 1];
        DateTimeToText(bytes, text, kDateTimeTextLength);
        return text;
    }
};

TEST(DateTimeRecord, LayoutIsLittleEndianByteByByte) {
    // Placed at an odd address inside a packed buffer.
    uint8_t packed[9] = {};
    SetDateTimeFields(packed + 1, 2007, 3, 15, 1, 2, 3, 4);
    const uint8_t expected[8] = {15, 3, 0xD7, 0x07, 0xFC, 0xCE, 0x38, 0x00};  // 3,723,004 ms
    EXPECT_EQ(0, memcmp(packed + 1, expected, 8));
    EXPECT_EQ(u"20070315010203004", Record(2007, 3, 15, 1, 2, 3, 4).Text());
}

TEST(DateTimeRecord, CompareOrdersByDateThenTime) {
    EXPECT_EQ(-1, nCompareDateTime(Record(2007, 12, 31).bytes, Record(2008, 1, 1).bytes));
    EXPECT_EQ(1, nCompareDateTime(Record(2007, 2, 1).bytes, Record(2007, 1, 31).bytes));
    EXPECT_EQ(-1, nCompareDateTime(Record(2007, 1, 1, 0, 0, 0, 1).bytes, Record(2007, 1, 1, 0, 0, 0, 2).bytes));
    EXPECT_EQ(0, nCompareDateTime(Record(2007, 1, 1, 5).bytes, Record(2007, 1, 1, 5).bytes));
}

TEST(DateTimeRecord, AddingMillisecondsCarriesIntoTheDate) {
    Record r(2008, 1, 1);
    EXPECT_EQ(1, bAddMilliseconds(r.bytes, -1));
    EXPECT_EQ(u"20071231235959999", r.Text());
    EXPECT_EQ(1, bAddHours(r.bytes, 24 * 60 + 1));
    EXPECT_EQ(u"20080301005959999", r.Text());
    EXPECT_EQ(1, bAddMinutes(r.bytes, -61));
    EXPECT_EQ(u"20080229235859999", r.Text());
    EXPECT_EQ(1, bAddSeconds(r.bytes, 1));
    EXPECT_EQ(u"20080229235900999", r.Text());
}

TEST(DateTimeRecord, YearTwelveMonthsAfter9999IsStoredButUnusable) {
    Record r(9999, 6, 1);
    EXPECT_EQ(1, bDateAddMonths(r.bytes, 12));
    EXPECT_EQ(10000, RecordYear(r.bytes));
    int32_t n;
    EXPECT_EQ(kErrorInvalidDate, nDayNumberOf(r.bytes, &n));
    EXPECT_EQ(0, bDateAddYears(r.bytes, 1));
}

TEST(DateTimeRecord, SettersGivenValuesOutOfRangeKeepTheRecord) {
    Record r(2007, 3, 15, 10, 20, 30, 400);
    const std::u16string before = r.Text();
    EXPECT_EQ(0, bDateSetYear(r.bytes, 70000));  // not its low 16 bits, 4464
    EXPECT_EQ(0, bDateSetYear(r.bytes, 0));
    EXPECT_EQ(0, bDateSetMonth(r.bytes, 257));
    EXPECT_EQ(0, bDateSetDay(r.bytes, 32));
    EXPECT_EQ(0, bSetHour(r.bytes, 24));
    EXPECT_EQ(0, bSetMinute(r.bytes, 60));
    EXPECT_EQ(0, bSetSecond(r.bytes, -1));
    EXPECT_EQ(0, bSetMillisecond(r.bytes, 1000));
    EXPECT_EQ(before, r.Text());
    Record far(2007, 1, 1);
    EXPECT_EQ(0, bDateAddYears(far.bytes, 70000));
    EXPECT_EQ(2007, RecordYear(far.bytes));

    EXPECT_EQ(1, bSetMinute(r.bytes, 59));
    EXPECT_EQ(u"20070315105930400", r.Text());
    EXPECT_EQ(1, bDateSetMonth(r.bytes, 2));
    EXPECT_EQ(1, bDateSetDay(r.bytes, 31));
    EXPECT_EQ(u"20070228105930400", r.Text());
}

TEST(DateTimeRecord, WeekdaysDifferencesAndMonthEnds) {
    EXPECT_EQ(3, nDayOfWeek(Record(1800, 1, 1).bytes));
    EXPECT_EQ(-1, nDayOfWeek(Record().bytes));
    EXPECT_EQ(1, bIsLastDayOfMonth(Record(2008, 2, 29).bytes));
    EXPECT_EQ(0, bIsLastDayOfMonth(Record(2007, 2, 27).bytes));
    int32_t days;
    EXPECT_EQ(1, bDaysBetween(Record(2008, 3, 1).bytes, Record(2008, 2, 1).bytes, &days));
    EXPECT_EQ(29, days);
    EXPECT_EQ(0, bDaysBetween(Record(2008, 3, 1).bytes, Record().bytes, &days));
    int64_t duration;
    EXPECT_EQ(0u, nDateTimeDifference(Record(2007, 1, 2, 1).bytes, Record(2007, 1, 1, 2).bytes, &duration));
    EXPECT_EQ(23 * 3600000, duration);
    EXPECT_EQ(kErrorInvalidDate, nDateTimeDifference(Record(2007, 2, 30).bytes, Record(2007, 1, 1).bytes, &duration));
}

TEST(DateTimeRecord, TextsAndSystemTimes) {
    Record r;
    nDateTimeFromText(r.bytes, u"200703151020304");  // short milliseconds field
    EXPECT_EQ(u"20070315102030400", r.Text());
    nDateTimeFromText(r.bytes, u"20070316");
    EXPECT_EQ(u"20070316000000000", r.Text());
    char16_t cut[6];
    DateTimeToText(r.bytes, cut, 5);
    EXPECT_EQ(std::u16string(u"20070"), cut);
    EXPECT_EQ(0, nCompareDateTimeText(r.bytes, u"2007"));
    EXPECT_EQ(1, nCompareDateTimeText(r.bytes, u"200703150"));

    SYSTEMTIME st{};
    DateTimeToSystemTime(Record(2007, 3, 15, 10, 20, 30, 400).bytes, &st);
    EXPECT_EQ(2007, st.wYear);
    EXPECT_EQ(400, st.wMilliseconds);
    const SYSTEMTIME now{2026, 12, 4, 31, 23, 59, 58, 7};
    platform::clock_control::VirtualClockScope clock(now);
    SetDateTimeNow(r.bytes);
    EXPECT_EQ(u"20261231235958007", r.Text());
    char16_t today[9], time[10];
    TodayDateText(today, 8);
    NowTimeText(time, 9);
    EXPECT_EQ(std::u16string(u"20261231"), today);
    EXPECT_EQ(std::u16string(u"235958007"), time);
}

}  // namespace
