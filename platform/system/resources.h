// Named data blocks attached to a module, built into its library.
//
// A library attaches a block from a static initialiser; the block belongs to
// the library whose data holds the registration object, and is detached
// when the library is unloaded:
//     static const unsigned char kData[] = {...};
//     static const platform::ModuleResource kTable(RT_RCDATA, u"PROPAVAIL", kData, sizeof kData);
// Types and names are numbers (MAKEINTRESOURCEW) or texts compared without
// case; a text "#10" is the number 10.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/win_types.h"

inline LPCWSTR MAKEINTRESOURCEW(WORD id) { return reinterpret_cast<LPCWSTR>(uintptr_t{id}); }
inline bool IS_INTRESOURCE(LPCWSTR id) { return (reinterpret_cast<uintptr_t>(id) >> 16) == 0; }
inline LPCWSTR const RT_RCDATA = reinterpret_cast<LPCWSTR>(uintptr_t{10});
inline LPCWSTR const RT_VERSION = reinterpret_cast<LPCWSTR>(uintptr_t{16});

// NULL module: the program. ERROR_RESOURCE_DATA_NOT_FOUND when the module
// has no resources, ERROR_RESOURCE_TYPE_NOT_FOUND when none of that type,
// ERROR_RESOURCE_NAME_NOT_FOUND when none of that name.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

namespace platform {

class ModuleResource {
public:
    // `data` must outlive the registration (static data of the library).
    ModuleResource(LPCWSTR type, LPCWSTR name, const void* data, size_t size);
    ~ModuleResource();
    ModuleResource(const ModuleResource&) = delete;
    ModuleResource& operator=(const ModuleResource&) = delete;
};

}  // namespace platform
