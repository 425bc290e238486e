// A traversal's optional extra argument: its value, or the empty value
// when the options node carries none.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;

// The options node's child 2 emitted as a value, else 0x0B.
int32_t EmitOptionalArgument(CodeGenContext& context, const AstNode* options);

}  // namespace compiler
