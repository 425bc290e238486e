// Strict checks of date texts ("YYYYMMDD", exactly 8 digits) and of time
// texts with hundredths ("HHMMSSCC", up to 8 digits, read as if padded on the
// right with "0"), their day numbers and hundredths, and differences.
#pragma once
#include <cstdint>

namespace datetime {

constexpr int kHundredthsTimeTextLength = 8;
// Sign, at least 7 digits of days, 8 of hours to hundredths, terminator.
constexpr int kDifferenceTextCapacity = 20;

int bIsDigitChar(char16_t c, int minus);
int bIsDigitText(const char16_t* text, int n, int minus);
int bReadNumberText(const char16_t* text, int32_t* number, int minus);

int bCheckDateText(const char16_t* text, int* year, int* month, int* day);
int bDayNumberOfDate(int day, int month, int year, int32_t* number);
int bCheckTimeText(const char16_t* text, int* hours, int* minutes, int* seconds, int* hundredths);

int bDateTextToDayNumber(const char16_t* text, int32_t* number);
int bIsDateText(const char16_t* text);
int bDateTextDaysBetween(const char16_t* first, const char16_t* second, int32_t* count);
int bIsTimeText(const char16_t* text);
int bTimeTextToHundredths(const char16_t* text, int32_t* count);
int bTimeTextHundredthsBetween(const char16_t* first, const char16_t* second, int32_t* count);

// `date` holds 9 units, `time` 9 units.
int bSplitDateTimeText(const char16_t* text, char16_t* date, char16_t* time);
int bIsDateTimeText(const char16_t* text);
int bDateTimeTextToValue(const char16_t* text, int32_t* dayNumber, int32_t* hundredths);
// "+" or "-" (second minus first), days in at least 7 digits, then hours,
// minutes, seconds and hundredths in 2 each; `size` counts the terminator.
int bDateTimeTextDifference(const char16_t* first, const char16_t* second, char16_t* out, int size);

}  // namespace datetime
