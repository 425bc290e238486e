// C-style time over the device's clock: seconds since 1970-01-01 00:00 UTC,
// the broken-down calendar record, day numbers from 1800-01-01 (day 1).
#pragma once
#include <cstdint>

namespace frame {

// The C run-time's broken-down time.
struct CalendarRecord {
    int32_t seconds;
    int32_t minutes;
    int32_t hours;
    int32_t dayOfMonth;  // 1-31
    int32_t month;       // 0-11
    int32_t year;        // years since 1900
    int32_t dayOfWeek;   // 0 = Sunday
    int32_t dayOfYear;   // 0-365
    int32_t daylight;    // always 0
};

// Seconds from GetSystemTime, milliseconds dropped; also into `out`.
int64_t nTimeNow(int64_t* out);
// 0 (number 0) for an impossible date.
int32_t bTimeDayNumber(int32_t day, int32_t month, int32_t year, int32_t* number);
// The module's static record, overwritten by each call; null for negative seconds.
// Every fourth year counts as leap, so results differ from 2100 on.
CalendarRecord* pSplitTime(int64_t seconds);
CalendarRecord* pLocalTime(int64_t seconds);
// Local record to UTC seconds, no normalisation.
int64_t nMakeTime(const CalendarRecord& record);
// Local to UTC with direction 0, UTC to local otherwise; no daylight saving.
int64_t nShiftTimeZone(int64_t seconds, int32_t direction);

}  // namespace frame
