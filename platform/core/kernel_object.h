// Kernel objects and their handles.
//
// A handle is the address of a live KernelObject (events, threads, files,
// find handles, snapshots...). Every handle the platform makes is entered in
// one table, so that a stale, null or made-up handle is refused with
// ERROR_INVALID_HANDLE instead of being followed. Objects are reference
// counted: the handle holds one reference, and code that works on an object
// holds a KernelRef for as long as it uses it, so CloseHandle from another
// thread never frees an object under its feet.
//
// An area adds a kind of object by deriving from KernelObject (or from
// WaitableObject, platform/system/wait_dispatcher.h), then
//   HANDLE h = platform::MakeHandle(new MyObject(...));
//   if (auto object = platform::ReferenceHandleAs<MyObject>(h)) ...
// CloseHandle closes any kind: it calls OnClose once, then drops the handle's
// reference; the object is deleted when its last reference goes.
// Lock order: the handle table's lock is taken last and held briefly, so
// MakeHandle and ReferenceHandle may be called under any other lock.
#pragma once
#include <atomic>
#include <cstdint>
#include <utility>

#include "platform/win_types.h"

BOOL CloseHandle(HANDLE handle);

namespace platform {

class KernelObject {
public:
    KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;

    void AddRef() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept;

    // Runs once, when the last handle is closed. Answers FALSE (with the last
    // error set) when closing fails, e.g. a file whose last write fails.
    virtual BOOL OnClose() { return TRUE; }

protected:
    virtual ~KernelObject() = default;

private:
    std::atomic<uint32_t> refs_{1};
};

// A counted reference to a kernel object; empty when the handle was bad.
template <class T>
class KernelRef {
public:
    KernelRef() = default;
    // Adopts one reference the caller already holds.
    static KernelRef Adopt(T* object) { KernelRef r; r.object_ = object; return r; }
    explicit KernelRef(T* object) : object_(object) { if (object_) object_->AddRef(); }
    KernelRef(const KernelRef& other) : KernelRef(other.object_) {}
    KernelRef(KernelRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    KernelRef& operator=(KernelRef other) noexcept { std::swap(object_, other.object_); return *this; }
    ~KernelRef() { if (object_) object_->Release(); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

// Opens a handle to `object`, handing it one reference the caller holds (a
// new object's creation reference). An object may have several handles
// (named objects opened twice): they are the same address, and OnClose runs
// when the last one is closed.
HANDLE MakeHandle(KernelObject* object);

// The object behind a live handle, or empty (last error ERROR_INVALID_HANDLE).
KernelRef<KernelObject> ReferenceHandle(HANDLE handle);

// The object behind a live handle when it is a T, or empty (last error
// ERROR_INVALID_HANDLE).
template <class T>
KernelRef<T> ReferenceHandleAs(HANDLE handle);

// Number of live handles: lets tests check that nothing leaks.
size_t LiveHandleCount();

}  // namespace platform

namespace platform::detail {
KernelObject* ReferenceRaw(HANDLE handle);  // adds a reference, or null
void ReportInvalidHandle();
}  // namespace platform::detail

template <class T>
platform::KernelRef<T> platform::ReferenceHandleAs(HANDLE handle) {
    KernelObject* object = detail::ReferenceRaw(handle);
    if (!object) return {};
    if (auto* typed = dynamic_cast<T*>(object)) return KernelRef<T>::Adopt(typed);
    object->Release();
    detail::ReportInvalidHandle();
    return {};
}
