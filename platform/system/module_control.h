// Settings of the library loader, for the host and for tests.
#pragma once
#include <string>
#include <string_view>

namespace platform::module_control {

// The folder holding the libraries. Empty (the default) means the folder
// named by the RAZORA_LIB_DIR environment variable, else "../lib" from the
// folder of the running program (build/bin next to build/lib).
void SetLibraryFolder(std::string folder);
std::string LibraryFolder();

// The device folder that GetModuleFileNameW gives for the program and its
// libraries; default "\Program Files\Razora".
void SetProgramFolder(std::u16string folder);

// Switches a pseudo-module ("KERNEL32.DLL", "coredll.DLL", "PSAPI.DLL")
// between present and absent. KERNEL32 and coredll are present by default,
// PSAPI absent, as on the device. Answers false for an unknown name.
bool SetPseudoModulePresent(std::u16string_view name, bool present);
void ResetPseudoModules();

}  // namespace platform::module_control
