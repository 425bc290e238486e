// The resolvers of the member operator "." over every candidate.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

void ResolveDotStep(CodeGenContext& context, CandidateList& list, const AstNode* step);

}  // namespace compiler
