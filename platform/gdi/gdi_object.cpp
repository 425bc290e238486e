#include "platform/gdi/gdi_object.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_set>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"

namespace platform::gdi {
namespace {

struct ObjectTable {
    std::shared_mutex lock;  // shared by lookups
    // On a cache line of its own: every lookup writes the lock's.
    alignas(64) std::unordered_set<GdiObject*> live;
};

ObjectTable& Table() {
    static auto* table = new ObjectTable;
    return *table;
}

}  // namespace

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
    GdiObject* raw = object.release();
    ObjectTable& t = Table();
    std::unique_lock guard(t.lock);
    t.live.insert(raw);
    return HandleOf(raw);
}

HGDIOBJ HandleOf(GdiObject* object) { return reinterpret_cast<HGDIOBJ>(object); }

ObjectHold::ObjectHold(HGDIOBJ handle) : object_(reinterpret_cast<GdiObject*>(handle)) {
    ObjectTable& t = Table();
    {
        std::shared_lock guard(t.lock);
        if (object_ && t.live.count(object_)) {
            object_->selections.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
    object_ = nullptr;
    SetLastError(ERROR_INVALID_HANDLE);
}

// Only a holder retains, so the object cannot be freed meanwhile.
void Retain(GdiObject* object) {
    if (object) object->selections.fetch_add(1, std::memory_order_relaxed);
}

// The deleting call marks the object while it holds it, so the last
// release, wherever it runs, sees the mark.
void Release(GdiObject* object) {
    if (!object || object->selections.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (object->deletePending.load(std::memory_order_acquire)) delete object;
}

BOOL DestroyObject(GdiObject* object) {
    if (object->stock) return TRUE;
    std::unique_lock guard(Table().lock);
    if (!Table().live.erase(object)) {  // deleted by another thread meanwhile
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->deletePending.store(true, std::memory_order_release);
    return TRUE;
}

}  // namespace platform::gdi
