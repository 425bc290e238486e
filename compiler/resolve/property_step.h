// The resolver of the property operator "..": the property's descriptor,
// then every candidate routed by its current kind to the property kind it
// takes.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

void ResolvePropertyStep(CodeGenContext& context, CandidateList& list, const AstNode* step);

}  // namespace compiler
