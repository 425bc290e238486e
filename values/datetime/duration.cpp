/*
 * Converts between a signed millisecond count and digit texts, and replaces or scales the count.
 * Writing splits the count by division and remainder and takes each part's absolute value, so the
 * sign appears once, in front. The two plain forms share one writer and one reader and differ just
 * in their last field. The masked reader walks mask and text together from their ends, which lets
 * the days have any number of digits. Both readers sum in unsigned arithmetic, where an oversized
 * days number wraps instead of overflowing.
 */
#include "values/datetime/duration.h"

#include <cmath>

#include "frame/messages/message_text.h"
#include "frame/text/text_copy.h"
#include "values/datetime/calendar.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/digit_fields.h"

namespace datetime {
namespace {

// Keeps the remainder below the unit and replaces everything from the unit upwards. With 5 hours
// set on 95400000 (1 day 02:30), 95400000 % 3600000 leaves 1800000, and adding 18000000 gives
// 19800000, which is 05:30 without the day.
int SetUnit(int64_t* duration, int64_t n, int64_t unit) {
    *duration = *duration % unit + n * unit;
    return 1;
}

uint32_t StoreReal(double value, int64_t* out) {
    // Truncation toward zero; a result outside the 64-bit range is refused.
    if (!(std::fabs(value) < 9223372036854775808.0)) return kErrorInvalidDuration;
    *out = static_cast<int64_t>(value);
    return 0;
}

int WritePlainText(const int64_t* duration, char16_t* buffer, int size, bool hundredths) {
    int64_t value = *duration;
    // The absolute value is taken per part, not of the whole count, because the lowest 64-bit
    // value has no positive counterpart. For example, -90061001 splits into 1, 1, 1, 1 and 1 and
    // is written "-1010101001".
    auto part = [](int64_t n) { return n < 0 ? -n : n; };
    int64_t days = part(value / kMillisecondsPerDay);
    int64_t hours = part(value % kMillisecondsPerDay / kMillisecondsPerHour);
    int64_t minutes = part(value % kMillisecondsPerHour / kMillisecondsPerMinute);
    int64_t seconds = part(value % kMillisecondsPerMinute / 1000);
    // Hundredths are cut, not rounded: 987 milliseconds give 98.
    int64_t last = hundredths ? part(value % 1000) / 10 : part(value % 1000);
    // The sign uses up one of the `size` characters, so the digits get one less and the returned
    // length includes it.
    int sign = value < 0 && size >= 1 ? 1 : 0;
    if (sign) buffer[0] = u'-';
    return sign + FormatDigitFields(buffer + sign, size - sign,
                                    {{days, 1}, {hours, 2}, {minutes, 2}, {seconds, 2}, {last, hundredths ? 2 : 3}});
}

// Digits of text[from, to) read as a number; reading stops at a non-digit.
int64_t ReadRange(const char16_t* text, int from, int to) {
    uint64_t value = 0;
    // A start before the text is moved to 0; the masked reader asks for one when the text is
    // shorter than its mask.
    for (int i = from < 0 ? 0 : from; i < to && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10 + static_cast<uint64_t>(text[i] - u'0');
    return static_cast<int64_t>(value);
}

// Finds the fields by counting back from the end, since the days have no fixed width. "1020304005"
// with a three-digit last field has length 10, so the days end at 1 and the fields are 1, 02, 03,
// 04 and 005, together 93784005. Fields are not checked against 23 or 59; larger values simply add
// up.
uint32_t ReadPlainText(int64_t* duration, const char16_t* text, int lastFieldDigits, int64_t lastFieldUnit) {
    bool negative = *text == u'-';
    if (*text == u'-' || *text == u'+') ++text;
    int length = frame::TextLength(text);
    int daysEnd = length - 6 - lastFieldDigits;
    // At least one days digit must remain; a shorter text is refused before the duration is
    // written.
    if (daysEnd < 1) return kErrorInvalidDuration;
    int hoursAt = daysEnd, minutesAt = daysEnd + 2, secondsAt = daysEnd + 4, lastAt = daysEnd + 6;
    uint64_t value = static_cast<uint64_t>(ReadRange(text, 0, daysEnd)) * kMillisecondsPerDay +
                     static_cast<uint64_t>(ReadRange(text, hoursAt, minutesAt) * kMillisecondsPerHour +
                                           ReadRange(text, minutesAt, secondsAt) * kMillisecondsPerMinute +
                                           ReadRange(text, secondsAt, lastAt) * 1000 +
                                           ReadRange(text, lastAt, length) * lastFieldUnit);
    *duration = static_cast<int64_t>(negative ? 0 - value : value);
    return 0;
}

// `end` is the index of the last mask character still to be matched, and the comparison runs
// backwards from it.
bool EndsWith(const char16_t* mask, int end, char16_t letter, int count) {
    if (end + 1 < count) return false;
    for (int i = 0; i < count; ++i)
        if (mask[end - i] != letter) return false;
    return true;
}

}  // namespace

int nCompareDuration(const int64_t* duration, const int64_t* other) {
    return *duration < *other ? -1 : *duration > *other ? 1 : 0;
}

// The setters differ only in the unit, and the remainder they keep has the sign of the old
// duration.
int DurationSetDays(int64_t* duration, int64_t n) { return SetUnit(duration, n, kMillisecondsPerDay); }
int DurationSetHours(int64_t* duration, int64_t n) { return SetUnit(duration, n, kMillisecondsPerHour); }
int DurationSetMinutes(int64_t* duration, int64_t n) { return SetUnit(duration, n, kMillisecondsPerMinute); }
int DurationSetSeconds(int64_t* duration, int64_t n) { return SetUnit(duration, n, 1000); }

void SetDurationWords(int64_t* duration, uint32_t low, uint32_t high) {
    *duration = static_cast<int64_t>((uint64_t{high} << 32) | low);
}

void SetDurationParts(int64_t* duration, int64_t days, int64_t hours, int64_t minutes, int64_t seconds,
                      int64_t milliseconds) {
    *duration = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
}

uint32_t DurationMultiply(const int64_t* duration, double factor, int64_t* out) {
    // A double holds 53 significant bits, so counts beyond 2^53 milliseconds may lose their lowest
    // digits. `out` may be the duration itself, as it is read before the result is stored.
    return StoreReal(static_cast<double>(*duration) * factor, out);
}

uint32_t DurationDivide(const int64_t* duration, double divisor, int64_t* out) {
    // A zero divisor gives infinity, or NaN for a zero duration, and StoreReal refuses both.
    return StoreReal(static_cast<double>(*duration) / divisor, out);
}

int DurationToPlainText(const int64_t* duration, char16_t* buffer, int size) {
    return WritePlainText(duration, buffer, size, false);
}

int DurationToPlainTextCs(const int64_t* duration, char16_t* buffer, int size) {
    return WritePlainText(duration, buffer, size, true);
}

// The last field is three digits worth 1 ms each step, or two digits worth 10 ms each step.
uint32_t nDurationFromText(int64_t* duration, const char16_t* text) { return ReadPlainText(duration, text, 3, 1); }
uint32_t nDurationFromTextCs(int64_t* duration, const char16_t* text) { return ReadPlainText(duration, text, 2, 10); }

// With the mask "J HH:MM" and the text "12 03:45", the loop takes 45, skips ":", takes 03, skips
// the space and reads 12 as days, giving 1050300000.
uint32_t nDurationFromMaskedText(int64_t* duration, const char16_t* text, const char16_t* mask,
                                 const DurationUnitLetters& letters) {
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    bool negative = false;
    int m = frame::TextLength(mask) - 1, t = frame::TextLength(text) - 1;
    // Takes `count` text characters ending at the text position.
    auto take = [&](int count) {
        // The text position may drop below 0 here; ReadRange then reads the digits that exist, or
        // gives 0.
        int64_t value = ReadRange(text, t - count + 1, t + 1);
        t -= count;
        m -= count;
        return value;
    };
    auto field = [&](char16_t letter, int count, int64_t scale, int64_t& target) {
        if (!EndsWith(mask, m, letter, count)) return false;
        target = take(count) * scale;
        return true;
    };
    while (m >= 0) {
        // The longest run must be tried first, or three letters would be taken as a single one.
        // The scale turns fewer digits into milliseconds, so a lone "5" counts 500.
        bool matched = field(letters.milliseconds, 3, 1, milliseconds);
        matched |= field(letters.milliseconds, 2, 10, milliseconds);
        matched |= field(letters.milliseconds, 1, 100, milliseconds);
        matched |= field(letters.seconds, 2, 1, seconds);
        matched |= field(letters.minutes, 2, 1, minutes);
        matched |= field(letters.hours, 2, 1, hours);
        // The fields above may have used up the mask, and mask[m] would then lie before its start.
        if (m < 0) break;
        // One days letter stands for the whole run of digits ending at the text position.
        if (mask[m] == letters.days) {
            int start = t;
            while (start >= 0 && text[start] >= u'0' && text[start] <= u'9') --start;
            days = ReadRange(text, start + 1, t + 1);
            t = start;
            --m;
        } else if (mask[m] == u'+') {
            --m;
            if (t >= 0 && text[t] == u'-') {
                negative = true;
                --t;
            }
        } else if (!matched) {
            --m;
            --t;
        }
    }
    uint64_t total = static_cast<uint64_t>(milliseconds + seconds * 1000 + minutes * kMillisecondsPerMinute +
                                           hours * kMillisecondsPerHour) +
                     static_cast<uint64_t>(days) * kMillisecondsPerDay;
    *duration = static_cast<int64_t>(negative ? 0 - total : total);
    return 0;
}

DurationUnitLetters DurationUnitLettersFromMessages() {
    // Message numbers of the days, hours, minutes, seconds and milliseconds.
    static constexpr uint32_t kUnitMessages[5] = {28577, 28578, 28579, 28580, 28581};
    DurationUnitLetters letters = kDefaultDurationUnitLetters;
    // The order must match that of kUnitMessages, as both are indexed together.
    char16_t* units[5] = {&letters.days, &letters.hours, &letters.minutes, &letters.seconds, &letters.milliseconds};
    for (int i = 0; i < 5; ++i) {
        char16_t text[8];
        if (frame::nGetMessageTextBuf(kUnitMessages[i], text, 8) > 0) *units[i] = text[0];
    }
    return letters;
}

// Fetches the letters on each call; a caller with many texts can fetch them once and use the other
// overload.
uint32_t nDurationFromMaskedText(int64_t* duration, const char16_t* text, const char16_t* mask) {
    return nDurationFromMaskedText(duration, text, mask, DurationUnitLettersFromMessages());
}

}  // namespace datetime
