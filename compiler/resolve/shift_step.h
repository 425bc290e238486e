// The resolvers of the ActiveX and Automation member operator ">>" over
// every candidate.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

void ResolveShiftStep(CodeGenContext& context, CandidateList& list, const AstNode* step);

}  // namespace compiler
