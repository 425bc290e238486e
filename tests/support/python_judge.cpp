#include "tests/support/python_judge.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include "tests/support/tree_paths.h"

namespace judge {
namespace {

// A temporary file that is removed when it goes out of scope.
class TempFile {
public:
    explicit TempFile(const std::string& contents) {
        std::string name = Folder() + "/razora-judge-XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd < 0) return;
        close(fd);
        path_ = name;
        std::ofstream(path_, std::ios::binary) << contents;
    }
    ~TempFile() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    // The tree's own folder for test files (TEST_TMPDIR), else /tmp.
    static std::string Folder() {
        const char* folder = std::getenv("TEST_TMPDIR");
        return folder && *folder ? folder : "/tmp";
    }

    std::string path_;
};

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Python() {
    return tree::Python();
}

std::string PythonCommand(const std::string& script, const std::vector<std::string>& arguments) {
    std::string command = Quoted(Python()) + " " + Quoted(script);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    return command;
}

}  // namespace

Run RunCommand(const std::string& command, const std::string& input) {
    Run run;
    TempFile in(input);
    if (in.Path().empty()) return run;
    FILE* pipe = popen((command + " < " + Quoted(in.Path())).c_str(), "r");
    if (!pipe) return run;
    char buffer[65536];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Run RunPython(const std::string& program, const std::vector<std::string>& arguments, const std::string& input) {
    TempFile script(program);
    if (script.Path().empty()) return {};
    return RunCommand(PythonCommand(script.Path(), arguments), input);
}

Run RunPythonFile(const std::string& sourcePath, const std::vector<std::string>& arguments,
                  const std::string& input) {
    return RunCommand(PythonCommand(SourcePath(sourcePath), arguments), input);
}

std::string SourcePath(const std::string& relative) {
    return std::string(tree::Source()) + "/" + relative;
}

}  // namespace judge
