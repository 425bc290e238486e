// The device's clock as the rest of the platform sees it: real time, or a
// virtual clock that only moves when a test, a sleep or a timed-out wait
// moves it (platform/system/clock_control.h switches between them).
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace platform::device_clock {

bool IsVirtual();

// Milliseconds since 1601-01-01 UTC (the FILETIME epoch), real or virtual.
uint64_t UtcMilliseconds();

// Milliseconds since the device started, real or virtual.
uint64_t TickMilliseconds();

// Minutes to add to local time to get UTC.
LONG BiasMinutes();

// Moves the virtual clock forward (no effect on the real clock).
void Advance(uint64_t milliseconds);

// Breaks a count of milliseconds since 1601 into a SYSTEMTIME.
SYSTEMTIME ToSystemTime(uint64_t millisecondsSince1601);

// Milliseconds since 1601 of a SYSTEMTIME (the day of week is ignored);
// false when a field is out of range.
bool FromSystemTime(const SYSTEMTIME& time, uint64_t& millisecondsSince1601);

}  // namespace platform::device_clock
