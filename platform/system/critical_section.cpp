#include <mutex>

#include "platform/system/synchronization.h"

namespace {

// As Windows does, a contended section is tried again this many times
// before the thread sleeps: holds are mostly a few instructions long.
constexpr int kSpinCount = 1000;

std::recursive_mutex& Lock(CRITICAL_SECTION* section) {
    return *static_cast<std::recursive_mutex*>(section->lock);
}
}  // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section) { section->lock = new std::recursive_mutex; }

void DeleteCriticalSection(CRITICAL_SECTION* section) {
    delete static_cast<std::recursive_mutex*>(section->lock);
    section->lock = nullptr;
}

void EnterCriticalSection(CRITICAL_SECTION* section) {
    std::recursive_mutex& lock = Lock(section);
    for (int spin = 0; spin < kSpinCount; ++spin) {
        if (lock.try_lock()) return;
        __builtin_ia32_pause();
    }
    lock.lock();
}

BOOL TryEnterCriticalSection(CRITICAL_SECTION* section) { return Lock(section).try_lock() ? TRUE : FALSE; }

void LeaveCriticalSection(CRITICAL_SECTION* section) { Lock(section).unlock(); }
