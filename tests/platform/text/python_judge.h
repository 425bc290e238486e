// Runs a Python script on the judge interpreter (RAZORA_PYTHON) with the
// given standard input and answers its standard output.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

inline std::string RunPythonJudge(const std::string& script, const std::string& input = "") {
    char scriptPath[] = "/tmp/razora-judge-XXXXXX";
    int fd = mkstemp(scriptPath);
    if (fd < 0) return "";
    close(fd);
    std::string inputPath = std::string(scriptPath) + ".in";
    std::ofstream(scriptPath) << script;
    std::ofstream(inputPath, std::ios::binary) << input;
    const char* python = std::getenv("RAZORA_PYTHON");
    std::string command = std::string(python ? python : "/usr/bin/python3") + " " + scriptPath +
                          " < " + inputPath;
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    std::remove(scriptPath);
    std::remove(inputPath.c_str());
    return out;
}
