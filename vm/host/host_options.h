// The host's command lines: razora-vm [--lib FOLDER] [--tables] SCRIPT, and
// razora-vm [--lib FOLDER] [--jobs N] --compile [--mode N] FILE...
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vm {

struct HostOptions {
    std::string libraryFolder;  // empty: the loader's default
    std::string scriptPath;
    bool tables = false;        // also print every export and the full tables
    bool help = false;
    bool compile = false;            // compile the files instead of running a script
    uint32_t mode = 0;               // the compile mode, 0 to 3
    std::vector<std::string> files;  // the files to compile
    std::string outputPath;          // where the produced code blocks go; empty: nowhere
    std::string blockFolder;         // one block file per source there; empty: none
    unsigned jobs = 1;               // compile processes, 1 to kMaxJobs; 1 compiles in the host alone
};

inline constexpr unsigned kMaxJobs = 64;

// Answers false with `error` set for a command line it cannot read.
bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);

inline constexpr const char* kUsage =
    "usage: razora-vm [--lib FOLDER] [--tables] SCRIPT\n"
    "       razora-vm [--lib FOLDER] [--jobs N] --compile [--mode N] [--output FILE] [--blocks FOLDER] SOURCE...";

// Every option, for --help.
inline constexpr const char* kHelp =
    "usage: razora-vm [--lib FOLDER] [--tables] SCRIPT\n"
    "       razora-vm [--lib FOLDER] [--jobs N] --compile [--mode N] [--output FILE] [--blocks FOLDER] SOURCE...\n"
    "The first form loads and binds the components, prints one line per\n"
    "component, runs the calls of SCRIPT and names the files they wrote. The\n"
    "second compiles each Quenlo SOURCE with the compiler component and prints\n"
    "every error as FILE:LINE:COLUMN: error CODE: TEXT; what compiles becomes\n"
    "a code block. No Quenlo is run.\n"
    "\n"
    "  --lib FOLDER  load the components from FOLDER (default: ../lib from the program)\n"
    "  --tables      also print each component's exports and its tables of script\n"
    "                functions, constants and properties, in French and English\n"
    "  --compile     compile the files given instead of running a script\n"
    "  --mode N      the compile mode: 0 dynamic code (the default), 1 watch\n"
    "                expression, 2 external-language code, 3 second watch form\n"
    "  --jobs N      compile in N worker processes, 1 to 64 (default 1: in the\n"
    "                host alone), each a contiguous share of the SOURCEs; what\n"
    "                is printed and written is the same as with one\n"
    "  --output FILE write every code block produced, byte for byte, one after\n"
    "                another, into FILE\n"
    "  --blocks FOLDER write the code block of each SOURCE into FOLDER as the\n"
    "                source's name with .blk for its extension, and name the file\n"
    "  --help        print this text\n"
    "\n"
    "Files are read as UTF-8 when they are valid UTF-8, else as code page 1252.\n"
    "\n"
    "The device's files live under RAZORA_ROOT when it is set, else under out/\n"
    "beside the build tree.\n";

}  // namespace vm
