// The leading element of an identifier expression: a name, ":name" and
// "::name", a string literal, `Objet`, or an indirection "{ }". Its
// candidates go to the list.
#pragma once

namespace compiler {

class AstNode;
class CandidateList;
class CodeGenContext;

// The chain of steps that follows the leading element, or null.
const AstNode* CollectLeadingElement(CodeGenContext& context, CandidateList& list, const AstNode* node);

}  // namespace compiler
