// The calendar: leap years, month lengths and day numbers. Day 1 is
// 1 January 1800. Dates up to 4 October 1582 follow the Julian calendar and
// 15 October 1582 follows them directly, so the count runs on through the
// reform and every day number converts back to the date it came from; the
// ten days between do not exist.
#pragma once
#include <cstdint>

namespace datetime {

constexpr int32_t kMillisecondsPerDay = 86400000;
constexpr int32_t kMillisecondsPerHour = 3600000;
constexpr int32_t kMillisecondsPerMinute = 60000;

int bIsLeapYear(int year);
int nMonthLength(int month, int year);  // 0 for a month outside 1-12
// True for 5 to 14 October 1582, which the reform skipped.
bool IsSkippedByReform(int day, int month, int year);

// Day number of a checked date (any year from 1), without range checks.
int64_t DayNumberOfValidDate(int day, int month, int year);

int bDayNumber(int day, int month, int year, int32_t* number);
int bDateFromDayNumber(int32_t number, int* day, int* month, int* year);
int nClampDay(int day, int month, int year);

// Field operations on a day, month and year held by the caller.
int bFieldsSetYear(int& day, int& month, int& year, int newYear);
int bFieldsAddYears(int& day, int& month, int& year, int count);
int bFieldsSetMonth(int& day, int& month, int& year, int newMonth);
int bFieldsAddMonths(int& day, int& month, int& year, int count);
int bFieldsSetDay(int& day, int& month, int& year, int newDay);
int bFieldsAddDays(int& day, int& month, int& year, int64_t count);

}  // namespace datetime
