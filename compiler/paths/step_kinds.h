// The identifier kinds of access-path steps that the paths code names.
#pragma once
#include <cstdint>

namespace compiler::step {

inline constexpr int32_t kBuiltinConstant = 2;
inline constexpr int32_t kProgramConstant = 5;
inline constexpr int32_t kLocalVariable = 8;
inline constexpr int32_t kBuiltinFunction = 13;
inline constexpr int32_t kBuiltinCall = 14;
inline constexpr int32_t kNull = 72;
inline constexpr int32_t kBuiltinVariable = 93;
inline constexpr int32_t kRunTimeElement = 114;
inline constexpr int32_t kRunTimeElementToo = 115;

}  // namespace compiler::step
