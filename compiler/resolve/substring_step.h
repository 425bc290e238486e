// The resolvers of the substring operator "[[" over every candidate, with
// the forms of its bounds.
#pragma once
#include <cstdint>

namespace cabi {
class IProgramElement;
}

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

// The bounds of a substring or a range of MesParametres: their form (1 to
// 5), the two expressions (either may be absent) and the report of their
// check, which the caller attaches to its candidate.
struct SubstringBounds {
    int32_t form = 1;
    AstNode* first = nullptr;
    AstNode* second = nullptr;
    cabi::IProgramElement* report = nullptr;
};

SubstringBounds ParseSubstringBounds(CodeGenContext& context, AstNode* group);

void ResolveSubstringStep(CodeGenContext& context, CandidateList& list, const AstNode* step);

}  // namespace compiler
