#include "platform/gdi/gdi_object.h"

#include <unordered_set>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"

namespace platform::gdi {
namespace {

std::unordered_set<GdiObject*>& LiveObjects() {
    static auto* live = new std::unordered_set<GdiObject*>;
    return *live;
}

}  // namespace

std::recursive_mutex& GdiLock() {
    static auto* lock = new std::recursive_mutex;
    return *lock;
}

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
    GdiObject* raw = object.release();
    LiveObjects().insert(raw);
    return HandleOf(raw);
}

HGDIOBJ HandleOf(GdiObject* object) { return reinterpret_cast<HGDIOBJ>(object); }

GdiObject* LookupObject(HGDIOBJ handle) {
    auto* object = reinterpret_cast<GdiObject*>(handle);
    if (object && LiveObjects().count(object)) return object;
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

void Retain(GdiObject* object) {
    if (object) ++object->selections;
}

void Release(GdiObject* object) {
    if (!object) return;
    if (--object->selections == 0 && object->deletePending) delete object;
}

BOOL DestroyObject(GdiObject* object) {
    if (object->stock) return TRUE;
    LiveObjects().erase(object);
    if (object->selections > 0) {
        object->deletePending = true;
        return TRUE;
    }
    delete object;
    return TRUE;
}

}  // namespace platform::gdi
