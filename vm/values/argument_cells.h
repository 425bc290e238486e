// A call's argument put into a value cell, converted to the code the
// receiver declares through the VM's conversions.
#pragma once
#include <cstdint>

namespace cabi {
struct ValueCell;
}

namespace vm::values {

// `payload` is the argument in the form of `sourceType` (a word, a double,
// a UTF-16 text pointer); the cell receives it as `wantedCode` (a date 24
// or a time 25 as its storage text). Answers
// the conversion's status (0, a warning below 100, an error from 100).
uint32_t FillArgumentCell(cabi::ValueCell* cell, const void* payload, uint32_t sourceType, uint32_t wantedCode);

}  // namespace vm::values
