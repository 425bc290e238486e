// Test control of the device's clock. The real clock is the default.
//
// Under the virtual clock time stands still until a test advances it, or a
// Sleep or a timed-out wait advances it by its time-out and returns at once.
// A wait that an object satisfies returns without moving the clock; an
// INFINITE wait still blocks until an object is signalled.
#pragma once
#include "platform/win_types.h"

namespace platform::clock_control {

// Switches to the virtual clock: GetSystemTime answers `utc`, GetLocalTime
// `utc` minus `biasMinutes`, GetTickCount `tick`.
void UseVirtualClock(const SYSTEMTIME& utc, LONG biasMinutes = 0, DWORD tick = 0);

// Back to the real clock and the host's time zone.
void UseRealClock();

void AdvanceVirtualClock(DWORD milliseconds);

// Scoped virtual clock for a test.
class VirtualClockScope {
public:
    explicit VirtualClockScope(const SYSTEMTIME& utc, LONG biasMinutes = 0, DWORD tick = 0) {
        UseVirtualClock(utc, biasMinutes, tick);
    }
    ~VirtualClockScope() { UseRealClock(); }
    VirtualClockScope(const VirtualClockScope&) = delete;
    VirtualClockScope& operator=(const VirtualClockScope&) = delete;
};

}  // namespace platform::clock_control
