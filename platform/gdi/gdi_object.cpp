#include "platform/gdi/gdi_object.h"

#include <mutex>
#include <unordered_set>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"

namespace platform::gdi {
namespace {

struct ObjectTable {
    std::mutex lock;
    std::unordered_set<GdiObject*> live;
};

ObjectTable& Table() {
    static auto* table = new ObjectTable;
    return *table;
}

}  // namespace

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
    GdiObject* raw = object.release();
    ObjectTable& t = Table();
    std::lock_guard guard(t.lock);
    t.live.insert(raw);
    return HandleOf(raw);
}

HGDIOBJ HandleOf(GdiObject* object) { return reinterpret_cast<HGDIOBJ>(object); }

ObjectHold::ObjectHold(HGDIOBJ handle) : object_(reinterpret_cast<GdiObject*>(handle)) {
    ObjectTable& t = Table();
    {
        std::lock_guard guard(t.lock);
        if (object_ && t.live.count(object_)) {
            ++object_->selections;
            return;
        }
    }
    object_ = nullptr;
    SetLastError(ERROR_INVALID_HANDLE);
}

void Retain(GdiObject* object) {
    if (!object) return;
    std::lock_guard guard(Table().lock);
    ++object->selections;
}

void Release(GdiObject* object) {
    if (!object) return;
    bool last;
    {
        std::lock_guard guard(Table().lock);
        last = --object->selections == 0 && object->deletePending;
    }
    if (last) delete object;
}

BOOL DestroyObject(GdiObject* object) {
    if (object->stock) return TRUE;
    std::lock_guard guard(Table().lock);
    if (!Table().live.erase(object)) {  // deleted by another thread meanwhile
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->deletePending = true;
    return TRUE;
}

}  // namespace platform::gdi
