#include <mutex>

#include "platform/system/synchronization.h"

namespace {
std::recursive_mutex& Lock(CRITICAL_SECTION* section) {
    return *static_cast<std::recursive_mutex*>(section->lock);
}
}  // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section) { section->lock = new std::recursive_mutex; }

void DeleteCriticalSection(CRITICAL_SECTION* section) {
    delete static_cast<std::recursive_mutex*>(section->lock);
    section->lock = nullptr;
}

void EnterCriticalSection(CRITICAL_SECTION* section) { Lock(section).lock(); }

BOOL TryEnterCriticalSection(CRITICAL_SECTION* section) { return Lock(section).try_lock() ? TRUE : FALSE; }

void LeaveCriticalSection(CRITICAL_SECTION* section) { Lock(section).unlock(); }
