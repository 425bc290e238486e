// The compiler's type code for a built-in parameter's code: the low byte
// translated, the high byte (refusal of option constants, by reference) kept.
#pragma once
#include <cstdint>

namespace compiler {

inline constexpr uint32_t kMappedVmTypes = 224;

uint16_t VmTypeToCompilerType(uint16_t code);

}  // namespace compiler
