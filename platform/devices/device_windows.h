// The devices behind kernel virtual addresses, for the simulators that stand
// in for hardware, and the mappings drivers make of them.
//
// One lock (DeviceLock) serialises every access through a mapping with the
// simulators' own work, so the threads of a driver and the simulated devices
// never race.
#pragma once
#include <cstddef>
#include <mutex>

#include "platform/win_types.h"

namespace platform::devices {

// A window of registers or device memory. Offsets are from the window's
// start; accesses never reach past its size (the mapping checks).
class DeviceWindow {
public:
    virtual ~DeviceWindow() = default;
    virtual ULONG Read32(ULONG offset) = 0;
    virtual void Write32(ULONG offset, ULONG value) = 0;
    // Byte runs: device memory serves them directly; registers by words.
    virtual void ReadBytes(ULONG offset, BYTE* out, ULONG count);
    virtual void WriteBytes(ULONG offset, const BYTE* in, ULONG count);
};

std::recursive_mutex& DeviceLock();
using DeviceGuard = std::lock_guard<std::recursive_mutex>;

// Attaches a device window at a kernel address, or detaches it (null).
void AttachWindow(ULONG kernelAddress, ULONG size, DeviceWindow* window);

// Mappings made with VirtualCopy and not yet released.
size_t LiveMappings();
// Accesses through an address that no live mapping covers, or that falls
// outside every window: each is refused (reads answer 0) and counted.
size_t StrayAccesses();
void ResetStrayAccesses();
// The next `count` reservations (VirtualAlloc) or copies (VirtualCopy) fail
// with ERROR_NOT_ENOUGH_MEMORY.
void FailReservations(int count);
void FailCopies(int count);

// The device window and offset behind a driver address, with the lock held.
struct Target {
    DeviceWindow* window = nullptr;
    ULONG offset = 0;
};
Target Resolve(const volatile void* address, size_t bytes);

}  // namespace platform::devices
