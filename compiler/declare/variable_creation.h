// The code that creates a declared variable at run time, by its type, and
// the dimension expressions of an array made in an expression.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class DeclaredVariable;

namespace creation_opcode {
inline constexpr uint8_t kAssocOptionsEnd = 7;
inline constexpr uint8_t kAutomation = 27;
inline constexpr uint8_t kAssocLocal = 38;
inline constexpr uint8_t kAssocGlobal = 39;
inline constexpr uint8_t kPlainLocal = 99;
inline constexpr uint8_t kPlainGlobal = 100;
inline constexpr uint8_t kObjectLocal = 101;
inline constexpr uint8_t kObjectGlobal = 102;
inline constexpr uint8_t kArrayLocal = 103;
inline constexpr uint8_t kArrayGlobal = 104;
}  // namespace creation_opcode

void EmitVariableCreation(CodeGenContext& context, DeclaredVariable& variable, AstNode* declaration,
                          const AstNode* at);

// Each expression of the list is compiled; its type must be an integer type,
// empty or dynamic (else error 116 and 0); an 11th gives error 112 and 0.
uint32_t CountDimensionExpressions(CodeGenContext& context, AstNode* list);

}  // namespace compiler
