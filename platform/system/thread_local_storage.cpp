#include <array>
#include <atomic>
#include <mutex>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/threads.h"

namespace {

// Each allocation of a slot gets a new generation (0: the slot is free); a
// thread's value counts only while its generation matches, so a reused slot
// reads 0 everywhere. Reads take no lock: the frame's allocators read their
// slot on every allocation.
struct Slots {
    std::mutex allocation;  // serialises TlsAlloc and TlsFree
    uint64_t lastGeneration = 0;
    std::array<std::atomic<uint64_t>, TLS_MINIMUM_AVAILABLE> generation{};
};

Slots& Table() {
    static Slots slots;
    return slots;
}

struct ThreadValue {
    uint64_t generation = 0;
    LPVOID value = nullptr;
};
thread_local std::array<ThreadValue, TLS_MINIMUM_AVAILABLE> tValues;

uint64_t LiveGeneration(DWORD index) {
    if (index >= TLS_MINIMUM_AVAILABLE) return 0;
    return Table().generation[index].load(std::memory_order_acquire);
}

}  // namespace

DWORD TlsAlloc() {
    auto& slots = Table();
    std::lock_guard guard(slots.allocation);
    for (DWORD i = 0; i < TLS_MINIMUM_AVAILABLE; ++i) {
        if (slots.generation[i].load(std::memory_order_relaxed) != 0) continue;
        slots.generation[i].store(++slots.lastGeneration, std::memory_order_release);
        return i;
    }
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return TLS_OUT_OF_INDEXES;
}

BOOL TlsFree(DWORD index) {
    auto& slots = Table();
    std::lock_guard guard(slots.allocation);
    if (LiveGeneration(index) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    slots.generation[index].store(0, std::memory_order_release);
    return TRUE;
}

LPVOID TlsGetValue(DWORD index) {
    const uint64_t generation = LiveGeneration(index);
    if (generation == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    const ThreadValue& slot = tValues[index];
    return slot.generation == generation ? slot.value : nullptr;
}

BOOL TlsSetValue(DWORD index, LPVOID value) {
    const uint64_t generation = LiveGeneration(index);
    if (generation == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    tValues[index] = {generation, value};
    return TRUE;
}
