// The tables the print component hands to the VM through InfoComposante.
// Names are code page 1252 bytes.
#pragma once
#include <cstdint>

#include "abi/component_tables.h"

namespace print {

constexpr uint32_t kComponentNumber = 9;
constexpr uint32_t kScriptFunctionCount = 57;
constexpr uint32_t kSyntaxCount = 191;
constexpr uint32_t kConstantCount = 161;

// Parameter type codes: the low byte is the script type, bit 15 a flag the
// VM reads with it.
constexpr uint16_t kParamFlag = 0x8000;

extern const cabi::ScriptFunctionRecord kScriptFunctions[kScriptFunctionCount];
extern const cabi::ConstantRecord kConstants[kConstantCount];

// The syntaxes declared but never implemented on this platform: function
// index and syntax number (from 1). Their handlers stay null.
struct UnimplementedSyntax {
    uint32_t function;
    uint32_t syntax;
};
constexpr uint32_t kUnimplementedSyntaxCount = 13;
extern const UnimplementedSyntax kUnimplementedSyntaxes[kUnimplementedSyntaxCount];

}  // namespace print
