/*
 * Carries register reads and writes to the device behind a mapped window. Under the device lock an
 * address is resolved to a window and an offset in it, and the access is made there. The USHORT
 * forms and the ULONG buffer forms take no lock themselves but go through the UCHAR buffer forms,
 * which do. Without a window a read gives zeros and a write is dropped, with no error reported.
 */
#include "platform/devices/register_access.h"

#include <cstring>

#include "platform/devices/device_windows.h"

namespace {

using platform::devices::DeviceGuard;
using platform::devices::DeviceLock;
using platform::devices::Resolve;

}  // namespace

ULONG READ_REGISTER_ULONG(volatile ULONG* reg) {
    DeviceGuard guard(DeviceLock());
    auto target = Resolve(reg, 4);
    return target.window ? target.window->Read32(target.offset) : 0;
}

void WRITE_REGISTER_ULONG(volatile ULONG* reg, ULONG value) {
    DeviceGuard guard(DeviceLock());
    if (auto target = Resolve(reg, 4); target.window) target.window->Write32(target.offset, value);
}

USHORT READ_REGISTER_USHORT(volatile USHORT* reg) {
    USHORT value = 0;
    READ_REGISTER_BUFFER_UCHAR(reinterpret_cast<volatile UCHAR*>(reg), reinterpret_cast<UCHAR*>(&value), 2);
    return value;
}

void WRITE_REGISTER_USHORT(volatile USHORT* reg, USHORT value) {
    WRITE_REGISTER_BUFFER_UCHAR(reinterpret_cast<volatile UCHAR*>(reg), reinterpret_cast<const UCHAR*>(&value), 2);
}

void READ_REGISTER_BUFFER_ULONG(volatile ULONG* reg, ULONG* buffer, ULONG count) {
    // The count is in ULONGs, so 3 becomes 12 bytes; it must stay below 0x40000000 for the product
    // to fit.
    READ_REGISTER_BUFFER_UCHAR(reinterpret_cast<volatile UCHAR*>(reg), reinterpret_cast<UCHAR*>(buffer), count * 4);
}

void WRITE_REGISTER_BUFFER_ULONG(volatile ULONG* reg, const ULONG* buffer, ULONG count) {
    WRITE_REGISTER_BUFFER_UCHAR(reinterpret_cast<volatile UCHAR*>(reg), reinterpret_cast<const UCHAR*>(buffer),
                                count * 4);
}

void READ_REGISTER_BUFFER_UCHAR(volatile UCHAR* reg, UCHAR* buffer, ULONG count) {
    DeviceGuard guard(DeviceLock());
    auto target = Resolve(reg, count);
    // Clearing the buffer keeps a caller from reading stale bytes as register contents.
    if (target.window)
        target.window->ReadBytes(target.offset, buffer, count);
    else
        std::memset(buffer, 0, count);
}

void WRITE_REGISTER_BUFFER_UCHAR(volatile UCHAR* reg, const UCHAR* buffer, ULONG count) {
    DeviceGuard guard(DeviceLock());
    if (auto target = Resolve(reg, count); target.window) target.window->WriteBytes(target.offset, buffer, count);
}
