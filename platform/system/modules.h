// Libraries: loading, entry points by name, module handles and file names.
//
// A module handle is what dlopen answers for the library (the main
// program's for GetModuleHandleW(NULL)), whoever loaded it, or one of the
// platform's own pseudo-modules. A handle of nothing loaded now (forged or
// freed) is refused with ERROR_INVALID_HANDLE, never read through. Windows names map to files through the one table of
// library names (platform/system/library_names.h); the files are looked for
// in the library folder (platform/system/module_control.h). Libraries are
// loaded RTLD_LOCAL, so GetProcAddress finds only the names the library
// itself exports.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// The generic function type: callers cast it to the entry's own type.
using FARPROC = void (*)();

// The name may carry a folder (ignored: the library comes from the library
// folder) and may lack its ".DLL". ERROR_MOD_NOT_FOUND when the name is not
// in the table, the file is missing or does not load, or the pseudo-module
// is switched off.
HMODULE LoadLibraryW(LPCWSTR name);
// A library the platform holds no load of is left to whoever loaded it: TRUE,
// nothing unloaded.
BOOL FreeLibrary(HMODULE module);
// The entry `name` exported by the module itself (ERROR_PROC_NOT_FOUND
// otherwise; ERROR_INVALID_HANDLE for a handle of nothing loaded).
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// NULL: the program. Otherwise a library already loaded, without loading it
// or counting a reference.
HMODULE GetModuleHandleW(LPCWSTR name);
// The module's file as the device names it: the program and the libraries
// are in the program folder ("\Program Files\Razora" unless set), the
// pseudo-modules in "\Windows". Answers the length copied; a buffer that is
// too small gets the truncated name, NUL-terminated, the answer `size` and
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

namespace platform::modules {

// The handle of the library (or program) whose code or data holds `address`:
// lets a library find its own module from its initialisers.
HMODULE ModuleContaining(const void* address);

// The loader's text for the last failed load of this thread.
const char* LastLoadError();

// GetProcAddress answered as the entry's own function type.
template <typename Fn>
Fn EntryPoint(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(GetProcAddress(module, name));
}

}  // namespace platform::modules
