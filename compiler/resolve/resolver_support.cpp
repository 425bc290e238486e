/*
 * Small helpers shared by the step resolvers: they take positions from the tree, put them on path
 * steps, and build reports on the candidate list. Missing nodes, positions, steps and reporters
 * are tolerated and leave things as they were.
 */
#include "compiler/resolve/resolver_support.h"

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"

namespace compiler {

// The pointer leads into the node's leaf, so it is valid only as long as the tree is.
const SourceSpan* SpanOf(const AstNode* node) { return node && node->GetLeafRaw() ? &node->GetLeafRaw()->span : nullptr; }

// A null span keeps the position the step already has.
void PlaceStep(PathStep& step, const SourceSpan* span) {
    if (!span) return;
    step.line = span->line;
    step.endLine = span->endLine;
    step.column = span->column;
    step.endColumn = span->endColumn;
}

void PlaceCurrent(AccessPath& path, const SourceSpan* span) {
    if (PathStep* step = path.Current()) PlaceStep(*step, span);
}

void ReportOnList(CodeGenContext& context, CandidateList& list, uint32_t code, const SourceSpan* at,
                  const frame::MessageInserts& inserts) {
    ErrorReporter* reporter = context.Services().reporter;
    // Without a reporter the list gets no report, so a caller cannot take an empty Error() as
    // proof of success.
    if (!reporter) return;
    list.SetError(reporter->BuildErrorObject(code, nullptr, kLinesAndColumns, at, inserts));
}

void ReportOnList(CodeGenContext& context, CandidateList& list, uint32_t code, const SourceSpan* at,
                  const char16_t* insert, const char16_t* second) {
    // A second insert needs a first to keep its place, so a null `insert` becomes an empty string:
    // null and "PHP" are passed as "" and "PHP".
    ReportOnList(context, list, code, at,
                 second   ? frame::MessageInserts(insert ? insert : u"", second)
                 : insert ? frame::MessageInserts(insert)
                          : frame::MessageInserts());
}

bool IsStructureOrObjectType(uint16_t type) {
    // 4132 and 4133 are 36 and 37 plus 4096, and 16421 is 37 plus 16384; 36 plus 16384 is not
    // accepted.
    return type == 36 || type == 37 || type == 4132 || type == 4133 || type == 16421;
}

void ReportPendingNow(CodeGenContext& context) {
    if (ErrorReporter* reporter = context.Services().reporter) reporter->ReportPending();
}

}  // namespace compiler
