#include "platform/gdi/gdi_object.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/handle_table.h"

namespace platform::gdi {
namespace {

HandleTable<GdiObject>& Table() {
    static auto* table = new HandleTable<GdiObject>;
    return *table;
}

}  // namespace

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
    GdiObject* raw = object.release();
    Table().Add(raw);
    return HandleOf(raw);
}

HGDIOBJ HandleOf(GdiObject* object) { return reinterpret_cast<HGDIOBJ>(object); }

ObjectHold::ObjectHold(HGDIOBJ handle) : object_(reinterpret_cast<GdiObject*>(handle)) {
    auto hold = [](GdiObject* live) { live->selections.fetch_add(1, std::memory_order_relaxed); };
    if (Table().WhileLive(object_, hold)) return;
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
    if (!Table().Remove(object)) {  // deleted by another thread meanwhile
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->deletePending.store(true, std::memory_order_release);
    return TRUE;
}

}  // namespace platform::gdi
