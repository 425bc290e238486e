// Time texts "HHMMSSLLL" (size 9). Texts hold `size` characters and a
// terminator. Setters given a value out of range leave the text as it is.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace datetime {

int bTimeTextSetHour(char16_t* text, int value, int size);
int bTimeTextSetMinute(char16_t* text, int value, int size);
int bTimeTextSetSecond(char16_t* text, int value, int size);
int bTimeTextSetMillisecond(char16_t* text, int value, int size);

// The time wraps around midnight; whole days are dropped.
int bTimeTextAddHours(char16_t* text, int32_t count, int size);
int bTimeTextAddMinutes(char16_t* text, int32_t count, int size);
int bTimeTextAddSeconds(char16_t* text, int32_t count, int size);
int bTimeTextAddDuration(char16_t* text, int64_t duration, int size);
int bTimeTextSubDuration(char16_t* text, int64_t duration, int size);
int bTimeTextAddMilliseconds(char16_t* text, int64_t count, int size);

uint32_t nTimeTextHundredths(const char16_t* text, int32_t* count);
uint32_t TimeTextToSystemTime(const char16_t* text, SYSTEMTIME* time);
void SystemTimeToTimeText(const SYSTEMTIME* time, char16_t* buffer, int size);
void NowTimeText(char16_t* buffer, int size);
void ClearTimeText(char16_t* text, int size);
void SetTimeText(char16_t* text, const char16_t* source, int size);
uint32_t nHundredthsToTimeText(int32_t count, char16_t* buffer, int size);

}  // namespace datetime
