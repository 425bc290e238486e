/*
 * Keeps a table of stream devices by folded name and opens them as kernel handles.
 * OpenStreamDevice checks the form of the name, finds the device, lets its Open decide, and wraps
 * the folded name in a DeviceObject. DeviceIoControl goes from handle to name to device on each
 * call, so the device must still be registered then. The table holds plain pointers and never
 * deletes a device.
 */
#include "platform/devices/device_io.h"

#include <map>
#include <mutex>

#include "platform/core/error_codes.h"
#include "platform/core/kernel_object.h"
#include "platform/core/last_error.h"
#include "platform/files/ce_path.h"

namespace platform::devices {
namespace {

std::mutex gLock;

std::map<std::u16string, StreamDevice*>& Devices() {
    static std::map<std::u16string, StreamDevice*> devices;
    return devices;
}

std::u16string Folded(std::u16string_view name) {
    std::u16string folded;
    for (char16_t unit : name) folded += platform::files::FoldNameUnit(unit);
    return folded;
}

// "IMC1:" passes; "COM10:" has six units and fails.
bool IsDeviceName(std::u16string_view name) {
    if (name.size() != 5 || name[4] != u':' || name[3] < u'0' || name[3] > u'9') return false;
    for (int i = 0; i < 3; ++i)
        if (!((name[i] >= u'A' && name[i] <= u'Z') || (name[i] >= u'a' && name[i] <= u'z'))) return false;
    return true;
}

// Holds the name and not the device pointer, so once the device is removed, a call on an old
// handle fails at the lookup.
class DeviceObject : public KernelObject {
public:
    explicit DeviceObject(std::u16string name) : name(std::move(name)) {}
    const std::u16string name;
};

StreamDevice* Find(const std::u16string& folded) {
    std::lock_guard guard(gLock);
    auto it = Devices().find(folded);
    return it == Devices().end() ? nullptr : it->second;
}

}  // namespace

void RegisterStreamDevice(const std::u16string& name, StreamDevice* device) {
    std::lock_guard guard(gLock);
    if (device)
        Devices()[Folded(name)] = device;
    else
        Devices().erase(Folded(name));
}

bool OpenStreamDevice(LPCWSTR path, HANDLE& out) {
    if (!path) return false;
    std::u16string_view name(path);
    if (!name.empty() && (name[0] == u'\\' || name[0] == u'/')) name.remove_prefix(1);
    if (!IsDeviceName(name)) return false;
    std::u16string folded = Folded(name);
    StreamDevice* device = Find(folded);
    // From here on every return is true, so the failure value is put in place before anything can
    // refuse.
    out = INVALID_HANDLE_VALUE;
    if (!device) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return true;
    }
    // No error is set here: the last error is left to the device's own Open.
    if (!device->Open()) return true;
    out = MakeHandle(new DeviceObject(folded));
    SetLastError(ERROR_SUCCESS);
    return true;
}

}  // namespace platform::devices

BOOL DeviceIoControl(HANDLE handle, DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize,
                     DWORD* returned, OVERLAPPED*) {
    using namespace platform::devices;
    auto object = platform::ReferenceHandleAs<DeviceObject>(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    StreamDevice* device = Find(object->name);
    if (!device) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Gives Control a place to write the count when the caller passes none.
    DWORD ignored = 0;
    return device->Control(code, in, inSize, out, outSize, returned ? returned : &ignored);
}
