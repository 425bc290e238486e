// Assignments: `=` (305), the compound forms (273, 278, 279), `++` and `--`
// (280, 281), stored through the target's access path.
#pragma once
#include <span>

namespace compiler {

class AstNode;
class CodeGenContext;
class DeclaredVariable;

AstNode* CompileAssignment(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileCompoundAssignment(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileIncrement(CodeGenContext& context, AstNode* statement, AstNode* next);

// A declaration's initial value, assigned to each variable it declared.
void AssignInitialValue(CodeGenContext& context, std::span<DeclaredVariable* const> variables, AstNode* value);

}  // namespace compiler
