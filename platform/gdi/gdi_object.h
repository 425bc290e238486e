// The objects behind HGDIOBJ handles, and the one table of live handles.
//
// The table's lock is shared by lookups and held alone only to add or
// remove a handle, so calls on different device contexts do not wait on
// each other. A handle is the address of a live object; a lookup refuses a
// null, deleted or made-up one. An object is held while a device context
// has it selected, and while a call works on it (ObjectHold): deleting a
// held object only marks it; it leaves the table at once and is freed when
// the last holder lets it go.
#pragma once
#include <atomic>
#include <memory>
#include <utility>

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
    // Holders. A handle looked up in the table gains one under the table's
    // lock, so once the object has left the table the count only falls.
    std::atomic<int> selections{0};
    std::atomic<bool> deletePending{false};

private:
    ObjectKind kind_;
};

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object);
HGDIOBJ HandleOf(GdiObject* object);

// Holding counts: Release frees an object whose deletion was pending.
void Retain(GdiObject* object);
void Release(GdiObject* object);

// Removes a held object from the table: the last holder frees it.
BOOL DestroyObject(GdiObject* object);

// The live object behind a handle, held for as long as this lives; empty,
// with last error ERROR_INVALID_HANDLE, for a handle the table lacks.
class ObjectHold {
public:
    explicit ObjectHold(HGDIOBJ handle);
    ~ObjectHold() { Release(object_); }
    ObjectHold(const ObjectHold&) = delete;
    ObjectHold& operator=(const ObjectHold&) = delete;

    GdiObject* get() const { return object_; }
    GdiObject* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Of the kind asked, or null.
    template <class T>
    T* As(ObjectKind kind) const {
        return object_ && object_->kind() == kind ? static_cast<T*>(object_) : nullptr;
    }
    // Hands the hold over to the caller, who releases it.
    GdiObject* Take() { return std::exchange(object_, nullptr); }

private:
    GdiObject* object_;
};

}  // namespace platform::gdi
