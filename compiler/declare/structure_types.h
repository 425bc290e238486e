// Structures (node 308) and composite variables (node 361): a class scope
// whose members are compiled under the stricter rules of their nesting.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class SymbolTable;
class TypeDesc;

// The structure goes into the context's structure list; always 0.
int32_t DeclareStructure(CodeGenContext& context, AstNode* node, const AstNode* name);
int32_t CompileCompositeType(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name);
// A structure of the context's list by name (code 36), or false.
bool FindDeclaredStructure(CodeGenContext& context, const char16_t* name, TypeDesc& out);
// Warning 546 for each member that is a dynamic array.
void WarnDynamicArrayMembers(CodeGenContext& context, const SymbolTable& structure, const AstNode* at);

}  // namespace compiler
