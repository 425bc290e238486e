// The date-time record, 8 bytes that may stand at any address:
//   byte 0 day (1-31), byte 1 month (1-12), bytes 2-3 year (1-9999),
//   bytes 4-7 milliseconds since midnight (0-86,399,999), little-endian.
// It is also the working form of a date (bytes 0-3) and of a time (4-7).
// All zeros is the empty value. Texts hold `size` characters and a terminator.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace datetime {

constexpr int kDateTimeTextLength = 17;  // "YYYYMMDDHHMMSSLLL"
constexpr int kDateTextLength = 8;       // "YYYYMMDD"
constexpr int kTimeTextLength = 9;       // "HHMMSSLLL"
constexpr uint32_t kErrorInvalidDate = 110;
constexpr uint32_t kErrorInvalidTime = 111;
constexpr uint32_t kErrorInvalidDuration = 112;

int nCompareDateTime(const uint8_t* record, const uint8_t* other);
int bDateFromDateText(uint8_t* record, const char16_t* text);
int bTimeFromTimeText(uint8_t* record, const char16_t* text);

int bSetHour(uint8_t* record, int value);
int bSetMinute(uint8_t* record, int value);
int bSetSecond(uint8_t* record, int value);
int bSetMillisecond(uint8_t* record, int value);
void SetDateTimeFields(uint8_t* record, int year, int month, int day, int hour, int minute, int second,
                       int millisecond);

// A setter given a value out of range leaves the record as it is; a sum of
// years is stored even outside 1-9999 as long as it fits the 16-bit field.
int bDateSetYear(uint8_t* record, int value);
int bDateAddYears(uint8_t* record, int count);
int bDateSetMonth(uint8_t* record, int value);
int bDateAddMonths(uint8_t* record, int count);
int bDateSetDay(uint8_t* record, int value);
int bDateAddDays(uint8_t* record, int64_t count);

int bAddHours(uint8_t* record, int32_t count);
int bAddMinutes(uint8_t* record, int32_t count);
int bAddSeconds(uint8_t* record, int32_t count);
int bAddMilliseconds(uint8_t* record, int64_t count);

uint32_t nDayNumberOf(const uint8_t* record, int32_t* number);
// 0 Sunday to 6 Saturday; -1 for an invalid date.
int nDayOfWeek(const uint8_t* record);
int bIsLastDayOfMonth(const uint8_t* record);
int bDaysBetween(const uint8_t* record, const uint8_t* other, int32_t* count);
uint32_t nDateTimeDifference(const uint8_t* record, const uint8_t* other, int64_t* duration);

void SetDateTimeNow(uint8_t* record);
void ClearDateTime(uint8_t* record);
void SetFromSystemTime(uint8_t* record, const SYSTEMTIME* time);
uint32_t DateTimeToSystemTime(const uint8_t* record, SYSTEMTIME* time);

void DateTimeToText(const uint8_t* record, char16_t* buffer, int size);
uint32_t DateToText(const uint8_t* record, char16_t* buffer, int size);
uint32_t TimeToText(const uint8_t* record, char16_t* buffer, int size);
uint32_t nDateTimeFromText(uint8_t* record, const char16_t* text);
uint32_t nDateFromText(uint8_t* record, const char16_t* text);
uint32_t nTimeFromText(uint8_t* record, const char16_t* text);
int nCompareDateTimeText(const uint8_t* record, const char16_t* text);

// Field access, byte by byte.
int RecordDay(const uint8_t* record);
int RecordMonth(const uint8_t* record);
int RecordYear(const uint8_t* record);
uint32_t RecordTime(const uint8_t* record);
void SetRecordTime(uint8_t* record, uint32_t milliseconds);

}  // namespace datetime
