// What a bare name stands for in one argument of a built-in call: the
// context's expected element (kind, sub-kind, file name), from the first
// candidate syntax whose parameter is of an element type.
#pragma once
#include <cstdint>
#include <span>

#include "abi/component_tables.h"
#include "compiler/calls/syntax_choice.h"

namespace compiler {

class AccessPath;
class CodeGenContext;

struct PreviousArgument {
    int32_t kind = 0;
    const AccessPath* path = nullptr;
};

// Also drops the candidates without parameter k that take no further arguments.
void SetArgumentNameContext(CodeGenContext& context, const cabi::ScriptFunctionRecord& function, uint32_t k,
                            std::span<SyntaxState> states, const PreviousArgument& previous);

}  // namespace compiler
