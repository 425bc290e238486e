// The tables the chart component hands to the VM. Names are code page
// 1252 bytes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi/component_tables.h"

namespace chart {

constexpr uint32_t kComponent = 6;
constexpr uint32_t kScriptFunctionCount = 64;
constexpr uint32_t kConstantCount = 83;
constexpr uint32_t kPropertyCount = 8;
constexpr uint32_t kElementKindCount = 3;

extern const cabi::ScriptFunctionRecord kScriptFunctions[kScriptFunctionCount];
// The constants, then the reals that real constants point to.
struct ConstantTable {
    cabi::ConstantRecord records[kConstantCount];
    double reals[1];
};
extern const ConstantTable kConstantTable;
extern const cabi::PropertyRecord kProperties[kPropertyCount];
extern const uint8_t kPropertyKinds[kPropertyCount][kElementKindCount];

}  // namespace chart
