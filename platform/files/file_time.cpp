/*
 * Converts FILETIME values to and from calendar times, local times and POSIX timespecs. Units and
 * FromUnits join and split the two 32-bit halves, so the arithmetic in between works on one 64-bit
 * count. Calendar conversions go through the device clock in milliseconds, and local ones add or
 * subtract its bias in Shift. The calendar and local calls report bad input through the last
 * error, while the timespec helpers have no error result.
 */
#include "platform/files/file_time.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/device_clock.h"

namespace {

constexpr uint64_t kUnitsPerMs = 10000;
constexpr uint64_t kUnitsPerSecond = 10000000;
// Seconds from 1601-01-01 to 1970-01-01: 134774 days of 86400 seconds.
constexpr uint64_t kUnixEpochSeconds = 11644473600ull;

uint64_t Units(const FILETIME& t) { return uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime; }

FILETIME FromUnits(uint64_t units) { return FILETIME{DWORD(units), DWORD(units >> 32)}; }

// Works in signed units so that a shift to before 1601 shows as a negative count and is refused.
// 60 minutes are 36000000000 units. The result is stored last, so in and out may be the same
// object.
BOOL Shift(const FILETIME* in, FILETIME* out, int64_t minutes) {
    if (!in || !out) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t units = int64_t(Units(*in)) + minutes * 60 * int64_t(kUnitsPerSecond);
    if (units < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *out = FromUnits(uint64_t(units));
    return TRUE;
}

} // namespace

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
    // A set top bit would make the count negative as a signed 64-bit value; such times are
    // refused. The conversion below drops anything under a millisecond.
    if (!fileTime || !systemTime || (fileTime->dwHighDateTime & 0x80000000u)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *systemTime = platform::device_clock::ToSystemTime(Units(*fileTime) / kUnitsPerMs);
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime) {
    uint64_t ms = 0;
    if (!systemTime || !fileTime || !platform::device_clock::FromSystemTime(*systemTime, ms)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *fileTime = FromUnits(ms * kUnitsPerMs);
    return TRUE;
}

// UTC is local time plus the bias: with a bias of -60, 12:00 local becomes 11:00 UTC.
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc) {
    return Shift(local, utc, platform::device_clock::BiasMinutes());
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    return Shift(utc, local, -int64_t(platform::device_clock::BiasMinutes()));
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b) {
    uint64_t x = Units(*a), y = Units(*b);
    // Compared rather than subtracted, since a 64-bit difference need not fit in a LONG.
    return x < y ? -1 : x > y ? 1 : 0;
}

namespace platform::files {

// Times before 1601 become zero, and nanoseconds are cut to whole 100 ns units. The Unix epoch
// gives 116444736000000000.
FILETIME FileTimeFromTimespec(const timespec& time) {
    int64_t seconds = int64_t(time.tv_sec) + int64_t(kUnixEpochSeconds);
    if (seconds < 0)
        return FILETIME{0, 0};
    return FromUnits(uint64_t(seconds) * kUnitsPerSecond + uint64_t(time.tv_nsec) / 100);
}

timespec TimespecFromFileTime(const FILETIME& time) {
    uint64_t units = Units(time);
    timespec out{};
    // The subtraction is signed, so times before 1970 give negative seconds, while tv_nsec stays
    // between 0 and 999999900.
    out.tv_sec = time_t(int64_t(units / kUnitsPerSecond) - int64_t(kUnixEpochSeconds));
    out.tv_nsec = long(units % kUnitsPerSecond) * 100;
    return out;
}

} // namespace platform::files
