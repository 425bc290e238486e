#include <array>
#include <mutex>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/threads.h"

namespace {

// Each allocation of a slot gets a new generation; a thread's value counts
// only while its generation matches, so a reused slot reads 0 everywhere.
struct Slots {
    std::mutex lock;
    std::array<bool, TLS_MINIMUM_AVAILABLE> used{};
    std::array<uint64_t, TLS_MINIMUM_AVAILABLE> generation{};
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

// The live generation of a slot, or 0 when it is not allocated.
uint64_t LiveGeneration(DWORD index) {
    if (index >= TLS_MINIMUM_AVAILABLE) return 0;
    auto& slots = Table();
    std::lock_guard guard(slots.lock);
    return slots.used[index] ? slots.generation[index] : 0;
}

}  // namespace

DWORD TlsAlloc() {
    auto& slots = Table();
    std::lock_guard guard(slots.lock);
    for (DWORD i = 0; i < TLS_MINIMUM_AVAILABLE; ++i) {
        if (slots.used[i]) continue;
        slots.used[i] = true;
        ++slots.generation[i];
        return i;
    }
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return TLS_OUT_OF_INDEXES;
}

BOOL TlsFree(DWORD index) {
    auto& slots = Table();
    std::lock_guard guard(slots.lock);
    if (index >= TLS_MINIMUM_AVAILABLE || !slots.used[index]) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    slots.used[index] = false;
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
