// The resolvers of the substring operator "[[" over every candidate, with
// the forms of its bounds.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

void ResolveSubstringStep(CodeGenContext& context, CandidateList& list, const AstNode* step);

}  // namespace compiler
