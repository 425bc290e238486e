// What the loader knows of the modules it gave out, for the platform's own
// use (resources, process enumeration).
#pragma once
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform::modules {

// The program first, then every library the loader has seen.
std::vector<HMODULE> LoadedModules();

// The module's device path and base name ("\Program Files\Razora\Tabulon.DLL",
// "Tabulon.DLL"); empty for a handle of nothing loaded.
std::u16string DeviceFileName(HMODULE module);
std::u16string DeviceBaseName(HMODULE module);

// The dynamic linker's record of a loaded library (null: the program), or
// null for pseudo-modules and handles of nothing loaded.
void* LinkMap(HMODULE module);

}  // namespace platform::modules
