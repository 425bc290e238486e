/*
 * Edits, converts and compares dates held as digit texts, year first. The setters and adders pass
 * one field operation to ApplyToDateText, which reads the three fields, lets the operation change
 * them and rewrites the text through WriteDate. The conversions read the same positions, and those
 * that produce a text end in WriteDate too. A field cut short reads 0, so whether a date exists is
 * settled only where a day number is asked for or given.
 */
#include "values/datetime/date_text.h"

#include "frame/text/text_copy.h"
#include "platform/system/time.h"
#include "values/datetime/calendar.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/digit_fields.h"

namespace datetime {
namespace {

void WriteDate(char16_t* text, int day, int month, int year, int size) {
    FormatDigitFields(text, size, {{year, 4}, {month, 2}, {day, 2}});
}

// Reads the three fields, runs a field operation and rewrites the text when
// the fields still fit its digits.
template <typename Value>
int ApplyToDateText(char16_t* text, int size, int (*operation)(int&, int&, int&, Value), Value value) {
    int year = nReadDigits(text, 0, 4, 0), month = nReadDigits(text, 4, 2, 0), day = nReadDigits(text, 6, 2, 0);
    int result = operation(day, month, year, value);
    bool fits = day >= 0 && day <= 99 && month >= 0 && month <= 99 && year >= 0 && year <= 9999;
    // A month of 100 or a year of 10000 would need an extra digit and shift what follows, so the
    // text stays untouched.
    if (!fits) return 0;
    // The rewrite also happens when the operation returns 0, so an operation that refuses must
    // leave the fields as they were.
    WriteDate(text, day, month, year, size);
    return result;
}

int CompareLeadingUnits(const char16_t* a, const char16_t* b) {
    int lengthA = frame::TextLength(a), lengthB = frame::TextLength(b);
    // An empty text sorts before a filled one, and two empty texts are equal.
    if (lengthA == 0 || lengthB == 0) return (lengthA != 0) - (lengthB != 0);
    // Only the shared length counts: "202401" equals "20240131", so a partial date matches the
    // dates it begins.
    int count = lengthA < lengthB ? lengthA : lengthB;
    for (int i = 0; i < count; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

}  // namespace

int bDateTextSetYear(char16_t* text, int value, int size) { return ApplyToDateText(text, size, bFieldsSetYear, value); }

int bDateTextAddYears(char16_t* text, int count, int size) { return ApplyToDateText(text, size, bFieldsAddYears, count); }

int bDateTextSetMonth(char16_t* text, int value, int size) { return ApplyToDateText(text, size, bFieldsSetMonth, value); }

int bDateTextAddMonths(char16_t* text, int count, int size) { return ApplyToDateText(text, size, bFieldsAddMonths, count); }

int bDateTextSetDay(char16_t* text, int value, int size) { return ApplyToDateText(text, size, bFieldsSetDay, value); }

int bDateTextAddDays(char16_t* text, int64_t count, int size) { return ApplyToDateText(text, size, bFieldsAddDays, count); }

int bDateTextAddDuration(char16_t* text, int64_t duration, int size) {
    // The division drops part days towards zero: 36 hours add one day, and -1 millisecond adds
    // none.
    return bDateTextAddDays(text, duration / kMillisecondsPerDay, size);
}

int bDateTextSubDuration(char16_t* text, int64_t duration, int size) {
    // Dividing by the negative day length turns the sign without negating the duration, which
    // would overflow for the smallest int64_t.
    return bDateTextAddDays(text, duration / -kMillisecondsPerDay, size);
}

uint32_t nDateTextDayNumber(const char16_t* text, int32_t* number) {
    int valid = bDayNumber(nReadDigits(text, 6, 2, 0), nReadDigits(text, 4, 2, 0), nReadDigits(text, 0, 4, 0), number);
    return valid ? 0 : kErrorInvalidDate;
}

// Copies the digits without a calendar check; the time of day and wDayOfWeek stay 0.
uint32_t DateTextToSystemTime(const char16_t* text, SYSTEMTIME* time) {
    *time = SYSTEMTIME{};
    time->wYear = static_cast<WORD>(nReadDigits(text, 0, 4, 0));
    time->wMonth = static_cast<WORD>(nReadDigits(text, 4, 2, 0));
    time->wDay = static_cast<WORD>(nReadDigits(text, 6, 2, 0));
    return 0;
}

void SystemTimeToDateText(const SYSTEMTIME* time, char16_t* buffer, int size) {
    WriteDate(buffer, time->wDay, time->wMonth, time->wYear, size);
}

void TodayDateText(char16_t* buffer, int size) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    SystemTimeToDateText(&now, buffer, size);
}

void ClearDateText(char16_t* text, int size) {
    if (size >= 0) text[0] = 0;
}

void SetDateText(char16_t* text, const char16_t* source, int size) {
    int count = size < kDateTextLength ? size : kDateTextLength;
    int i = 0;
    for (; i < count && source[i] != 0; ++i) text[i] = source[i];
    // The copy stops at 8 characters or `size`, so the terminator lands at index `size` at most; a
    // negative size writes nothing.
    if (size >= 0) text[i] = 0;
}

uint32_t nDayNumberToDateText(int32_t number, char16_t* buffer, int size) {
    int day, month, year;
    if (!bDateFromDayNumber(number, &day, &month, &year)) return kErrorInvalidDate;
    WriteDate(buffer, day, month, year, size);
    return 0;
}

int nDateTextSignificantLength(const char16_t* text) {
    // A length ending inside the month or day falls back to the last whole field: 5 gives 4, 7
    // gives 6.
    static constexpr int kCut[10] = {0, 1, 2, 3, 4, 4, 6, 6, 8, 8};
    int length = frame::TextLength(text);
    return length >= 10 ? 8 : kCut[length];
}

int nDateTimeTextSignificantLength(const char16_t* text) {
    // From 14 on each character counts, because a partial millisecond field is still usable.
    static constexpr int kCut[18] = {0, 1, 2, 3, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 15, 16, 17};
    int length = frame::TextLength(text);
    return length >= 18 ? 17 : kCut[length];
}

int nCompareDateTexts(const char16_t* a, const char16_t* b) { return CompareLeadingUnits(a, b); }
int nCompareDateTimeTexts(const char16_t* a, const char16_t* b) { return CompareLeadingUnits(a, b); }

}  // namespace datetime
