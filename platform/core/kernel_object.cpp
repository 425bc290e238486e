/*
 * Tracks open handles in one locked table that maps an object's address to its handle count.
 * MakeHandle adds a handle without touching the reference count, ReferenceRaw looks an address up
 * and adds a reference, and CloseHandle removes a handle and drops its reference. The lock covers
 * only the table work, so OnClose and deletion run outside it.
 */
#include "platform/core/kernel_object.h"

#include <mutex>
#include <unordered_map>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"

namespace platform {
namespace {

struct HandleTable {
    std::mutex lock;
    std::unordered_map<KernelObject*, uint32_t> live;  // object -> number of open handles
};

HandleTable& Table() {
    static auto* table = new HandleTable;  // outlives static destructors that close handles
    return *table;
}

}  // namespace

void KernelObject::Release() noexcept {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

HANDLE MakeHandle(KernelObject* object) {
    if (!object) return nullptr;
    auto& table = Table();
    std::lock_guard guard(table.lock);
    ++table.live[object];
    return object;
}

KernelRef<KernelObject> ReferenceHandle(HANDLE handle) {
    KernelObject* object = detail::ReferenceRaw(handle);
    if (!object) return {};
    return KernelRef<KernelObject>::Adopt(object);
}

size_t LiveHandleCount() {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    size_t count = 0;
    for (auto& [object, handles] : table.live) count += handles;
    return count;
}

namespace detail {

void ReportInvalidHandle() { SetLastError(ERROR_INVALID_HANDLE); }

KernelObject* ReferenceRaw(HANDLE handle) {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    // The handle is only compared as a key; nothing is read through it until it is found.
    auto it = table.live.find(static_cast<KernelObject*>(handle));
    if (it == table.live.end()) {
        ReportInvalidHandle();
        return nullptr;
    }
    // Must happen under the lock: CloseHandle removes the last handle under the same lock before
    // it releases, so the object is still alive here.
    it->first->AddRef();
    return it->first;
}

}  // namespace detail
}  // namespace platform

BOOL CloseHandle(HANDLE handle) {
    using namespace platform;
    KernelObject* object = nullptr;
    bool last = false;
    {
        auto& table = Table();
        std::lock_guard guard(table.lock);
        auto it = table.live.find(static_cast<KernelObject*>(handle));
        if (it == table.live.end()) {
            detail::ReportInvalidHandle();
            return FALSE;
        }
        object = it->first;
        last = --it->second == 0;
        if (last) table.live.erase(it);
    }
    // With two handles open, the first close takes the count from 2 to 1 and skips OnClose.
    BOOL closed = last ? object->OnClose() : TRUE;
    object->Release();
    return closed;
}
