#include "frame/platform_helpers/time_functions.h"

#include "platform/system/time.h"

namespace frame {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kYear = 365 * kDay;
constexpr int64_t kLeapYear = 366 * kDay;
constexpr int64_t kFourYears = 3 * kYear + kLeapYear;

constexpr int32_t kLastDay[2][12] = {
    {30, 58, 89, 119, 150, 180, 211, 242, 272, 303, 333, 364},
    {30, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
};
constexpr int32_t kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int32_t kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeap(int32_t year) {
    if (year <= 1582) return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 0001-01-01 (day 1) by the Gregorian rule.
int64_t GregorianDays(int64_t year, int32_t month, int32_t day) {
    int64_t y = year - 1;
    int64_t days = 365 * y + y / 4 - y / 100 + y / 400 + kDaysBefore[month - 1] + day;
    if (month > 2 && IsLeap(int32_t(year))) ++days;
    return days;
}

CalendarRecord gRecord;

}  // namespace

int64_t nTimeNow(int64_t* out) {
    SYSTEMTIME now;
    GetSystemTime(&now);
    int32_t day = 0;
    bTimeDayNumber(now.wDay, now.wMonth, now.wYear, &day);
    int32_t epoch = 0;
    bTimeDayNumber(1, 1, 1970, &epoch);
    int64_t seconds = (int64_t(day) - epoch) * kDay + now.wHour * 3600 + now.wMinute * 60 + now.wSecond;
    if (out) *out = seconds;
    return seconds;
}

int32_t bTimeDayNumber(int32_t day, int32_t month, int32_t year, int32_t* number) {
    *number = 0;
    if (year < 0 || month < 1 || month > 12 || day < 1) return 0;
    int32_t length = kMonthLength[month - 1] + (month == 2 && IsLeap(year));
    if (day > length) return 0;
    if (year >= 1583) {
        *number = int32_t(GregorianDays(year, month, day) - 657071);
        return 1;
    }
    // Julian years: every fourth year leap, counted back from 1583-01-01.
    int32_t first1583 = int32_t(GregorianDays(1583, 1, 1) - 657071);
    int64_t days = 0;
    for (int32_t y = year; y < 1583; ++y) days += IsLeap(y) ? 366 : 365;
    int32_t dayOfYear = kDaysBefore[month - 1] + day + (month > 2 && IsLeap(year));
    *number = int32_t(first1583 - days + dayOfYear - 1);
    return 1;
}

CalendarRecord* pSplitTime(int64_t seconds) {
    if (seconds < 0) return nullptr;
    int64_t blocks = seconds / kFourYears;
    int64_t rest = seconds % kFourYears;
    int32_t year = 70 + int32_t(blocks * 4);
    bool leap = false;
    for (int32_t i = 0; i < 4; ++i) {
        int64_t length = i == 2 ? kLeapYear : kYear;
        if (rest < length) {
            leap = i == 2;
            break;
        }
        rest -= length;
        ++year;
    }
    int32_t dayOfYear = int32_t(rest / kDay);
    int32_t month = 0;
    while (kLastDay[leap][month] < dayOfYear) ++month;
    gRecord.year = year;
    gRecord.month = month;
    gRecord.dayOfYear = dayOfYear;
    gRecord.dayOfMonth = month == 0 ? dayOfYear + 1 : dayOfYear - kLastDay[leap][month - 1];
    gRecord.dayOfWeek = int32_t((seconds / kDay + 4) % 7);
    int64_t inDay = rest % kDay;
    gRecord.hours = int32_t(inDay / 3600);
    gRecord.minutes = int32_t(inDay / 60 % 60);
    gRecord.seconds = int32_t(inDay % 60);
    gRecord.daylight = 0;
    return &gRecord;
}

CalendarRecord* pLocalTime(int64_t seconds) { return pSplitTime(nShiftTimeZone(seconds, 1)); }

int64_t nMakeTime(const CalendarRecord& record) {
    if (record.month < 0 || record.month > 11) return -1;
    int64_t days = GregorianDays(record.year + 1900, record.month + 1, record.dayOfMonth) -
                   GregorianDays(1970, 1, 1);
    int64_t local = days * kDay + record.hours * 3600 + record.minutes * 60 + record.seconds;
    return nShiftTimeZone(local, 0);
}

int64_t nShiftTimeZone(int64_t seconds, int32_t direction) {
    TIME_ZONE_INFORMATION zone{};
    GetTimeZoneInformation(&zone);
    int64_t shift = int64_t(zone.Bias + zone.StandardBias) * 60;
    return direction ? seconds - shift : seconds + shift;
}

}  // namespace frame
