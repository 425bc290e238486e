// Declaring variables: the conflict check against what the code already
// declares, local, global and external declarations, and the variable
// lists of declaration statements.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class DeclaredVariable;
class TypeDesc;
struct SourceSpan;

// Scope classes of the conflict check.
inline constexpr uint32_t kGlobalScopeClass = 0;

// True when the declaration may go on; a refusal is reported at `at`.
bool CheckDeclarationConflict(CodeGenContext& context, const char16_t* name, uint32_t scopeClass, uint32_t kind,
                              const AstNode* at);

// The declaration statement's names, one after the other; the statement
// compiler then compiles the initial value as an assignment to them.
void CompileVariableList(CodeGenContext& context, AstNode* names, AstNode* declaration);
// One name of a declaration; the variable made, or null.
DeclaredVariable* CompileDeclarationItem(CodeGenContext& context, const AstNode* item, AstNode* declaration);
// A procedure parameter named by the leaf `name`: a local variable, or a
// variable of the procedure (the parameter form); null when refused.
DeclaredVariable* DeclareParameterVariable(CodeGenContext& context, const AstNode* name, const TypeDesc& type,
                                           bool asLocal);
// The names of an external declaration.
void CompileDeclarationNames(CodeGenContext& context, const AstNode* list);

}  // namespace compiler
