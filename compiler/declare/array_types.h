// The array forms of a declared type: fixed arrays (348), dynamic
// arrays (346, 347, 363) and associative arrays (504).
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class TypeDesc;

int32_t CompileArrayType(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name);
int32_t CompileAssocArrayType(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name);

}  // namespace compiler
