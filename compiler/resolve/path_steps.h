// The steps after the leading element: each operator runs its resolvers
// over every candidate; an operator that no candidate survives leaves its
// report on the list.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

void ResolveSteps(CodeGenContext& context, CandidateList& list, const AstNode* steps);

}  // namespace compiler
