#include "vm/host/host_options.h"

#include <string_view>

namespace vm {
namespace {

bool Refuse(std::string& error, const char* why) {
    error = why;
    return false;
}

bool CheckCompileForm(const HostOptions& options, std::string& error) {
    if (options.tables) return Refuse(error, "--tables does not go with --compile");
    if (options.files.empty()) return Refuse(error, "no file to compile");
    return true;
}

bool CheckScriptForm(HostOptions& options, bool modeGiven, std::string& error) {
    if (modeGiven) return Refuse(error, "--mode goes with --compile");
    if (!options.outputPath.empty()) return Refuse(error, "--output goes with --compile");
    if (!options.blockFolder.empty()) return Refuse(error, "--blocks goes with --compile");
    if (options.files.size() > 1) return Refuse(error, "only one script may be given");
    if (options.files.empty()) return Refuse(error, "no script given");
    options.scriptPath = options.files.front();
    return true;
}

}  // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    bool modeGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--lib") {
            if (i + 1 >= argc) {
                error = "--lib needs a folder";
                return false;
            }
            options.libraryFolder = argv[++i];
        } else if (arg == "--tables") {
            options.tables = true;
        } else if (arg == "--compile") {
            options.compile = true;
        } else if (arg == "--mode") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).size() != 1 || argv[i + 1][0] < '0' ||
                argv[i + 1][0] > '3') {
                error = "--mode needs a mode from 0 to 3";
                return false;
            }
            options.mode = static_cast<uint32_t>(argv[++i][0] - '0');
            modeGiven = true;
        } else if (arg == "--output") {
            if (i + 1 >= argc) {
                error = "--output needs a file";
                return false;
            }
            options.outputPath = argv[++i];
        } else if (arg == "--blocks") {
            if (i + 1 >= argc) {
                error = "--blocks needs a folder";
                return false;
            }
            options.blockFolder = argv[++i];
        } else if (arg == "--help") {
            options.help = true;
            return true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + std::string(arg);
            return false;
        } else {
            options.files.emplace_back(arg);
        }
    }
    return options.compile ? CheckCompileForm(options, error) : CheckScriptForm(options, modeGiven, error);
}

}  // namespace vm
