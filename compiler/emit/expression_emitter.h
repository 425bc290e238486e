// Expression code: a folded expression tree becomes code for the VM's
// evaluation stack. Constants are one literal, typed variants specialised
// opcodes; in condition mode comparisons and logic end in a fused
// compare-and-jump whose displacement the caller appends.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class TypeDesc;

namespace emit_mode {
inline constexpr uint32_t kByReference = 0x1;
// An operand's items (0x10) and files (0x80) by name, as the path flags of the same values.
inline constexpr uint32_t kByName = 0x90;
inline constexpr uint32_t kConditionMode = 0x100;
inline constexpr uint32_t kNegatedContext = 0x10000;
inline constexpr uint32_t kNegatedOperand = 0x20000;
inline constexpr uint32_t kFirstElementOnly = 0x100000;
// A call argument: the low byte holds the path flags its identifier is read with.
inline constexpr uint32_t kArgument = 0x40000000;
inline constexpr uint32_t kArgumentPathFlags = 0xFF;
}  // namespace emit_mode

// 1 when the code ends in a compare-and-jump (condition mode), else 0.
int32_t EmitExpression(CodeGenContext& context, AstNode* node, uint32_t mode);

// Folds the expression, emits it in value mode and gives its type when asked.
// A tree too deep for any stack is refused with error 5.
int32_t CompileExpression(CodeGenContext& context, AstNode* node, TypeDesc* type = nullptr);
// The same in the given mode.
int32_t CompileExpressionAs(CodeGenContext& context, AstNode* node, uint32_t mode, TypeDesc* type = nullptr);

}  // namespace compiler
