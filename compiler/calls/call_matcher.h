// The choice of a built-in function's syntax from its arguments: each
// argument folded under the name context its parameter gives, graded
// against every candidate syntax, and the call step settled.
#pragma once
#include <cstdint>

namespace compiler {

class AccessPath;
class AstNode;
class CodeGenContext;
class SourceSpan;

// 1 when the step was settled (a syntax, an ambiguous call or a reported
// error); 0 when no syntax fits and nothing more precise was reported.
int32_t MatchCallArguments(CodeGenContext& context, AccessPath& path, AstNode* arguments, const SourceSpan* position);

// Writes the call step: kind, syntax number, function and the type 52.
void SetCallStep(AccessPath& path, int32_t kind, uint32_t syntax, const void* function);

}  // namespace compiler
