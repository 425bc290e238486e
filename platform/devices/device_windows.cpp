/*
 * Simulates the mappings that drivers make of device memory. VirtualAlloc reserves an inaccessible
 * address range, VirtualCopy ties it to a kernel address near an attached window, and VirtualFree
 * drops both. Resolve turns an address in such a range into a window and an offset. DeviceLock
 * guards the window and reservation lists and the failure counters; the stray count is atomic and
 * is read without it.
 */
#include "platform/devices/device_windows.h"

#include <sys/mman.h>

#include <atomic>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/devices/virtual_memory.h"

namespace platform::devices {
namespace {

constexpr ULONG kPage = 4096;

struct AttachedWindow {
    ULONG address;
    ULONG size;
    DeviceWindow* window;
};

// The size is kept as requested, not rounded to pages, so Resolve refuses an access past it even
// inside the last page.
struct Reservation {
    BYTE* base;
    size_t size;
    bool mapped = false;
    ULONG kernelBase = 0;
};

std::vector<AttachedWindow> gWindows;
std::vector<Reservation> gReservations;
std::atomic<size_t> gStray{0};
int gFailReservations = 0;
int gFailCopies = 0;

bool TakeFailure(int& count) {
    if (count <= 0) return false;
    --count;
    return true;
}

Reservation* FindReservation(const void* base) {
    for (auto& r : gReservations)
        if (r.base == base) return &r;
    return nullptr;
}

}  // namespace

void DeviceWindow::ReadBytes(ULONG offset, BYTE* out, ULONG count) {
    // Offset 6 reads the word at 4 and shifts it right by 16. Each byte reads its word afresh.
    for (ULONG i = 0; i < count; ++i) out[i] = BYTE(Read32((offset + i) & ~3u) >> (8 * ((offset + i) & 3)));
}

void DeviceWindow::WriteBytes(ULONG offset, const BYTE* in, ULONG count) {
    for (ULONG i = 0; i < count; ++i) {
        ULONG word = (offset + i) & ~3u, shift = 8 * ((offset + i) & 3);
        // Replaces one byte of the word: offset 5 changes only bits 8 to 15 of the word at 4.
        Write32(word, (Read32(word) & ~(0xFFu << shift)) | (ULONG(in[i]) << shift));
    }
}

std::recursive_mutex& DeviceLock() {
    static std::recursive_mutex lock;
    return lock;
}

void AttachWindow(ULONG kernelAddress, ULONG size, DeviceWindow* window) {
    DeviceGuard guard(DeviceLock());
    std::erase_if(gWindows, [&](const AttachedWindow& w) { return w.address == kernelAddress; });
    if (window) gWindows.push_back({kernelAddress, size, window});
}

size_t LiveMappings() {
    DeviceGuard guard(DeviceLock());
    size_t live = 0;
    for (const auto& r : gReservations) live += r.mapped;
    return live;
}

size_t StrayAccesses() { return gStray; }
void ResetStrayAccesses() { gStray = 0; }

void FailReservations(int count) {
    DeviceGuard guard(DeviceLock());
    gFailReservations = count;
}

void FailCopies(int count) {
    DeviceGuard guard(DeviceLock());
    gFailCopies = count;
}

// The caller must hold DeviceLock, since this walks the shared lists without taking it. With a
// window 0x300 past the mapping's kernel base, an access 0x318 into the range gives offset 0x18.
Target Resolve(const volatile void* address, size_t bytes) {
    auto p = reinterpret_cast<uintptr_t>(address);
    for (const auto& r : gReservations) {
        auto base = reinterpret_cast<uintptr_t>(r.base);
        if (!r.mapped || p < base || p + bytes > base + r.size) continue;
        // Computed in 64 bits so that an address near the top of the 32-bit range does not wrap.
        uint64_t kernel = uint64_t(r.kernelBase) + (p - base);
        for (const auto& w : gWindows)
            if (kernel >= w.address && kernel + bytes <= uint64_t(w.address) + w.size)
                return {w.window, ULONG(kernel - w.address)};
        break;
    }
    ++gStray;
    return {};
}

bool Reserve(SIZE_T size, void*& out) {
    DeviceGuard guard(DeviceLock());
    if (TakeFailure(gFailReservations)) return false;
    // Rounds up to whole pages: 5000 bytes become 8192.
    size_t rounded = (size + kPage - 1) / kPage * kPage;
    // PROT_NONE makes a direct dereference fault, so the range serves only as addresses for
    // Resolve.
    void* base = mmap(nullptr, rounded, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return false;
    gReservations.push_back({static_cast<BYTE*>(base), size});
    out = base;
    return true;
}

bool Copy(void* destination, ULONG kernel, DWORD size) {
    DeviceGuard guard(DeviceLock());
    Reservation* r = FindReservation(destination);
    // The destination must be the exact base of a reservation not yet mapped. The planned failure
    // is tested last, so a call refused by these checks does not use it up.
    if (!r || r->mapped || size > r->size || kernel % kPage || TakeFailure(gFailCopies)) return false;
    // Some window must start in the first page and before the end of the copy. For kernel address
    // 0x1000 and a window at 0x1300, size 0x200 is refused and 0x400 accepted.
    for (const auto& w : gWindows)
        if (w.address >= kernel && w.address - kernel < kPage && uint64_t(w.address) < uint64_t(kernel) + size) {
            r->mapped = true;
            r->kernelBase = kernel;
            return true;
        }
    return false;
}

bool Release(void* address) {
    DeviceGuard guard(DeviceLock());
    for (auto it = gReservations.begin(); it != gReservations.end(); ++it)
        if (it->base == address) {
            // Uses the same rounding as Reserve, so the whole range is given back.
            munmap(it->base, (it->size + kPage - 1) / kPage * kPage);
            gReservations.erase(it);
            return true;
        }
    return false;
}

}  // namespace platform::devices

LPVOID VirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protect) {
    void* base = nullptr;
    if (address || size == 0 || type != MEM_RESERVE || protect != PAGE_NOACCESS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!platform::devices::Reserve(size, base)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return base;
}

BOOL VirtualCopy(LPVOID destination, LPVOID source, DWORD size, DWORD) {
    // The source is a kernel address carried in a pointer, not memory to read from.
    if (!platform::devices::Copy(destination, ULONG(reinterpret_cast<uintptr_t>(source)), size)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

BOOL VirtualFree(LPVOID address, SIZE_T size, DWORD type) {
    if (size != 0 || type != MEM_RELEASE || !platform::devices::Release(address)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
