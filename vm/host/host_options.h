// The host's command line: razora-vm [--lib FOLDER] SCRIPT
#pragma once
#include <string>

namespace vm {

struct HostOptions {
    std::string libraryFolder;  // empty: the loader's default
    std::string scriptPath;
};

// Answers false with `error` set for a command line it cannot read.
bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);

inline constexpr const char* kUsage = "usage: razora-vm [--lib FOLDER] SCRIPT";

}  // namespace vm
