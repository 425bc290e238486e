// The resolvers of the index operator "[" over every candidate.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

void ResolveIndexStep(CodeGenContext& context, CandidateList& list, const AstNode* step);

}  // namespace compiler
