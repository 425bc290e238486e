// Runs the independent block decoder (decode_code_block.py) over a block
// and answers its report; "fault: ..." on a malformed block.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

inline std::string DecodeBlock(const uint8_t* data, uint32_t size) {
    char path[] = "/tmp/razora-block-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return "fault: no temporary file";
    close(fd);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    const char* python = std::getenv("RAZORA_PYTHON");
    const char* source = std::getenv("RAZORA_SOURCE");
    const std::string command = std::string(python ? python : "/usr/bin/python3") + " " +
                                (source ? source : ".") + "/tests/compiler/codegen/decode_code_block.py " + path;
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    std::remove(path);
    return out;
}
