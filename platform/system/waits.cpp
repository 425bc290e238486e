#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/synchronization.h"

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
    using namespace platform;
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    // The references keep every object alive for the whole wait.
    std::vector<KernelRef<WaitableObject>> held;
    std::vector<WaitableObject*> objects;
    held.reserve(count);
    objects.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        auto object = ReferenceHandleAs<WaitableObject>(handles[i]);
        if (!object) return WAIT_FAILED;
        objects.push_back(object.get());
        held.push_back(std::move(object));
    }
    return WaitDispatcher::Wait(objects, waitAll != FALSE, milliseconds);
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}
