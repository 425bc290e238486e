// The project's reports beside the call script: every "*.report" file in
// its folder, in the VM's text form, becomes a project report (its path
// "\Etats\NAME.etat") whose compiled description the report component
// builds; the host prints what became of each.
#pragma once
#include <filesystem>
#include <ostream>

namespace vm {

// False when a file has errors (each printed with its line).
bool LoadProjectReports(const std::filesystem::path& folder, std::ostream& out, std::ostream& errors);

}  // namespace vm
