// How well an argument suits a built-in parameter: 0 incompatible, 1 exact,
// 2 accepted at run time, 3 convertible. `expected` is the parameter's code
// as the call matcher maps it (high byte kept), `actual` the argument's
// type code and `kind` the identifier kind of the argument expression.
#pragma once
#include <cstdint>

namespace compiler {

inline constexpr uint32_t kGradeIncompatible = 0;
inline constexpr uint32_t kGradeExact = 1;
inline constexpr uint32_t kGradeAtRunTime = 2;
inline constexpr uint32_t kGradeConvertible = 3;

uint32_t TypeCompatibility(uint32_t expected, uint32_t actual, uint32_t kind);

// The number of the rule that decides (1 to 17, 18 when none holds).
uint32_t TypeCompatibilityRule(uint32_t expected, uint32_t actual, uint32_t kind);

}  // namespace compiler
