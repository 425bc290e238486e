// The host's command line: razora-vm [--lib FOLDER] [--tables] SCRIPT
#pragma once
#include <string>

namespace vm {

struct HostOptions {
    std::string libraryFolder;  // empty: the loader's default
    std::string scriptPath;
    bool tables = false;        // also print every export and the full tables
    bool help = false;
};

// Answers false with `error` set for a command line it cannot read.
bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);

inline constexpr const char* kUsage = "usage: razora-vm [--lib FOLDER] [--tables] SCRIPT";

// Every option, for --help.
inline constexpr const char* kHelp =
    "usage: razora-vm [--lib FOLDER] [--tables] SCRIPT\n"
    "Loads and binds the components, prints one line per component, runs the\n"
    "calls of SCRIPT and names the files they wrote.\n"
    "\n"
    "  --lib FOLDER  load the components from FOLDER (default: ../lib from the program)\n"
    "  --tables      also print each component's exports and its tables of script\n"
    "                functions, constants and properties, in French and English\n"
    "  --help        print this text\n"
    "\n"
    "The device's files live under RAZORA_ROOT when it is set, else under out/\n"
    "beside the build tree.\n";

}  // namespace vm
