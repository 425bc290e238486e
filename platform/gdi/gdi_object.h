// The objects behind HGDIOBJ handles, and the one table of live handles.
//
// Every call of the graphics interface takes GdiLock() for its whole run, so
// objects and device contexts can be shared between threads. A handle is the
// address of a live object; Lookup refuses a null, deleted or made-up one.
// Deleting an object that a device context still holds only marks it: it
// leaves the table at once and is freed when the last context lets it go.
#pragma once
#include <memory>
#include <mutex>

#include "platform/win_types.h"

namespace platform::gdi {

enum class ObjectKind { Pen, Brush, Font, Bitmap };

class GdiObject {
public:
    explicit GdiObject(ObjectKind kind) : kind_(kind) {}
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject() = default;

    ObjectKind kind() const { return kind_; }
    bool stock = false;
    int selections = 0;        // device contexts holding it
    bool deletePending = false;

private:
    ObjectKind kind_;
};

std::recursive_mutex& GdiLock();
using GdiGuard = std::lock_guard<std::recursive_mutex>;

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object);
GdiObject* LookupObject(HGDIOBJ handle);  // last error ERROR_INVALID_HANDLE when refused
HGDIOBJ HandleOf(GdiObject* object);

template <class T>
T* LookupObjectAs(HGDIOBJ handle, ObjectKind kind) {
    GdiObject* object = LookupObject(handle);
    return object && object->kind() == kind ? static_cast<T*>(object) : nullptr;
}

// Selection counting: Release frees an object whose deletion was pending.
void Retain(GdiObject* object);
void Release(GdiObject* object);

// Removes an object from the table and frees it (or marks it while selected).
BOOL DestroyObject(GdiObject* object);

}  // namespace platform::gdi
