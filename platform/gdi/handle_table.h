// The live objects behind one kind of handle. Lookups share the table's
// lock; only adding or removing an object takes it alone.
#pragma once
#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace platform::gdi {

template <class T>
class HandleTable {
public:
    void Add(T* object) {
        std::unique_lock guard(lock_);
        live_.insert(object);
    }
    // False when the object was not in the table.
    bool Remove(T* object) {
        std::unique_lock guard(lock_);
        return live_.erase(object) > 0;
    }
    // Runs `found` on the object under the shared lock, while it cannot be
    // removed; false for an object the table lacks.
    template <class Found>
    bool WhileLive(T* object, Found found) {
        std::shared_lock guard(lock_);
        if (!object || !live_.count(object)) return false;
        found(object);
        return true;
    }

private:
    std::shared_mutex lock_;
    // On a cache line of its own: every lookup writes the lock's.
    alignas(64) std::unordered_set<T*> live_;
};

}  // namespace platform::gdi
