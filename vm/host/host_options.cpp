/*
 * Reads the command line in one pass, storing each option as it comes, then checks the result
 * against the rules of the compile form or the script form. Because the check waits until the loop
 * ends, options and files may come in any order. A failure leaves the options read so far in
 * place, so the caller should use them only after a true answer.
 */
#include "vm/host/host_options.h"

#include <string>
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

// A count of compile processes: decimal digits only, 1 to kMaxJobs.
bool ReadJobs(const char* text, unsigned& jobs) {
    const std::string_view digits = text ? text : "";
    // Two digits at most keep count below 100, so it cannot overflow: "64" passes, "65" fails the
    // range check below, and "008" is refused here.
    if (digits.empty() || digits.size() > 2) return false;
    unsigned count = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return false;
        count = count * 10 + unsigned(digit - '0');
    }
    if (count < 1 || count > kMaxJobs) return false;
    // Written only once the whole text has passed, so a refused count leaves the default.
    jobs = count;
    return true;
}

// The flags are needed because --mode 0 and --jobs 1 store the same values as the defaults and
// could not be noticed otherwise.
bool CheckScriptForm(HostOptions& options, bool modeGiven, bool jobsGiven, std::string& error) {
    if (modeGiven) return Refuse(error, "--mode goes with --compile");
    if (jobsGiven) return Refuse(error, "--jobs goes with --compile");
    if (!options.outputPath.empty()) return Refuse(error, "--output goes with --compile");
    if (!options.blockFolder.empty()) return Refuse(error, "--blocks goes with --compile");
    if (options.files.size() > 1) return Refuse(error, "only one script may be given");
    if (options.files.empty()) return Refuse(error, "no script given");
    options.scriptPath = options.files.front();
    return true;
}

}  // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    bool modeGiven = false, jobsGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--lib") {
            if (i + 1 >= argc) {
                error = "--lib needs a folder";
                return false;
            }
            // Steps over the value, so it is not read as an option itself: "--lib --tables" takes
            // "--tables" as the folder.
            options.libraryFolder = argv[++i];
        } else if (arg == "--tables") {
            options.tables = true;
        } else if (arg == "--compile") {
            options.compile = true;
        } else if (arg == "--mode") {
            // The length is tested before the digit, so "2" gives mode 2 while "10" and an empty
            // value are refused.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).size() != 1 || argv[i + 1][0] < '0' ||
                argv[i + 1][0] > '3') {
                error = "--mode needs a mode from 0 to 3";
                return false;
            }
            options.mode = static_cast<uint32_t>(argv[++i][0] - '0');
            modeGiven = true;
        } else if (arg == "--jobs") {
            if (!ReadJobs(i + 1 < argc ? argv[i + 1] : nullptr, options.jobs)) {
                error = "--jobs needs a number of processes from 1 to " + std::to_string(kMaxJobs);
                return false;
            }
            ++i;
            jobsGiven = true;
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
            // Leaves before the form checks, so --help needs no script; an error in an earlier
            // argument still wins.
            return true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + std::string(arg);
            return false;
        } else {
            // A lone "-" also lands here and counts as a file name.
            options.files.emplace_back(arg);
        }
    }
    return options.compile ? CheckCompileForm(options, error) : CheckScriptForm(options, modeGiven, jobsGiven, error);
}

}  // namespace vm
