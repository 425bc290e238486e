// CompileTypeSpec: a declared type of the syntax tree becomes a
// TypeDesc, with the checks of each form reported at the offending node.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class TypeDesc;

// What CompileTypeSpec answers.
enum TypeSpecResult : int32_t { kTypeSpecNone = 0, kTypeSpecCompiled = 1, kTypeSpecFailed = 2 };

// Nesting of declared types (CodeGenContext::typeNesting).
enum TypeNesting : uint32_t { kOutsideComposite = 0, kInsideComposite = 1, kInsideStructure = 2 };

// `out` starts as the dynamic type and stays so after a failure.
int32_t CompileTypeSpec(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name);

}  // namespace compiler
