/*
 * Moves date-times and durations into strings, byte buffers and heap texts, and reads them back
 * from script strings. Each conversion goes through a fixed-size text on the stack, filled by the
 * constructor of a small helper type. Where that helper is a temporary, its text lasts only to the
 * end of the statement, so no pointer to it may be kept. Two further writers lay a duration out
 * freely, one by replacing letters in a mask and one through a printf-style format.
 */
#include "values/datetime/value_strings.h"

#include <climits>

#include "frame/memory/script_buffer.h"
#include "frame/memory/script_string.h"
#include "frame/text/text_copy.h"
#include "frame/text/xstring.h"
#include "platform/text/format_print.h"
#include "values/datetime/calendar.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/digit_fields.h"
#include "values/datetime/duration.h"

namespace datetime {
namespace {

// The capacity includes the terminator, while the writing functions take a size without it.
constexpr int kPlainDurationLength = kDurationTextCapacity - 1;

struct DateTimeText {
    char16_t units[kDateTimeTextLength + 1];
    explicit DateTimeText(const uint8_t* record) { DateTimeToText(record, units, kDateTimeTextLength); }
};

// The length comes from the call that fills `units`, so the two agree, and it includes a minus
// sign.
struct DurationText {
    char16_t units[kDurationTextCapacity];
    int length;
    DurationText(const int64_t* duration, bool hundredths)
        : length(hundredths ? DurationToPlainTextCs(duration, units, kPlainDurationLength)
                            : DurationToPlainText(duration, units, kPlainDurationLength)) {}
};

// Splitting each character by shifts gives the low byte first on any machine. The length must not
// exceed kDurationTextCapacity, which sizes the local array; the terminator is not passed on.
uint32_t SetUtf16Bytes(frame::CXScriptBuffer& buffer, const char16_t* text, int length) {
    uint8_t bytes[2 * kDurationTextCapacity];
    for (int i = 0; i < length; ++i) {
        bytes[2 * i] = static_cast<uint8_t>(text[i]);
        bytes[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
    }
    return buffer.SetBytes(bytes, static_cast<uint32_t>(2 * length));
}

// At most `limit` characters of the string, as a terminated text.
template <int kLimit, typename Reader>
uint32_t FromScriptString(const frame::CXScriptString& string, Reader reader) {
    // Room for the limit and a terminator, since the readers measure the text up to its zero.
    char16_t text[kLimit + 1];
    frame::nCopyTextN(text, kLimit + 1, string.Text(), kLimit);
    return reader(text);
}

}  // namespace

void DateTimeToString(const uint8_t* record, CXString& string) { string = DateTimeText(record).units; }

uint32_t nDateTimeToScriptString(const uint8_t* record, frame::CXScriptString& string) {
    return string.SetText(DateTimeText(record).units);
}

uint32_t nDateTimeToScriptBuffer(const uint8_t* record, frame::CXScriptBuffer& buffer) {
    return SetUtf16Bytes(buffer, DateTimeText(record).units, kDateTimeTextLength);
}

uint32_t nDateTimeFromScriptString(uint8_t* record, const frame::CXScriptString& string) {
    return FromScriptString<kDateTimeTextLength>(string,
                                                 [record](const char16_t* text) { return nDateTimeFromText(record, text); });
}

char16_t* pDateTimeToHeapText(const uint8_t* record) { return frame::pDupText(DateTimeText(record).units); }

uint32_t nDurationToScriptString(const int64_t* duration, frame::CXScriptString& string) {
    return string.SetText(DurationText(duration, false).units);
}

uint32_t nDurationToScriptStringCs(const int64_t* duration, frame::CXScriptString& string) {
    return string.SetText(DurationText(duration, true).units);
}

uint32_t nDurationToScriptBuffer(const int64_t* duration, frame::CXScriptBuffer& buffer) {
    // A named object, because both its text and its length are needed in the next statement.
    DurationText text(duration, false);
    return SetUtf16Bytes(buffer, text.units, text.length);
}

// Expects the ending in three millisecond digits. A hundredths text with a single days digit is
// one digit too short and is refused.
uint32_t nDurationFromScriptString(int64_t* duration, const frame::CXScriptString& string) {
    return FromScriptString<kPlainDurationLength>(
        string, [duration](const char16_t* text) { return nDurationFromText(duration, text); });
}

char16_t* pDurationToHeapText(const int64_t* duration) { return frame::pDupText(DurationText(duration, false).units); }

// For 93784005 the mask "+J HH:MM:SS.LLL" becomes "1 02:03:04.005" with the default letters.
uint32_t nDurationToMaskedScriptString(const int64_t* duration, frame::CXScriptString& string, const char16_t* mask) {
    const DurationUnitLetters letters = DurationUnitLettersFromMessages();
    int64_t value = *duration;
    auto part = [](int64_t n) { return n < 0 ? -n : n; };
    CXString masked(mask);
    // Replaces `count` times `letter` by the number in `width` digits.
    auto replace = [&masked](char16_t letter, int count, int64_t number, int width) {
        // Unused places are zero and end the pattern early, so one array serves runs of one to
        // three letters.
        const char16_t pattern[4] = {letter, count > 1 ? letter : u'\0', count > 2 ? letter : u'\0', 0};
        // The longest number is the days of an extreme duration, 12 digits, which fits easily.
        char16_t digits[24];
        FormatDigitFields(digits, 23, {{number, width}});
        masked.ReplaceAll(pattern, digits);
    };
    replace(letters.days, 1, part(value / kMillisecondsPerDay), 1);
    replace(letters.hours, 2, part(value % kMillisecondsPerDay / kMillisecondsPerHour), 2);
    replace(letters.minutes, 2, part(value % kMillisecondsPerHour / kMillisecondsPerMinute), 2);
    replace(letters.seconds, 2, part(value % kMillisecondsPerMinute / 1000), 2);
    int64_t milliseconds = part(value % 1000);
    const char16_t tripled[4] = {letters.milliseconds, letters.milliseconds, letters.milliseconds, 0};
    // Three letters are looked for before two, because a run of three also contains a run of two.
    // `tripled + 1` is the same text without its first letter.
    if (masked.Find(tripled) >= 0) {
        replace(letters.milliseconds, 3, milliseconds, 3);
    } else if (masked.Find(tripled + 1) >= 0) {
        // Shorter forms cut the value: 987 is shown as 98, or as 9 with a single letter.
        replace(letters.milliseconds, 2, milliseconds / 10, 2);
    } else {
        replace(letters.milliseconds, 1, milliseconds / 100, 1);
    }
    // The parts above have lost their sign, so a mask without "+" shows a negative duration like a
    // positive one.
    masked.ReplaceAll(u"+", value < 0 ? u"-" : u"");
    return string.SetText(masked.GetText());
}

// The format must take five int values in the order days, hours, minutes, seconds, milliseconds.
int nDurationToText(const int64_t* duration, char16_t* buffer, const char16_t* format, int size) {
    if (size < 0) return 0;
    // Emptied first, so that the return for too many days leaves an empty text.
    buffer[0] = 0;
    int64_t value = *duration;
    // The cast matters as well as the sign: a 64-bit argument would not match an int conversion in
    // the format.
    auto part = [](int64_t n) { return static_cast<int>(n < 0 ? -n : n); };
    int64_t days = value / kMillisecondsPerDay;
    // Checked before narrowing. The lower bound is -INT_MAX, as the absolute value of INT_MIN does
    // not fit an int.
    if (days > INT_MAX || days < -INT_MAX) return 0;
    int sign = value < 0 && size >= 1 ? 1 : 0;
    if (sign) buffer[0] = u'-';
    // The capacity passed here counts the terminator, hence the added 1 after the sign is taken
    // off.
    swprintf_s(buffer + sign, static_cast<size_t>(size - sign) + 1, format, part(days),
               part(value % kMillisecondsPerDay / kMillisecondsPerHour),
               part(value % kMillisecondsPerHour / kMillisecondsPerMinute), part(value % kMillisecondsPerMinute / 1000),
               part(value % 1000));
    return frame::TextLength(buffer);
}

}  // namespace datetime
