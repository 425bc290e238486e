// The tables the report component hands to the VM. Names are code page
// 1252 bytes.
#pragma once
#include <cstdint>

#include "abi/component_tables.h"

namespace report {

constexpr uint32_t kScriptFunctionCount = 21;
constexpr uint32_t kConstantCount = 6;
constexpr uint32_t kPropertyCount = 80;
constexpr uint32_t kElementKindCount = 16;

extern const cabi::ScriptFunctionRecord kScriptFunctions[kScriptFunctionCount];
extern const cabi::ConstantRecord kConstants[kConstantCount];
extern const cabi::PropertyRecord kProperties[kPropertyCount];
extern const uint8_t kPropertyKinds[kPropertyCount][kElementKindCount];

}  // namespace report
