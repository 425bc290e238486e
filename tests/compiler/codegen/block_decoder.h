// Runs the independent block decoder (decode_code_block.py) over a block
// and answers its report; "fault: ..." on a malformed block.
#pragma once
#include <cstdint>
#include <string>

#include "tests/platform/text/python_judge.h"

inline std::string DecodeBlock(const uint8_t* data, uint32_t size) {
    return judge::RunPythonFile("tests/compiler/codegen/decode_code_block.py", {},
                                std::string(reinterpret_cast<const char*>(data), size))
        .out;
}
