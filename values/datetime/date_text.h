// Date texts "YYYYMMDD" (size 8) and their comparisons. Texts hold `size`
// characters and a terminator. A setter given a value out of range, or an
// operation whose year leaves the four digits, leaves the text as it is.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace datetime {

int bDateTextSetYear(char16_t* text, int value, int size);
int bDateTextAddYears(char16_t* text, int count, int size);
int bDateTextSetMonth(char16_t* text, int value, int size);
int bDateTextAddMonths(char16_t* text, int count, int size);
int bDateTextSetDay(char16_t* text, int value, int size);
int bDateTextAddDays(char16_t* text, int64_t count, int size);
int bDateTextAddDuration(char16_t* text, int64_t duration, int size);
int bDateTextSubDuration(char16_t* text, int64_t duration, int size);

uint32_t nDateTextDayNumber(const char16_t* text, int32_t* number);
uint32_t DateTextToSystemTime(const char16_t* text, SYSTEMTIME* time);
void SystemTimeToDateText(const SYSTEMTIME* time, char16_t* buffer, int size);
void TodayDateText(char16_t* buffer, int size);
void ClearDateText(char16_t* text, int size);
void SetDateText(char16_t* text, const char16_t* source, int size);
uint32_t nDayNumberToDateText(int32_t number, char16_t* buffer, int size);

int nDateTextSignificantLength(const char16_t* text);
int nCompareDateTexts(const char16_t* a, const char16_t* b);
int nDateTimeTextSignificantLength(const char16_t* text);
int nCompareDateTimeTexts(const char16_t* a, const char16_t* b);

}  // namespace datetime
