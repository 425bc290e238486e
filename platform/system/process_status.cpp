#include "platform/system/process_status.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/error_codes.h"
#include "platform/core/kernel_object.h"
#include "platform/core/last_error.h"
#include "platform/system/module_registry.h"
#include "platform/system/modules.h"

namespace platform {
namespace {

class ProcessObject final : public KernelObject {};

class SnapshotObject final : public KernelObject {
public:
    bool taken = false;  // the one process has been returned by Process32First/Next
};

bool IsThisProcess(HANDLE process) { return static_cast<bool>(ReferenceHandleAs<ProcessObject>(process)); }

DWORD CopyName(const std::u16string& name, LPWSTR out, DWORD size) {
    if (!out || size == 0 || name.empty()) {
        SetLastError(name.empty() ? ERROR_INVALID_HANDLE : ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const DWORD count = std::min<DWORD>(static_cast<DWORD>(name.size()), size - 1);
    std::memcpy(out, name.data(), count * sizeof(char16_t));
    out[count] = 0;
    return count;
}

BOOL FillEntry(HANDLE snapshot, PROCESSENTRY32* entry, bool first) {
    auto object = ReferenceHandleAs<SnapshotObject>(snapshot);
    if (!object) return FALSE;
    if (!entry || entry->dwSize < sizeof(PROCESSENTRY32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (first) object->taken = false;
    if (object->taken) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    object->taken = true;
    const DWORD size = entry->dwSize;
    *entry = PROCESSENTRY32{};
    entry->dwSize = size;
    entry->th32ProcessID = GetCurrentProcessId();
    entry->cntThreads = 1;
    CopyName(modules::DeviceBaseName(nullptr), entry->szExeFile, MAX_PATH);
    return TRUE;
}

}  // namespace
}  // namespace platform

using namespace platform;

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

HANDLE OpenProcess(DWORD, BOOL, DWORD processId) {
    if (processId != GetCurrentProcessId()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return MakeHandle(new ProcessObject);
}

BOOL EnumProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesNeeded) {
    if (!processIds || !bytesNeeded) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *bytesNeeded = 0;
    if (bytes >= sizeof(DWORD)) {
        processIds[0] = GetCurrentProcessId();
        *bytesNeeded = sizeof(DWORD);
    }
    return TRUE;
}

BOOL EnumProcessModules(HANDLE process, HMODULE* modules, DWORD bytes, DWORD* bytesNeeded) {
    if (!IsThisProcess(process)) return FALSE;
    if (!bytesNeeded || (!modules && bytes)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto loaded = modules::LoadedModules();
    *bytesNeeded = static_cast<DWORD>(loaded.size() * sizeof(HMODULE));
    const size_t fits = std::min<size_t>(loaded.size(), bytes / sizeof(HMODULE));
    std::copy_n(loaded.begin(), fits, modules);
    return TRUE;
}

DWORD GetModuleBaseNameW(HANDLE process, HMODULE module, LPWSTR name, DWORD size) {
    if (!IsThisProcess(process)) return 0;
    return CopyName(modules::DeviceBaseName(module), name, size);
}

DWORD GetModuleFileNameExW(HANDLE process, HMODULE module, LPWSTR name, DWORD size) {
    if (!IsThisProcess(process)) return 0;
    return CopyName(modules::DeviceFileName(module), name, size);
}

BOOL IsBadReadPtr(const void* pointer, uintptr_t) { return pointer ? FALSE : TRUE; }

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD) {
    if (!(flags & TH32CS_SNAPPROCESS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    return MakeHandle(new SnapshotObject);
}

BOOL Process32First(HANDLE snapshot, PROCESSENTRY32* entry) { return FillEntry(snapshot, entry, true); }
BOOL Process32Next(HANDLE snapshot, PROCESSENTRY32* entry) { return FillEntry(snapshot, entry, false); }
BOOL CloseToolhelp32Snapshot(HANDLE snapshot) { return CloseHandle(snapshot); }
