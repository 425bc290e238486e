// The resolvers of the member operators ":" (member of an object or a
// structure) and "::" (global member of a class) over every candidate.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

void ResolveScopeStep(CodeGenContext& context, CandidateList& list, const AstNode* step);
// True for a "::" step, false for a ":" step.
bool IsGlobalScopeStep(const AstNode* step);

}  // namespace compiler
