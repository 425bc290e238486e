#include "vm/host/host_options.h"

#include <string_view>

namespace vm {

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error) {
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
        } else if (arg == "--help") {
            options.help = true;
            return true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + std::string(arg);
            return false;
        } else if (options.scriptPath.empty()) {
            options.scriptPath = arg;
        } else {
            error = "only one script may be given";
            return false;
        }
    }
    if (options.scriptPath.empty()) {
        error = "no script given";
        return false;
    }
    return true;
}

}  // namespace vm
