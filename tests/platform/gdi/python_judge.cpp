/*
 * Runs a Python script through a temporary file and a pipe, and hands back what it printed to
 * standard output.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/platform/gdi/gdi_fixture.h"

namespace gdi_test {

std::string RunPython(const std::string& script) {
    const char* python = std::getenv("RAZORA_PYTHON");
    std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/gdi_judge_" +
                       std::to_string(::getpid()) + ".py";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the interpreter starts.
    std::ofstream(path) << script;
    std::string command = std::string(python && *python ? python : "/usr/bin/python3") + " " + path;
    std::string out;
    // If no pipe opens, the result is an empty string.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    std::remove(path.c_str());
    return out;
}

}  // namespace gdi_test
