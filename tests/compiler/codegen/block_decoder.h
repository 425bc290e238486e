// Runs the independent block decoder (decode_code_block.py) over a block
// and answers its report; "fault: ..." on a malformed block.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/text/python_judge.h"

inline std::string DecodeBlock(const uint8_t* data, uint32_t size) {
    const char* source = std::getenv("RAZORA_SOURCE");
    std::ifstream script(std::string(source ? source : ".") + "/tests/compiler/codegen/decode_code_block.py");
    std::ostringstream text;
    text << script.rdbuf();
    return RunPythonJudge(text.str(), std::string(reinterpret_cast<const char*>(data), size));
}
