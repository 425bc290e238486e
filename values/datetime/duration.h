// Durations: a signed 64-bit count of milliseconds. The plain text is an
// optional "-", the days (at least one digit), then hours, minutes and
// seconds in two digits and milliseconds in three ("%d%02d%02d%02d%03d" over
// the absolute values); the hundredths form ends in two digits of hundredths.
#pragma once
#include <cstdint>

namespace datetime {

constexpr int kDurationTextCapacity = 25;  // 24 characters and a terminator

int nCompareDuration(const int64_t* duration, const int64_t* other);
int DurationSetDays(int64_t* duration, int64_t n);
int DurationSetHours(int64_t* duration, int64_t n);
int DurationSetMinutes(int64_t* duration, int64_t n);
int DurationSetSeconds(int64_t* duration, int64_t n);
void SetDurationWords(int64_t* duration, uint32_t low, uint32_t high);
void SetDurationParts(int64_t* duration, int64_t days, int64_t hours, int64_t minutes, int64_t seconds,
                      int64_t milliseconds);
// 0, or 112 (out untouched) when the product or quotient is not a duration.
uint32_t DurationMultiply(const int64_t* duration, double factor, int64_t* out);
uint32_t DurationDivide(const int64_t* duration, double divisor, int64_t* out);

// The plain texts, cut to `size` characters and terminated; the length.
int DurationToPlainText(const int64_t* duration, char16_t* buffer, int size);
int DurationToPlainTextCs(const int64_t* duration, char16_t* buffer, int size);
uint32_t nDurationFromText(int64_t* duration, const char16_t* text);
uint32_t nDurationFromTextCs(int64_t* duration, const char16_t* text);

// The letters of the units in masks with units: the first characters of
// their message texts, or "J", "H", "M", "S", "L" where a text is missing.
struct DurationUnitLetters {
    char16_t days, hours, minutes, seconds, milliseconds;
};
constexpr DurationUnitLetters kDefaultDurationUnitLetters{u'J', u'H', u'M', u'S', u'L'};
DurationUnitLetters DurationUnitLettersFromMessages();

// Reads a text written with a mask of unit letters (as "J HH:MM:SS.LLL");
// fields missing from the mask count 0, a text shorter than its mask gives
// the digits that are there.
uint32_t nDurationFromMaskedText(int64_t* duration, const char16_t* text, const char16_t* mask,
                                 const DurationUnitLetters& letters);
uint32_t nDurationFromMaskedText(int64_t* duration, const char16_t* text, const char16_t* mask);

}  // namespace datetime
