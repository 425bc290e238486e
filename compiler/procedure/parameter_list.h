// The parameter list of a procedure header: each parameter becomes a
// variable of the procedure with its type and mode byte, a default value
// gets the code that assigns it when the caller passed no argument, and the
// context keeps the counters and parameter records the code block writes.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;

// The header node {modifiers, name, parameter list}; nothing without one.
void CompileParameters(CodeGenContext& context, AstNode* header);

}  // namespace compiler
