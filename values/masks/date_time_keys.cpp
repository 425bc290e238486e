// Keystroke rules of date and time fields.
#include "values/masks/date_time_mask.h"

#include "frame/text/text_copy.h"
#include "platform/text/format_print.h"

namespace {

constexpr int32_t kRefused = 0;
constexpr int32_t kAccepted = 1;
// The key went to the second place behind the lower bound's first digit, and further places are
// still open.
constexpr int32_t kAcceptedAfterZero = 2;
constexpr int32_t kComplete = 3;
constexpr int32_t kOneLeft = 4;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Both places must hold digits.
int32_t TwoDigitValue(const char16_t* field) { return (field[0] - u'0') * 10 + (field[1] - u'0'); }

// Rule of a two-place field whose first place takes "0" to `highFirst`.
int32_t KeyTwoPlaces(char16_t key, int32_t place, char16_t* field, char16_t highFirst, int32_t high) {
    if (!IsDigit(key)) return kRefused;
    if (place == 0) {
        if (key <= highFirst) {
            field[0] = key;
            field[1] = u'_';
            return kOneLeft;
        }
        // A first digit too high for the tens place must be the units: 4 typed in a day field
        // gives "04".
        field[0] = u'0';
        field[1] = key;
        return kComplete;
    }
    if (place != 1 || !IsDigit(field[0])) return kRefused;
    // Kept so that a refusal leaves the field as it was: after "3", a 2 would make day 32 and is
    // refused, as is "00".
    char16_t previous = field[1];
    field[1] = key;
    int32_t value = TwoDigitValue(field);
    if (value >= 1 && value <= high) return kComplete;
    field[1] = previous;
    return kRefused;
}

// Compares two texts of `n` digits.
int32_t CompareDigits(const char16_t* a, const char16_t* b, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

}  // namespace

int32_t CXDateTimeMask::nKeyDay(char16_t key, int32_t place, char16_t* field) {
    return KeyTwoPlaces(key, place, field, u'3', 31);
}

int32_t CXDateTimeMask::nKeyMonth(char16_t key, int32_t place, char16_t* field) {
    return KeyTwoPlaces(key, place, field, u'1', 12);
}

int32_t CXDateTimeMask::nKeyInRange(char16_t key, int32_t place, char16_t* field, const char16_t* low,
                                    const char16_t* high) {
    int32_t n = frame::TextLength(low);
    if (!IsDigit(key) || n == 0 || frame::TextLength(high) != n || place < 0 || place >= n) return kRefused;
    if (place == 0) {
        if (key >= low[0] && key <= high[0]) {
            field[0] = key;
            for (int32_t i = 1; i < n; ++i) field[i] = u'_';
            return kAccepted;
        }
        if (n == 1) return kRefused;
        // The key cannot start a value in range, so it is taken as the second digit: 7 in a minute
        // field becomes "07".
        field[0] = low[0];
        field[1] = key;
        if (n == 2) return kComplete;
        for (int32_t i = 2; i < n; ++i) field[i] = u'_';
        return kAcceptedAfterZero;
    }
    char16_t saved[8];
    int32_t keep = n < 8 ? n : 8;
    for (int32_t i = 0; i < keep; ++i) saved[i] = field[i];
    field[place] = key;
    // The open places are filled with zeros to get the smallest value still possible. With an
    // upper bound of 2010, "20__" and a 2 give 2020, so the key is refused at once.
    for (int32_t i = place + 1; i < n; ++i) field[i] = u'0';
    bool digits = true;
    // A "_" left in an earlier place also refuses the key.
    for (int32_t i = 0; i < n; ++i) digits &= IsDigit(field[i]);
    if (!digits || CompareDigits(field, high, n) > 0) {
        for (int32_t i = 0; i < keep; ++i) field[i] = saved[i];
        return kRefused;
    }
    if (place == n - 1) return kComplete;
    // Clears the trial zeros, and with them whatever stood behind the key before.
    for (int32_t i = place + 1; i < n; ++i) field[i] = u'_';
    return kAccepted;
}

int32_t CXDateTimeMask::nKeyTwoDigits(char16_t key, int32_t place, char16_t* field) {
    return nKeyInRange(key, place, field, u"00", u"99");
}

int32_t CXDateTimeMask::nKeyMinuteSecond(char16_t key, int32_t place, char16_t* field) {
    return nKeyInRange(key, place, field, u"00", u"59");
}

int32_t CXDateTimeMask::nKeyHour(char16_t key, int32_t place, char16_t* field, bool singleDigitToken) {
    if (!values::bHasAmPm(DisplayMask.GetText())) return nKeyInRange(key, place, field, u"00", u"23");
    // The month rule has the same limits, 1 to 12.
    if (singleDigitToken) return nKeyMonth(key, place, field);
    return nKeyInRange(key, place, field, u"01", u"12");
}

int32_t CXDateTimeMask::nKeyYear(char16_t key, int32_t place, char16_t* field) {
    if (MinYear < 1000 || MaxYear >= 3000) {
        char16_t low[8], high[8];
        // Padding to four places gives bounds of up to four digits the equal length that
        // nKeyInRange demands.
        _snwprintf(low, 8, u"%04d", MinYear);
        _snwprintf(high, 8, u"%04d", MaxYear);
        low[7] = high[7] = 0;
        return nKeyInRange(key, place, field, low, high);
    }
    if (!IsDigit(key) || place < 0 || place > 3) return kRefused;
    if (place > 0) {
        field[place] = key;
        return place == 3 ? kComplete : kAccepted;
    }
    // The first digit can bring its century along: 0 gives "200_" and 7 gives "197_", while 1 and
    // 2 start the year themselves.
    if (key == u'0') {
        field[0] = u'2', field[1] = u'0', field[2] = u'0', field[3] = u'_';
        return kOneLeft;
    }
    if (key == u'1' || key == u'2') {
        field[0] = key, field[1] = field[2] = field[3] = u'_';
        return kAccepted;
    }
    field[0] = u'1', field[1] = u'9', field[2] = key, field[3] = u'_';
    return kOneLeft;
}
