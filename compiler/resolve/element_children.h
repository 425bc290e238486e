// The children of windows, pages, reports and control groups reached with
// '.': each child of the name becomes a copy of the candidate, controls
// first.
#pragma once
#include <cstdint>

namespace compiler {

class AccessPath;
class CandidateList;
class CodeGenContext;
class SourceSpan;

// Whether the path's current step is such an element.
bool HasChildren(const AccessPath& path);
void ResolveElementChild(CodeGenContext& context, CandidateList& list, uint32_t index, AccessPath& path,
                         const char16_t* name, const SourceSpan* at);

}  // namespace compiler
