// An array made in an expression (`allouer tableau ...`): the fold builds
// its type, the emitter its dimensions and the allocation 225 34.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class TypeDesc;

// The array type of the form with its element type (dimensions are sized
// at run time); false, with `out` left alone, when the element type was
// refused. The type stays on the form for the emitter.
bool FoldArrayAllocation(CodeGenContext& context, AstNode* form, TypeDesc& out);

// The dimension values, then 225, the type 34, the attribute byte and the
// array's type blob. Nothing when the fold or a dimension was refused.
void EmitArrayAllocation(CodeGenContext& context, AstNode* form);

}  // namespace compiler
