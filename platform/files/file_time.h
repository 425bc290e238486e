// FILETIME: 100-nanosecond units since 1601-01-01, UTC or local.
#pragma once
#include "platform/win_types.h"

// FALSE with ERROR_INVALID_PARAMETER for a null pointer or a time with its top bit set.
BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc);
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
// -1, 0 or 1.
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

#include <ctime>

namespace platform::files {
// Gives a zero FILETIME for times before 1601.
FILETIME FileTimeFromTimespec(const timespec& time);
// Seconds are negative for times before 1970.
timespec TimespecFromFileTime(const FILETIME& time);
} // namespace platform::files
