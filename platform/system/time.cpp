#include "platform/system/time.h"

#include <chrono>
#include <thread>

#include "platform/system/device_clock.h"

using namespace platform;

void GetSystemTime(SYSTEMTIME* time) { *time = device_clock::ToSystemTime(device_clock::UtcMilliseconds()); }

void GetLocalTime(SYSTEMTIME* time) {
    const int64_t bias = int64_t{device_clock::BiasMinutes()} * 60000;
    *time = device_clock::ToSystemTime(device_clock::UtcMilliseconds() - bias);
}

DWORD GetTickCount() { return static_cast<DWORD>(device_clock::TickMilliseconds()); }

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* info) {
    *info = TIME_ZONE_INFORMATION{};
    info->Bias = device_clock::BiasMinutes();
    return TIME_ZONE_ID_UNKNOWN;
}

void Sleep(DWORD milliseconds) {
    if (device_clock::IsVirtual()) {
        device_clock::Advance(milliseconds);
        std::this_thread::yield();  // let the threads a test drives make progress
        return;
    }
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
