// The loader over dlopen: every module handle given out or met is recorded
// here with its file, its device name and the number of loads it holds. A
// handle the platform did not load (a library loaded by its host with plain
// dlopen) is as good as one it did, while the object is loaded.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/library_names.h"
#include "platform/system/module_control.h"
#include "platform/system/module_registry.h"
#include "platform/system/modules.h"
#include "platform/system/pseudo_modules.h"

namespace platform {
namespace {

struct ModuleRecord {
    std::string path;         // the file, empty for the program
    std::u16string baseName;  // the device's name of the file
    int loads = 0;            // LoadLibraryW calls not yet freed
};

struct ModuleTable {
    std::mutex lock;
    std::map<void*, ModuleRecord> modules;
    std::string libraryFolder;
    std::u16string programFolder = u"\\Program Files\\Razora";
};

ModuleTable& Table() {
    static auto* table = new ModuleTable;
    return *table;
}

thread_local std::string tLoadError;

std::u16string Widen(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::string Narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? char(c) : '?';
    return out;
}

std::string ProgramPath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

// The device's name for a file: the table's name, else the file's own name.
std::u16string DeviceBaseName(const std::string& path) {
    const std::string file = std::filesystem::path(path).filename().string();
    if (const LibraryName* row = FindLibraryFile(file)) return row->windowsName;
    return Widen(file);
}

void* ProgramHandle() {
    static void* handle = [] {
        void* h = dlopen(nullptr, RTLD_LAZY);
        auto& table = Table();
        std::lock_guard guard(table.lock);
        auto& record = table.modules[h];
        record.baseName = Widen(std::filesystem::path(ProgramPath()).filename().string()) + u".exe";
        return h;
    }();
    return handle;
}

// The link map of a live handle, or null.
link_map* LinkMapOf(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0) return nullptr;
    return map;
}

void RecordLoad(void* handle, const std::string& path, int loads) {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    auto& record = table.modules[handle];
    record.path = path;
    record.baseName = DeviceBaseName(path);
    record.loads += loads;
}

int CollectObjectName(dl_phdr_info* info, size_t, void* names) {
    static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name ? info->dlpi_name : "");
    return 0;
}

// The file of the library loaded now whose handle is `handle`, found by
// asking the dynamic linker for each loaded object's handle in turn, so a
// forged or freed handle is never read through.
std::optional<std::string> LoadedLibraryPath(void* handle) {
    std::vector<std::string> names;
    dl_iterate_phdr(CollectObjectName, &names);
    for (const std::string& name : names) {
        if (name.empty()) continue;  // the program, answered by its own handle
        void* loaded = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!loaded) continue;
        dlclose(loaded);
        if (loaded == handle) return name;
    }
    return std::nullopt;
}

// True for the program, a library the platform holds a load of, or any
// library loaded now by whoever loaded it (recorded on the way, so its file
// name is known). A record of a library no longer loaded is dropped.
bool IsLiveModule(void* handle) {
    if (!handle) return false;
    if (handle == ProgramHandle()) return true;
    auto& table = Table();
    {
        std::lock_guard guard(table.lock);
        auto it = table.modules.find(handle);
        if (it != table.modules.end() && it->second.loads > 0) return true;
    }
    const std::optional<std::string> path = LoadedLibraryPath(handle);
    if (!path) {
        std::lock_guard guard(table.lock);
        auto it = table.modules.find(handle);
        if (it != table.modules.end() && it->second.loads == 0) table.modules.erase(it);
        return false;
    }
    RecordLoad(handle, *path, 0);
    return true;
}

std::string LibraryPath(const LibraryName& row) {
    return module_control::LibraryFolder() + "/" + row.fileName;
}

}  // namespace

namespace modules {

HMODULE ModuleContaining(const void* address) {
    Dl_info info{};
    link_map* map = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map) return nullptr;
    if (!map->l_name || !*map->l_name) return ProgramHandle();
    void* handle = dlopen(map->l_name, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return nullptr;
    dlclose(handle);  // the library stays loaded by whoever loaded it
    RecordLoad(handle, map->l_name, 0);
    return handle;
}

const char* LastLoadError() { return tLoadError.c_str(); }

std::vector<HMODULE> LoadedModules() {
    std::vector<HMODULE> seen;
    {
        auto& table = Table();
        std::lock_guard guard(table.lock);
        for (auto& [handle, record] : table.modules) seen.push_back(handle);
    }
    std::vector<HMODULE> out{ProgramHandle()};
    for (HMODULE handle : seen)
        if (handle != out.front() && IsLiveModule(handle)) out.push_back(handle);
    return out;
}

std::u16string DeviceFileName(HMODULE module) {
    if (const char16_t* pseudo = pseudo_modules::NameOf(module)) return std::u16string(u"\\Windows\\") + pseudo;
    if (!module) module = ProgramHandle();
    if (!IsLiveModule(module)) return {};
    auto& table = Table();
    std::lock_guard guard(table.lock);
    auto it = table.modules.find(module);
    if (it == table.modules.end()) return {};
    return table.programFolder + u"\\" + it->second.baseName;
}

std::u16string DeviceBaseName(HMODULE module) {
    std::u16string full = DeviceFileName(module);
    return std::u16string(LibraryBaseName(full));
}

void* LinkMap(HMODULE module) {
    if (!module) module = ProgramHandle();
    if (pseudo_modules::IsPseudo(module) || !IsLiveModule(module)) return nullptr;
    return LinkMapOf(module);
}

}  // namespace modules

namespace module_control {

void SetLibraryFolder(std::string folder) {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    table.libraryFolder = std::move(folder);
}

std::string LibraryFolder() {
    {
        auto& table = Table();
        std::lock_guard guard(table.lock);
        if (!table.libraryFolder.empty()) return table.libraryFolder;
    }
    if (const char* folder = std::getenv("RAZORA_LIB_DIR"); folder && *folder) return folder;
    return (std::filesystem::path(ProgramPath()).parent_path().parent_path() / "lib").string();
}

void SetProgramFolder(std::u16string folder) {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    table.programFolder = std::move(folder);
}

bool SetPseudoModulePresent(std::u16string_view name, bool present) {
    return pseudo_modules::SetPresent(name, present);
}

void ResetPseudoModules() { pseudo_modules::ResetPresence(); }

}  // namespace module_control
}  // namespace platform

using namespace platform;

HMODULE LoadLibraryW(LPCWSTR name) {
    const LibraryName* row = name ? FindLibraryName(name) : nullptr;
    if (!row) {
        tLoadError = "not a known library: " + (name ? Narrow(name) : std::string("(null)"));
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    if (row->kind == LibraryKind::Pseudo) {
        HMODULE pseudo = pseudo_modules::Find(row->windowsName);
        if (!pseudo) {
            tLoadError = Narrow(row->windowsName) + " is switched off";
            SetLastError(ERROR_MOD_NOT_FOUND);
        }
        return pseudo;
    }
    // dlopen runs the library's initialisers, which may call back into the
    // loader: the table's lock is not held here.
    const std::string path = LibraryPath(*row);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        tLoadError = error ? error : path;
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    RecordLoad(handle, path, 1);
    return handle;
}

BOOL FreeLibrary(HMODULE module) {
    if (pseudo_modules::IsPseudo(module)) return TRUE;
    std::string path;
    {
        auto& table = Table();
        std::lock_guard guard(table.lock);
        auto it = module ? table.modules.find(module) : table.modules.end();
        if (it != table.modules.end() && it->second.loads > 0) {
            --it->second.loads;
            path = it->second.path;
        }
    }
    // Never more frees than loads: a library the platform holds no load of
    // belongs to whoever loaded it.
    if (path.empty()) {
        if (IsLiveModule(module)) return TRUE;
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    dlclose(module);  // runs the library's finalisers when this was the last load
    void* still = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (still) {
        dlclose(still);
        return TRUE;
    }
    auto& table = Table();
    std::lock_guard guard(table.lock);
    auto it = table.modules.find(module);
    if (it != table.modules.end() && it->second.loads == 0) table.modules.erase(it);
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    if (!name || reinterpret_cast<uintptr_t>(name) < 0x10000) {  // ordinals are not offered
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    if (pseudo_modules::IsPseudo(module)) {
        void* entry = pseudo_modules::Lookup(module, name);
        if (!entry) SetLastError(ERROR_PROC_NOT_FOUND);
        return reinterpret_cast<FARPROC>(entry);
    }
    if (!module) module = ProgramHandle();
    link_map* own = IsLiveModule(module) ? LinkMapOf(module) : nullptr;
    if (!own) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    void* entry = dlsym(module, name);
    // dlsym also searches the libraries this one depends on: keep only the
    // module's own exports.
    Dl_info info{};
    link_map* where = nullptr;
    if (!entry || !dladdr1(entry, &info, reinterpret_cast<void**>(&where), RTLD_DL_LINKMAP) || where != own) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(entry);
}

HMODULE GetModuleHandleW(LPCWSTR name) {
    if (!name) return ProgramHandle();
    const LibraryName* row = FindLibraryName(name);
    if (!row) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    if (row->kind == LibraryKind::Pseudo) {
        HMODULE pseudo = pseudo_modules::Find(row->windowsName);
        if (!pseudo) SetLastError(ERROR_MOD_NOT_FOUND);
        return pseudo;
    }
    const std::string path = LibraryPath(*row);
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    dlclose(handle);
    RecordLoad(handle, path, 0);
    return handle;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
    const std::u16string name = modules::DeviceFileName(module);
    if (name.empty()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (name.size() >= size) {
        std::memcpy(buffer, name.data(), (size - 1) * sizeof(char16_t));
        buffer[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, name.data(), name.size() * sizeof(char16_t));
    buffer[name.size()] = 0;
    return static_cast<DWORD>(name.size());
}
