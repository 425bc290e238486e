// What the step resolvers share: the position of a node, placing the
// current step of a candidate there, and the reports they leave on the
// candidate list or list at once for an operation still pending.
#pragma once
#include <cstdint>

#include "frame/messages/message_format.h"

namespace compiler {

class AccessPath;
class AstNode;
class CandidateList;
class CodeGenContext;
class SourceSpan;
struct PathStep;

// The node's leaf position, or null.
const SourceSpan* SpanOf(const AstNode* node);
void PlaceStep(PathStep& step, const SourceSpan* span);
// The current step of the path.
void PlaceCurrent(AccessPath& path, const SourceSpan* span);
// A report becomes the list's error.
void ReportOnList(CodeGenContext& context, CandidateList& list, uint32_t code, const SourceSpan* at,
                  const frame::MessageInserts& inserts);
// The same with up to two text inserts.
void ReportOnList(CodeGenContext& context, CandidateList& list, uint32_t code, const SourceSpan* at,
                  const char16_t* insert = nullptr, const char16_t* second = nullptr);
// Structures and objects (36, 37 and their dynamic forms), reached with ':' only.
bool IsStructureOrObjectType(uint16_t type);
// Error 55 listed at once, so that no other reading hides it.
void ReportPendingNow(CodeGenContext& context);

}  // namespace compiler
