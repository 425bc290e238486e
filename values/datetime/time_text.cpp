/*
 * Edits and converts times of day kept as nine digits at fixed positions, without separators.
 * Setters overwrite one field in place, while the adding methods all end in
 * bTimeTextAddMilliseconds, which turns the text into a millisecond count, wraps it at midnight
 * and writes the four fields back. The conversions to hundredths and to SYSTEMTIME read the digits
 * directly, without the limits that the editing methods apply.
 */
#include "values/datetime/time_text.h"

#include "platform/system/time.h"
#include "values/datetime/calendar.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/digit_fields.h"

namespace datetime {
namespace {

// Field positions: hours 0-1, minutes 2-3, seconds 4-5, milliseconds 6-8.
struct TimeField {
    // `limit` is the highest value accepted; the lowest is 0 for each field.
    int position, count, limit;
};
constexpr TimeField kHour{0, 2, 23};
constexpr TimeField kMinute{2, 2, 59};
constexpr TimeField kSecond{4, 2, 59};
constexpr TimeField kMillisecond{6, 3, 999};

int SetField(char16_t* text, const TimeField& field, int value, int size) {
    if (value < 0 || value > field.limit) return 0;
    WriteDigits(text, field.position, field.count, value, size);
    return 1;
}

int ReadField(const char16_t* text, const TimeField& field) {
    int value = nReadDigits(text, field.position, field.count, field.count == 3);
    // A field outside its limits counts as 0, so adding one hour to a text with hour "25" gives
    // "01".
    return value < 0 || value > field.limit ? 0 : value;
}

void WriteTime(char16_t* buffer, int hour, int minute, int second, int millisecond, int size) {
    FormatDigitFields(buffer, size, {{hour, 2}, {minute, 2}, {second, 2}, {millisecond, 3}});
}

}  // namespace

int bTimeTextSetHour(char16_t* text, int value, int size) { return SetField(text, kHour, value, size); }
int bTimeTextSetMinute(char16_t* text, int value, int size) { return SetField(text, kMinute, value, size); }
int bTimeTextSetSecond(char16_t* text, int value, int size) { return SetField(text, kSecond, value, size); }
int bTimeTextSetMillisecond(char16_t* text, int value, int size) { return SetField(text, kMillisecond, value, size); }

int bTimeTextAddHours(char16_t* text, int32_t count, int size) {
    // Widening comes before the product: 600 hours are 2160000000 milliseconds, too many for 32
    // bits.
    return bTimeTextAddMilliseconds(text, int64_t{count} * kMillisecondsPerHour, size);
}

int bTimeTextAddMinutes(char16_t* text, int32_t count, int size) {
    return bTimeTextAddMilliseconds(text, int64_t{count} * kMillisecondsPerMinute, size);
}

int bTimeTextAddSeconds(char16_t* text, int32_t count, int size) {
    return bTimeTextAddMilliseconds(text, int64_t{count} * 1000, size);
}

int bTimeTextAddDuration(char16_t* text, int64_t duration, int size) {
    return bTimeTextAddMilliseconds(text, duration, size);
}

int bTimeTextSubDuration(char16_t* text, int64_t duration, int size) {
    return bTimeTextAddMilliseconds(text, -duration, size);
}

int bTimeTextAddMilliseconds(char16_t* text, int64_t count, int size) {
    int64_t time = ((int64_t{ReadField(text, kHour)} * 60 + ReadField(text, kMinute)) * 60 + ReadField(text, kSecond)) *
                       1000 +
                   ReadField(text, kMillisecond);
    // Reducing the count first keeps the sum from overflowing, however large the count is.
    time = (time + count % kMillisecondsPerDay) % kMillisecondsPerDay;
    // The remainder of a negative number is negative, so a day is added. 00:30 less one hour is
    // -1800000, which becomes 84600000, or "233000000".
    if (time < 0) time += kMillisecondsPerDay;
    // The time is now below one day, so the hours need no remainder of their own.
    WriteDigits(text, kHour.position, kHour.count, time / kMillisecondsPerHour, size);
    WriteDigits(text, kMinute.position, kMinute.count, time / kMillisecondsPerMinute % 60, size);
    WriteDigits(text, kSecond.position, kSecond.count, time / 1000 % 60, size);
    WriteDigits(text, kMillisecond.position, kMillisecond.count, time % 1000, size);
    return 1;
}

// Only two of the three millisecond digits are read, which cuts to hundredths: "000001987" gives
// 198.
uint32_t nTimeTextHundredths(const char16_t* text, int32_t* count) {
    *count = ((nReadDigits(text, 0, 2, 0) * 60 + nReadDigits(text, 2, 2, 0)) * 60 + nReadDigits(text, 4, 2, 0)) * 100 +
             nReadDigits(text, 6, 2, 1);
    return 0;
}

uint32_t TimeTextToSystemTime(const char16_t* text, SYSTEMTIME* time) {
    *time = SYSTEMTIME{};
    // The date members stay 0, so the result serves as a time of day and not as a complete date.
    time->wHour = static_cast<WORD>(nReadDigits(text, 0, 2, 0));
    time->wMinute = static_cast<WORD>(nReadDigits(text, 2, 2, 0));
    time->wSecond = static_cast<WORD>(nReadDigits(text, 4, 2, 0));
    time->wMilliseconds = static_cast<WORD>(nReadDigits(text, 6, 3, 1));
    return 0;
}

void SystemTimeToTimeText(const SYSTEMTIME* time, char16_t* buffer, int size) {
    WriteTime(buffer, time->wHour, time->wMinute, time->wSecond, time->wMilliseconds, size);
}

void NowTimeText(char16_t* buffer, int size) {
    SYSTEMTIME now;
    // This is local time, not UTC.
    GetLocalTime(&now);
    SystemTimeToTimeText(&now, buffer, size);
}

void ClearTimeText(char16_t* text, int size) {
    int count = size < kTimeTextLength ? size : kTimeTextLength;
    for (int i = 0; i < count; ++i) text[i] = u'0';
    // The terminator follows the last digit, so the buffer needs one more character than `size`. A
    // negative size writes nothing.
    if (count >= 0) text[count] = 0;
}

void SetTimeText(char16_t* text, const char16_t* source, int size) {
    int count = size < kTimeTextLength ? size : kTimeTextLength;
    int i = 0;
    for (; i < count && source[i] != 0; ++i) text[i] = source[i];
    // A short source is filled up on the right: "12" becomes "120000000". The copied characters
    // are not checked to be digits.
    for (; i < count; ++i) text[i] = u'0';
    if (count >= 0) text[count] = 0;
}

uint32_t nHundredthsToTimeText(int32_t count, char16_t* buffer, int size) {
    if (count < 0) return kErrorInvalidTime;
    // There are 360000 hundredths in an hour, and whole days are dropped: 8640100 is 24 hours and
    // one second, written "000001000".
    WriteTime(buffer, count / 360000 % 24, count / 6000 % 60, count / 100 % 60, count % 100 * 10, size);
    return 0;
}

}  // namespace datetime
