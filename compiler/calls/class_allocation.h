// An object of a class made in an expression or a type use: the
// constructor's call (or the arguments as they are), then 225, the type 37
// and the class's name.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class SourceSpan;
class SymbolTable;

// `scope` null: a class the compile does not describe.
void EmitClassAllocation(CodeGenContext& context, const char16_t* className, const SymbolTable* scope,
                         AstNode* arguments, const SourceSpan* position);

}  // namespace compiler
