/*
 * Works on the packed 8-byte date-time record. Date changes go through ApplyToDate, which unpacks
 * day, month and year, runs a field operation and packs them again; time changes split the
 * millisecond count into units and join it back. Adding hours, minutes or seconds comes down to
 * bAddMilliseconds, which carries whole days into the date. The text readers and SetDateTimeFields
 * store what they are given without a calendar check, so an impossible date shows up only when a
 * day number is asked for. Functions returning uint32_t error codes use 0 for success, while the b
 * functions use 0 for failure.
 */
#include "values/datetime/date_time_record.h"

#include "platform/system/time.h"
#include "values/datetime/calendar.h"
#include "values/datetime/date_text.h"
#include "frame/support/little_endian.h"
#include "frame/text/text_copy.h"
#include "values/datetime/digit_fields.h"

namespace datetime {
namespace {

// Day, month and year as one number that orders by year, month and day.
uint32_t DatePart(const uint8_t* record) { return frame::ReadLe32(record); }

// Narrows without checking, so callers must pass values that fit. With the year in the upper
// bytes, 31 January 2024 reads back as 0x07E8011F, which is what lets DatePart compare dates as
// plain numbers.
void StoreDate(uint8_t* record, int day, int month, int year) {
    record[0] = static_cast<uint8_t>(day);
    record[1] = static_cast<uint8_t>(month);
    frame::WriteLe16(record + 2, static_cast<uint16_t>(year));
}

// Runs a field operation on the date part and stores the fields back when
// they fit the record; a result that does not fit is refused.
template <typename Value>
int ApplyToDate(uint8_t* record, int (*operation)(int&, int&, int&, Value), Value value) {
    int day = RecordDay(record), month = RecordMonth(record), year = RecordYear(record);
    int result = operation(day, month, year, value);
    // The limits are those of the bytes, not of the calendar; without them the casts in StoreDate
    // would wrap a large year into a wrong one.
    bool fits = day >= 0 && day <= 0xFF && month >= 0 && month <= 0xFF && year >= 0 && year <= 0xFFFF;
    if (!fits) return 0;
    // Runs even when the result is 0, so a refusing operation must not have altered the fields.
    // The time bytes are not touched.
    StoreDate(record, day, month, year);
    return result;
}

struct TimeFields {
    int hour, minute, second, millisecond;
};

// For example 45296789 gives 12, 34, 56 and 789. The hour is not reduced, so a count of a day or
// more yields 24 or higher.
TimeFields SplitTime(uint32_t time) {
    return {static_cast<int>(time / kMillisecondsPerHour), static_cast<int>(time / kMillisecondsPerMinute % 60),
            static_cast<int>(time / 1000 % 60), static_cast<int>(time % 1000)};
}

// The units are not range checked: minute 60 simply carries into the next hour.
uint32_t JoinTime(const TimeFields& t) {
    return ((static_cast<uint32_t>(t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

// The member pointer picks the unit to replace; the other three are taken from the stored time and
// survive.
int SetTimeUnit(uint8_t* record, int value, int limit, int TimeFields::*unit) {
    if (value < 0 || value > limit) return 0;
    TimeFields fields = SplitTime(RecordTime(record));
    fields.*unit = value;
    SetRecordTime(record, JoinTime(fields));
    return 1;
}

}  // namespace

int RecordDay(const uint8_t* record) { return record[0]; }
int RecordMonth(const uint8_t* record) { return record[1]; }
int RecordYear(const uint8_t* record) { return frame::ReadLe16(record + 2); }

uint32_t RecordTime(const uint8_t* record) { return frame::ReadLe32(record + 4); }

void SetRecordTime(uint8_t* record, uint32_t milliseconds) {
    frame::WriteLe32(record + 4, milliseconds);
}

int nCompareDateTime(const uint8_t* record, const uint8_t* other) {
    uint32_t a = DatePart(record), b = DatePart(other);
    // The time decides only between equal dates.
    if (a == b) {
        a = RecordTime(record);
        b = RecordTime(other);
    }
    return a < b ? -1 : a > b ? 1 : 0;
}

// Fills bytes 0-3 only and keeps the time. The result is 1 even for digits such as "20240230",
// which are stored as they stand.
int bDateFromDateText(uint8_t* record, const char16_t* text) {
    StoreDate(record, nReadDigits(text, 6, 2, 0), nReadDigits(text, 4, 2, 0), nReadDigits(text, 0, 4, 0));
    return 1;
}

int bTimeFromTimeText(uint8_t* record, const char16_t* text) {
    // Only the milliseconds accept a short field: "1234565" ends in 500 ms, while in "12345" the
    // lone seconds digit reads as 0.
    SetRecordTime(record, JoinTime({nReadDigits(text, 0, 2, 0), nReadDigits(text, 2, 2, 0), nReadDigits(text, 4, 2, 0),
                                    nReadDigits(text, 6, 3, 1)}));
    return 1;
}

int bSetHour(uint8_t* record, int value) { return SetTimeUnit(record, value, 23, &TimeFields::hour); }
int bSetMinute(uint8_t* record, int value) { return SetTimeUnit(record, value, 59, &TimeFields::minute); }
int bSetSecond(uint8_t* record, int value) { return SetTimeUnit(record, value, 59, &TimeFields::second); }
int bSetMillisecond(uint8_t* record, int value) { return SetTimeUnit(record, value, 999, &TimeFields::millisecond); }

// Takes the year first, whereas StoreDate takes the day first; mind the order when changing either
// call.
void SetDateTimeFields(uint8_t* record, int year, int month, int day, int hour, int minute, int second,
                       int millisecond) {
    StoreDate(record, day, month, year);
    SetRecordTime(record, JoinTime({hour, minute, second, millisecond}));
}

int bDateSetYear(uint8_t* record, int value) { return ApplyToDate(record, bFieldsSetYear, value); }

int bDateAddYears(uint8_t* record, int count) { return ApplyToDate(record, bFieldsAddYears, count); }

int bDateSetMonth(uint8_t* record, int value) { return ApplyToDate(record, bFieldsSetMonth, value); }

int bDateAddMonths(uint8_t* record, int count) { return ApplyToDate(record, bFieldsAddMonths, count); }

int bDateSetDay(uint8_t* record, int value) { return ApplyToDate(record, bFieldsSetDay, value); }

int bDateAddDays(uint8_t* record, int64_t count) { return ApplyToDate(record, bFieldsAddDays, count); }

// Widened before multiplying, since 597 hours in milliseconds already overflow 32 bits.
int bAddHours(uint8_t* record, int32_t count) { return bAddMilliseconds(record, int64_t{count} * kMillisecondsPerHour); }
int bAddMinutes(uint8_t* record, int32_t count) {
    return bAddMilliseconds(record, int64_t{count} * kMillisecondsPerMinute);
}
int bAddSeconds(uint8_t* record, int32_t count) { return bAddMilliseconds(record, int64_t{count} * 1000); }

int bAddMilliseconds(uint8_t* record, int64_t count) {
    // The remainder keeps the sign of `count` and is shorter than a day, so with a stored time
    // inside the day the sum misses the range by less than one day and a single correction is
    // enough.
    int64_t time = int64_t{RecordTime(record)} + count % kMillisecondsPerDay;
    int64_t days = count / kMillisecondsPerDay;
    if (time < 0) {
        // Borrows a day: 00:00:01 minus 2000 ms gives -1000, which becomes 86399000 on the
        // previous day.
        time += kMillisecondsPerDay;
        --days;
    } else if (time >= kMillisecondsPerDay) {
        time -= kMillisecondsPerDay;
        ++days;
    }
    SetRecordTime(record, static_cast<uint32_t>(time));
    return bDateAddDays(record, days);
}

uint32_t nDayNumberOf(const uint8_t* record, int32_t* number) {
    return bDayNumber(RecordDay(record), RecordMonth(record), RecordYear(record), number) ? 0 : kErrorInvalidDate;
}

int nDayOfWeek(const uint8_t* record) {
    int32_t number;
    if (nDayNumberOf(record, &number) != 0) return -1;
    // The sum is taken in 64 bits so that a large day number cannot overflow. The offset leaves
    // remainder 2, so day number 0 is a Tuesday.
    int weekday = static_cast<int>((int64_t{number} + 657071) % 7);
    // In C++ the remainder of a negative number is negative or zero, so it is moved up into 0-6.
    return weekday < 0 ? weekday + 7 : weekday;
}

int bIsLastDayOfMonth(const uint8_t* record) {
    int month = RecordMonth(record);
    // The month is tested first so that nMonthLength is asked only about 1 to 12; an empty record
    // gives 0.
    return month >= 1 && month <= 12 && RecordDay(record) == nMonthLength(month, RecordYear(record));
}

int bDaysBetween(const uint8_t* record, const uint8_t* other, int32_t* count) {
    // The second lookup is skipped when the first fails, so both start at 0 to keep the
    // subtraction defined. The count is record minus other and means something only when 1 is
    // returned.
    int32_t first = 0, second = 0;
    int valid = nDayNumberOf(record, &first) == 0 && nDayNumberOf(other, &second) == 0;
    *count = first - second;
    return valid;
}

// Signed milliseconds, positive when `record` is the later one; `duration` is left alone when
// either date is invalid.
uint32_t nDateTimeDifference(const uint8_t* record, const uint8_t* other, int64_t* duration) {
    int32_t first, second;
    if (nDayNumberOf(record, &first) != 0 || nDayNumberOf(other, &second) != 0) return kErrorInvalidDate;
    *duration = (int64_t{first} * kMillisecondsPerDay + RecordTime(record)) -
                (int64_t{second} * kMillisecondsPerDay + RecordTime(other));
    return 0;
}

void SetDateTimeNow(uint8_t* record) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    SetFromSystemTime(record, &now);
}

void ClearDateTime(uint8_t* record) {
    for (int i = 0; i < 8; ++i) record[i] = 0;
}

// Each part goes through its checked setter, so a time unit out of range keeps the value the
// record had before.
void SetFromSystemTime(uint8_t* record, const SYSTEMTIME* time) {
    bDateSetYear(record, time->wYear);
    bDateSetMonth(record, time->wMonth);
    bDateSetDay(record, time->wDay);
    bSetHour(record, time->wHour);
    bSetMinute(record, time->wMinute);
    bSetSecond(record, time->wSecond);
    bSetMillisecond(record, time->wMilliseconds);
}

uint32_t DateTimeToSystemTime(const uint8_t* record, SYSTEMTIME* time) {
    TimeFields t = SplitTime(RecordTime(record));
    time->wYear = static_cast<WORD>(RecordYear(record));
    time->wMonth = static_cast<WORD>(RecordMonth(record));
    time->wDay = static_cast<WORD>(RecordDay(record));
    time->wHour = static_cast<WORD>(t.hour);
    time->wMinute = static_cast<WORD>(t.minute);
    time->wSecond = static_cast<WORD>(t.second);
    time->wMilliseconds = static_cast<WORD>(t.millisecond);
    return 0;
}

// `size` excludes the terminator, so the buffer needs one unit more. A smaller size cuts from the
// right: 14 drops the milliseconds, 8 leaves the date.
void DateTimeToText(const uint8_t* record, char16_t* buffer, int size) {
    TimeFields t = SplitTime(RecordTime(record));
    FormatDigitFields(buffer, size,
                      {{RecordYear(record), 4}, {RecordMonth(record), 2}, {RecordDay(record), 2}, {t.hour, 2},
                       {t.minute, 2}, {t.second, 2}, {t.millisecond, 3}});
}

uint32_t DateToText(const uint8_t* record, char16_t* buffer, int size) {
    FormatDigitFields(buffer, size, {{RecordYear(record), 4}, {RecordMonth(record), 2}, {RecordDay(record), 2}});
    return 0;
}

uint32_t TimeToText(const uint8_t* record, char16_t* buffer, int size) {
    TimeFields t = SplitTime(RecordTime(record));
    FormatDigitFields(buffer, size, {{t.hour, 2}, {t.minute, 2}, {t.second, 2}, {t.millisecond, 3}});
    return 0;
}

uint32_t nDateTimeFromText(uint8_t* record, const char16_t* text) {
    // Cleared first so that a text with only a date means midnight instead of keeping the old
    // time.
    SetRecordTime(record, 0);
    bDateFromDateText(record, text);
    // One character past the date is enough to read a time: "2024013112" gives 12:00.
    if (frame::TextLength(text) >= kDateTextLength + 1) bTimeFromTimeText(record, text + kDateTextLength);
    return 0;
}

// The readers do not fail.
uint32_t nDateFromText(uint8_t* record, const char16_t* text) {
    bDateFromDateText(record, text);
    return 0;
}

uint32_t nTimeFromText(uint8_t* record, const char16_t* text) {
    bTimeFromTimeText(record, text);
    return 0;
}

int nCompareDateTimeText(const uint8_t* record, const char16_t* text) {
    char16_t own[kDateTimeTextLength + 1];
    DateTimeToText(record, own, kDateTimeTextLength);
    // The comparison covers only the shared length, so "202401" equals every record in January
    // 2024, and an empty text sorts before the record.
    return nCompareDateTimeTexts(own, text);
}

}  // namespace datetime
