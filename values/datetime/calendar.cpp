/*
 * Converts dates to running day numbers and back across the change from the Julian to the
 * Gregorian calendar, and edits a day, month and year in place. Both directions rest on
 * DayNumberOf: the way back estimates a year, corrects it against that formula, then walks the
 * months. Changes of year or month shorten the day through nClampDay, while adding days goes
 * through the day number and so needs a complete valid date. Functions that can refuse return 0.
 */
#include "values/datetime/calendar.h"

namespace datetime {
namespace {

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kReformYear = 1582;
constexpr int kReformMonth = 10;
constexpr int kLastJulianDay = 4;
constexpr int kFirstGregorianDay = 15;
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

constexpr bool IsJulian(int day, int month, int year) {
    if (year != kReformYear) return year < kReformYear;
    return month < kReformMonth || (month == kReformMonth && day <= kLastJulianDay);
}

// Century years up to the reform are leap years, as in the Julian calendar: 1500 is one, 1700 is
// not, 2000 is.
constexpr bool IsLeap(int year) {
    if (year % 4 != 0) return false;
    return year <= kReformYear || year % 100 != 0 || year % 400 == 0;
}

// Counts the days of the full years before, then those of this year. For 1 January 1800, 656635 +
// 449 + 1 - 17 + 4 - 657071 gives 1. The month indexes a table, so it must be 1 to 12.
constexpr int64_t DayNumberOf(int day, int month, int year) {
    int64_t y = year - 1;
    int64_t days = 365 * y + y / 4 + kDaysBeforeMonth[month - 1] + day;
    if (month > 2 && IsLeap(year)) ++days;
    // The Julian count leaves out the century rule and starts two days later.
    if (IsJulian(day, month, year)) return days - 657073;
    return days - y / 100 + y / 400 - 657071;
}

constexpr int64_t kReformDayNumber = DayNumberOf(kFirstGregorianDay, kReformMonth, kReformYear);
constexpr int64_t kFirstDayNumber = DayNumberOf(1, 1, kMinYear);
constexpr int64_t kLastDayNumber = DayNumberOf(31, 12, kMaxYear);
static_assert(DayNumberOf(1, 1, 1800) == 1);
static_assert(DayNumberOf(kLastJulianDay, kReformMonth, kReformYear) == kReformDayNumber - 1);

// nMonthLength gives October 1582 its usual 31 days, so the skipped days need their own test.
bool IsValidDate(int day, int month, int year) {
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < kMinYear || year > kMaxYear) return false;
    return day <= nMonthLength(month, year) && !IsSkippedByReform(day, month, year);
}

}  // namespace

int bIsLeapYear(int year) { return IsLeap(year); }

int nMonthLength(int month, int year) {
    if (month < 1 || month > 12) return 0;
    return month == 2 && bIsLeapYear(year) ? 29 : kMonthLengths[month - 1];
}

bool IsSkippedByReform(int day, int month, int year) {
    return year == kReformYear && month == kReformMonth && day > kLastJulianDay && day < kFirstGregorianDay;
}

int64_t DayNumberOfValidDate(int day, int month, int year) { return DayNumberOf(day, month, year); }

int bDayNumber(int day, int month, int year, int32_t* number) {
    if (!IsValidDate(day, month, year)) return 0;
    *number = static_cast<int32_t>(DayNumberOf(day, month, year));
    return 1;
}

int bDateFromDayNumber(int32_t number, int* day, int* month, int* year) {
    if (number < kFirstDayNumber || number > kLastDayNumber) return 0;
    // 146097 days in 400 years: the estimate is at most one year off.
    int y = static_cast<int>((int64_t{number} + 657071) * 400 / 146097) + 1;
    // Keeps the estimate inside the calendar before the two loops settle the year.
    if (y > kMaxYear) y = kMaxYear;
    while (y > kMinYear && DayNumberOf(1, 1, y) > number) --y;
    while (y < kMaxYear && DayNumberOf(1, 1, y + 1) <= number) ++y;
    int64_t dayOfYear = number - DayNumberOf(1, 1, y);
    // The ten skipped days are added back so that the month lengths fit. 15 October 1582 is 277
    // days after 1 January; with 10 more, taking off the 273 days to September leaves 14, hence
    // day 15.
    if (y == kReformYear && number >= kReformDayNumber) dayOfYear += kFirstGregorianDay - kLastJulianDay - 1;
    int m = 1;
    while (dayOfYear >= nMonthLength(m, y)) dayOfYear -= nMonthLength(m++, y);
    *day = static_cast<int>(dayOfYear) + 1;
    *month = m;
    *year = y;
    return 1;
}

// A zero field counts as not set, and the day is then left as it is. With all three set, 31 in
// April becomes 30.
int nClampDay(int day, int month, int year) {
    if (day == 0 || month == 0 || year == 0 || month < 1 || month > 12) return day;
    int length = nMonthLength(month, year);
    return day > length ? length : day;
}

int bFieldsSetYear(int& day, int& month, int& year, int newYear) {
    if (newYear < kMinYear || newYear > kMaxYear) return 0;
    year = newYear;
    day = nClampDay(day, month, year);
    return 1;
}

int bFieldsAddYears(int& day, int& month, int& year, int count) {
    if (year < kMinYear || year > kMaxYear) return 0;
    // The sum is kept even outside the calendar's years: 9999 + 1 is 10000.
    year += count;
    day = nClampDay(day, month, year);
    return 1;
}

int bFieldsSetMonth(int& day, int& month, int& year, int newMonth) {
    if (newMonth < 1 || newMonth > 12) return 0;
    month = newMonth;
    day = nClampDay(day, month, year);
    return 1;
}

int bFieldsAddMonths(int& day, int& month, int& year, int count) {
    if (month < 1 || month > 12) return 0;
    // Division truncates toward zero, so the remainder keeps the sign of count and m may leave 1
    // to 12 on either side. January 2024 minus 14 months gives years -1 and m -1, corrected to -2
    // and 11: November 2022.
    int years = count / 12;
    int m = month + (count - 12 * years);
    if (m < 1) {
        --years;
        m += 12;
    } else if (m > 12) {
        ++years;
        m -= 12;
    }
    // The new month is stored first because bFieldsAddYears clamps the day against it: 31 January
    // plus one month ends on the last day of February.
    month = m;
    int result = bFieldsAddYears(day, month, year, years);
    day = nClampDay(day, month, year);
    return result;
}

int bFieldsSetDay(int& day, int& month, int& year, int newDay) {
    if (newDay < 1 || newDay > 31) return 0;
    day = nClampDay(newDay, month, year);
    return 1;
}

int bFieldsAddDays(int& day, int& month, int& year, int64_t count) {
    int32_t number;
    if (!bDayNumber(day, month, year, &number)) return 0;
    // The sum is made in 64 bits and checked against the calendar's ends before it is narrowed.
    // One day after 4 October 1582 is the 15th.
    int64_t target = number + count;
    if (target < kFirstDayNumber || target > kLastDayNumber) return 0;
    return bDateFromDayNumber(static_cast<int32_t>(target), &day, &month, &year);
}

}  // namespace datetime
