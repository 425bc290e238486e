// The main job as scripts/run-main runs it: razora-vm over the sample call
// script, under a device root readied as that script readies it
// (scripts/main-root: the sample data file, the registered printer
// "Atelier" on COM3) and with COM3 mapped to a file under the root, so no
// print job waits for a printer to be configured.
#pragma once
#include <string>

#include "tests/support/python_judge.h"

namespace judge {

// A given root is made anew; an empty one is the default beside the build
// tree. `options` go before the script (each with its trailing space),
// `environment` before the command.
Run RunMainJob(const std::string& root, const std::string& options = "", const std::string& environment = "");

// razora-vm over a call script under a device root, with the built
// components; its output and errors together.
Run RunCallScript(const std::string& root, const std::string& script);

// The lines of the sample call script from "# -- NAME --" to "# -- end of
// NAME --", both markers in; empty when there is no such section.
std::string MainJobSection(const std::string& name);

}  // namespace judge
