#include "platform/system/pseudo_modules.h"

#include <atomic>
#include <iterator>

#include "platform/system/debug_output.h"
#include "platform/system/library_names.h"
#include "platform/system/process_status.h"

// Entry points that other areas of the platform define; weak, so that a name
// whose implementation is not there yet is looked up as missing.
BOOL SetThreadLocale(LCID locale) __attribute__((weak));
BOOL GetDiskFreeSpaceExW(LPCWSTR folder, ULONGLONG* freeToCaller, ULONGLONG* total, ULONGLONG* totalFree)
    __attribute__((weak));
struct TRIVERTEX;
BOOL GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* meshes, ULONG meshCount, ULONG mode)
    __attribute__((weak));

namespace platform::pseudo_modules {
namespace {

struct PseudoModule {
    const char16_t* name;
    bool presentByDefault;
    std::atomic<bool> present;
};

PseudoModule gModules[] = {
    {u"KERNEL32.DLL", true, {true}},
    {u"coredll.DLL", true, {true}},
    {u"PSAPI.DLL", false, {false}},
};

PseudoModule& kKernel32 = gModules[0];
PseudoModule& kCoredll = gModules[1];
PseudoModule& kPsapi = gModules[2];

struct Entry {
    const PseudoModule* module;
    const char* name;
    void* address;
};

template <class F>
void* Address(F* function) {
    return reinterpret_cast<void*>(function);
}

const Entry kEntries[] = {
    {&kKernel32, "SetThreadLocale", Address(&SetThreadLocale)},
    {&kKernel32, "CreateToolhelp32Snapshot", Address(&CreateToolhelp32Snapshot)},
    {&kKernel32, "Process32First", Address(&Process32First)},
    {&kKernel32, "Process32Next", Address(&Process32Next)},
    {&kCoredll, "GetDiskFreeSpaceExW", Address(&GetDiskFreeSpaceExW)},
    {&kCoredll, "GradientFill", Address(&GradientFill)},
    {&kCoredll, "wprintf", Address(&platform::debug_output::ConsoleWprintf)},
    {&kPsapi, "EnumProcesses", Address(&EnumProcesses)},
    {&kPsapi, "EnumProcessModules", Address(&EnumProcessModules)},
    {&kPsapi, "GetModuleBaseNameW", Address(&GetModuleBaseNameW)},
    {&kPsapi, "GetModuleFileNameExW", Address(&GetModuleFileNameExW)},
};

PseudoModule* ByName(std::u16string_view name) {
    const LibraryName* row = FindLibraryName(name);
    if (!row || row->kind != LibraryKind::Pseudo) return nullptr;
    for (auto& module : gModules)
        if (std::u16string_view(module.name) == row->windowsName) return &module;
    return nullptr;
}

PseudoModule* ByHandle(HMODULE handle) {
    for (auto& module : gModules)
        if (handle == &module) return &module;
    return nullptr;
}

}  // namespace

HMODULE Find(std::u16string_view name) {
    PseudoModule* module = ByName(name);
    return module && module->present ? module : nullptr;
}

bool IsPseudo(HMODULE module) { return ByHandle(module) != nullptr; }

const char16_t* NameOf(HMODULE handle) {
    PseudoModule* module = ByHandle(handle);
    return module ? module->name : nullptr;
}

void* Lookup(HMODULE handle, std::string_view name) {
    for (const auto& entry : kEntries)
        if (entry.module == handle && name == entry.name) return entry.address;
    return nullptr;
}

bool SetPresent(std::u16string_view name, bool present) {
    PseudoModule* module = ByName(name);
    if (!module) return false;
    module->present = present;
    return true;
}

void ResetPresence() {
    for (auto& module : gModules) module.present = module.presentByDefault;
}

}  // namespace platform::pseudo_modules
