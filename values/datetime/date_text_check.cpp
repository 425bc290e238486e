/*
 * Validates date and time digit texts and turns them into day numbers and hundredths of a second.
 * The yes/no checks and the conversions share bCheckDateText and bCheckTimeText, so a text that
 * passes a check also has readable fields. Combined texts are first split into a date of 8
 * characters and a time of up to 8, then go through the same two paths. Differences are second
 * minus first.
 */
#include "values/datetime/date_text_check.h"

#include "frame/text/text_copy.h"
#include "platform/text/number_text.h"
#include "values/datetime/calendar.h"
#include "values/datetime/digit_fields.h"

namespace datetime {
namespace {

constexpr int32_t kHundredthsPerDay = 8640000;

// Does no checking itself, so both characters must already be known to be digits.
int TwoDigits(const char16_t* text, int position) { return (text[position] - u'0') * 10 + (text[position + 1] - u'0'); }

}  // namespace

int bIsDigitChar(char16_t c, int minus) { return (c >= u'0' && c <= u'9') || (minus && c == u'-'); }

// A length of 0 passes, which lets an empty time text through. A terminator is not a digit, so the
// scan also ends at the end of a shorter text.
int bIsDigitText(const char16_t* text, int n, int minus) {
    for (int i = 0; i < n; ++i) {
        if (text[i] == u'-' && minus && i == 0) continue;
        if (text[i] < u'0' || text[i] > u'9') return 0;
    }
    return 1;
}

int bReadNumberText(const char16_t* text, int32_t* number, int minus) {
    // Only the first character is tested; _wtol then reads up to the first non-digit, so "12ab"
    // gives 12. Leading blanks, which _wtol would skip, are refused here.
    if (!bIsDigitChar(text[0], minus)) return 0;
    *number = _wtol(text);
    return 1;
}

int bCheckDateText(const char16_t* text, int* year, int* month, int* day) {
    if (frame::TextLength(text) != 8 || !bIsDigitText(text, 8, 0)) return 0;
    *day = TwoDigits(text, 6);
    *month = TwoDigits(text, 4);
    *year = TwoDigits(text, 0) * 100 + TwoDigits(text, 2);
    // The month must be in range before its length is looked up. The fields are already stored by
    // now, so the caller receives them even for a refused date.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1) return 0;
    return *day <= nMonthLength(*month, *year) && !IsSkippedByReform(*day, *month, *year);
}

int bDayNumberOfDate(int day, int month, int year, int32_t* number) {
    *number = 0;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > nMonthLength(month, year)) return 0;
    if (IsSkippedByReform(day, month, year)) return 0;
    int64_t value = DayNumberOfValidDate(day, month, year);
    // The year has no upper limit here, so the number is worked out in 64 bits and refused if it
    // does not fit the result.
    if (value > INT32_MAX) return 0;
    *number = static_cast<int32_t>(value);
    return 1;
}

int bCheckTimeText(const char16_t* text, int* hours, int* minutes, int* seconds, int* hundredths) {
    int n = frame::nTextLengthMax(text, kHundredthsTimeTextLength);
    if (!bIsDigitText(text, n, 0)) return 0;
    char16_t padded[kHundredthsTimeTextLength];
    // Missing digits become zeros on the right: "123" is read as 12:30:00.00, and an empty text as
    // midnight.
    for (int i = 0; i < kHundredthsTimeTextLength; ++i) padded[i] = i < n ? text[i] : u'0';
    *hundredths = TwoDigits(padded, 6);
    *seconds = TwoDigits(padded, 4);
    *minutes = TwoDigits(padded, 2);
    *hours = TwoDigits(padded, 0);
    // Two digits cannot exceed 99, so the hundredths need no test.
    return *seconds <= 59 && *minutes <= 59 && *hours < 24;
}

int bDateTextToDayNumber(const char16_t* text, int32_t* number) {
    *number = 0;
    int year, month, day;
    return bCheckDateText(text, &year, &month, &day) && bDayNumberOfDate(day, month, year, number);
}

int bIsDateText(const char16_t* text) {
    int year, month, day;
    return bCheckDateText(text, &year, &month, &day);
}

int bDateTextDaysBetween(const char16_t* first, const char16_t* second, int32_t* count) {
    int32_t a, b;
    if (!bDateTextToDayNumber(first, &a) || !bDateTextToDayNumber(second, &b)) return 0;
    *count = b - a;
    return 1;
}

int bIsTimeText(const char16_t* text) {
    int h, m, s, c;
    return bCheckTimeText(text, &h, &m, &s, &c);
}

int bTimeTextToHundredths(const char16_t* text, int32_t* count) {
    *count = 0;
    int h, m, s, c;
    if (!bCheckTimeText(text, &h, &m, &s, &c)) return 0;
    *count = ((h * 60 + m) * 60 + s) * 100 + c;
    return 1;
}

int bTimeTextHundredthsBetween(const char16_t* first, const char16_t* second, int32_t* count) {
    int32_t a, b;
    if (!bTimeTextToHundredths(first, &a) || !bTimeTextToHundredths(second, &b)) return 0;
    *count = b - a;
    return 1;
}

int bSplitDateTimeText(const char16_t* text, char16_t* date, char16_t* time) {
    date[0] = 0;
    time[0] = 0;
    // With 8 characters present, `text + 8` is at worst the terminator, so a date alone gets an
    // empty time.
    if (frame::nTextLengthMax(text, 8) < 8) return 0;
    frame::nCopyTextN(date, 9, text, 8);
    frame::nCopyTextN(time, 9, text + 8, 8);
    return 1;
}

int bIsDateTimeText(const char16_t* text) {
    char16_t date[9], time[9];
    return bSplitDateTimeText(text, date, time) && bIsDateText(date) && bIsTimeText(time);
}

int bDateTimeTextToValue(const char16_t* text, int32_t* dayNumber, int32_t* hundredths) {
    *dayNumber = 0;
    *hundredths = 0;
    char16_t date[9], time[9];
    // If only the time is bad, `dayNumber` still holds the number of the date.
    return bSplitDateTimeText(text, date, time) && bDateTextToDayNumber(date, dayNumber) &&
           bTimeTextToHundredths(time, hundredths);
}

int bDateTimeTextDifference(const char16_t* first, const char16_t* second, char16_t* out, int size) {
    if (size > 0) out[0] = 0;
    int32_t days1, cs1, days2, cs2;
    if (!bDateTimeTextToValue(first, &days1, &cs1) || !bDateTimeTextToValue(second, &days2, &cs2)) return 0;
    // 64 bits are needed, as 249 days in hundredths already exceed an int32_t.
    int64_t diff = (int64_t{days2} * kHundredthsPerDay + cs2) - (int64_t{days1} * kHundredthsPerDay + cs1);
    int64_t rest = diff < 0 ? -diff : diff;
    int64_t days = rest / kHundredthsPerDay;
    rest %= kHundredthsPerDay;
    // An hour has 360000 hundredths and a minute 6000. From noon on 20240131 to 06:30 on 20240201
    // is 6660000, which gives 0 days, 18 hours, 30 minutes and the text "+000000018300000".
    int64_t hours = rest / 360000;
    rest %= 360000;
    int64_t minutes = rest / 6000;
    rest %= 6000;
    // Years have four digits, so the days never need more than seven.
    if (size < 17) return 0;
    out[0] = diff < 0 ? u'-' : u'+';
    // One unit of `size` went to the sign and one is kept for the terminator, which
    // FormatDigitFields does not count.
    FormatDigitFields(out + 1, size - 2, {{days, 7}, {hours, 2}, {minutes, 2}, {rest / 100, 2}, {rest % 100, 2}});
    return 1;
}

}  // namespace datetime
