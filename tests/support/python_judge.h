// Runs the outside judges of the tests: Python on the judge interpreter
// (RAZORA_PYTHON) or another command, fed a standard input, answering the
// exit status and the standard output.
#pragma once
#include <string>
#include <vector>

namespace judge {

struct Run {
    int status = -1;  // the exit status; -1 when the command did not run
    std::string out;  // all the standard output
};

// Runs `command` through the shell with `input` on its standard input.
Run RunCommand(const std::string& command, const std::string& input = "");

// Runs a Python program text with the given arguments.
Run RunPython(const std::string& program, const std::vector<std::string>& arguments = {},
              const std::string& input = "");

// Runs a Python script of the source tree (a path below RAZORA_SOURCE).
Run RunPythonFile(const std::string& sourcePath, const std::vector<std::string>& arguments = {},
                  const std::string& input = "");

// A path below RAZORA_SOURCE.
std::string SourcePath(const std::string& relative);

}  // namespace judge

// The standard output of a Python program text run on `input`.
inline std::string RunPythonJudge(const std::string& program, const std::string& input = "") {
    return judge::RunPython(program, {}, input).out;
}
