// The VM's conversions between script types, through the one matrix of
// type_matrix.h.
#pragma once
#include <cstdint>

namespace vm::values {

uint32_t ConvertValue(const void* source, uint32_t sourceType, void* buffer, uint32_t wantedCode);

}  // namespace vm::values
