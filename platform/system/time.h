// The device's time calls.
#pragma once
#include "platform/win_types.h"

struct TIME_ZONE_INFORMATION {
    LONG Bias;  // minutes: UTC = local time + Bias
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;
};
using LPTIME_ZONE_INFORMATION = TIME_ZONE_INFORMATION*;
static_assert(sizeof(TIME_ZONE_INFORMATION) == 172);

constexpr DWORD TIME_ZONE_ID_INVALID = 0xFFFFFFFFu;
constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0;
constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;

void GetSystemTime(SYSTEMTIME* time);
void GetLocalTime(SYSTEMTIME* time);
DWORD GetTickCount();
// Fills Bias with the zone's current offset; daylight saving is not modelled
// separately, so StandardBias and DaylightBias are 0 and the answer is
// TIME_ZONE_ID_UNKNOWN.
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* info);
void Sleep(DWORD milliseconds);
