// The resolvers of the call operator "(" over every candidate.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

void ResolveCallStep(CodeGenContext& context, CandidateList& list, const AstNode* step);

}  // namespace compiler
