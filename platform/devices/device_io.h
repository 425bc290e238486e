// Stream devices ("IMC1:" and the like): CreateFileW opens a registered
// device by its name; a device name that nobody registered is not found.
#pragma once
#include <string>

#include "platform/win_types.h"

struct OVERLAPPED;

BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize,
                     DWORD* returned, OVERLAPPED* overlapped);

namespace platform::devices {

class StreamDevice {
public:
    virtual ~StreamDevice() = default;
    // FALSE (with a last error) refuses the open.
    virtual BOOL Open() { return TRUE; }
    virtual BOOL Control(DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize, DWORD* returned) = 0;
};

// Registers a device under its name ("IMC1:"), or removes it (null).
void RegisterStreamDevice(const std::u16string& name, StreamDevice* device);

// A device name is three letters, a digit and a colon. Answers false for
// any other path; for a device name, `out` is the open device or
// INVALID_HANDLE_VALUE with the last error set.
bool OpenStreamDevice(LPCWSTR path, HANDLE& out);

}  // namespace platform::devices
