/*
 * Gives the process uncached access to device registers: VirtualAlloc reserves address space and
 * VirtualCopy points it at the registers' pages. The caller owns the window and gives it back
 * through UnmapRegisterWindow.
 */
#include "camera/register_window.h"

#include "platform/core/last_error.h"
#include "platform/devices/virtual_memory.h"
#include "platform/system/debug_output.h"

namespace camera {
namespace {

constexpr ULONG kPage = 4096;
const char16_t kWhat[] = u"mapping of registers failed";

}  // namespace

volatile ULONG* MapRegisterWindow(ULONG address, ULONG size) {
    // Mapping works on whole pages, so the offset is taken off the address, covered by one extra
    // page and added back on return: 0xB0001010 maps from 0xB0001000 and yields the base plus
    // 0x10.
    ULONG offset = address % kPage;
    if (offset != 0) size += kPage;
    void* reservation = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
    if (!reservation) {
        NKDbgPrintfW(u"VirtualAlloc failed! %s : size=0x%x, (0x%x)\r\n", kWhat, size, GetLastError());
        return nullptr;
    }
    auto* aligned = reinterpret_cast<void*>(uintptr_t(address - offset));
    if (!VirtualCopy(reservation, aligned, size, PAGE_READWRITE | PAGE_NOCACHE)) {
        NKDbgPrintfW(u"VirtualCopy failed! %s : addr=0x%x, offset=0x%x(0x%x)\r\n", kWhat, address - offset,
                     offset, GetLastError());
        VirtualFree(reservation, 0, MEM_RELEASE);
        return nullptr;
    }
    return reinterpret_cast<volatile ULONG*>(static_cast<BYTE*>(reservation) + offset);
}

void UnmapRegisterWindow(volatile void* window) {
    if (!window) return;
    // The offset is below one page, so clearing the low 12 bits recovers the base, which
    // MEM_RELEASE requires.
    auto base = reinterpret_cast<uintptr_t>(window) & ~uintptr_t(kPage - 1);
    VirtualFree(reinterpret_cast<void*>(base), 0, MEM_RELEASE);
}

}  // namespace camera
