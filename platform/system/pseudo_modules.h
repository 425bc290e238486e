// The platform's own modules: "KERNEL32.DLL", "coredll.DLL" and "PSAPI.DLL",
// with the entry points the components look up in them by name.
#pragma once
#include <string_view>

#include "platform/win_types.h"

namespace platform::pseudo_modules {

// The handle of a pseudo-module by name (the name as in the library table),
// or null when it is unknown or switched off.
HMODULE Find(std::u16string_view name);
bool IsPseudo(HMODULE module);
// The module's Windows name ("KERNEL32.DLL"...), or null.
const char16_t* NameOf(HMODULE module);
// An entry point of a pseudo-module, or null when the module does not offer
// that name or the platform has no implementation for it.
void* Lookup(HMODULE module, std::string_view name);

bool SetPresent(std::u16string_view name, bool present);
void ResetPresence();

}  // namespace platform::pseudo_modules
