/*
 * Turns the syntax tree of an identifier expression into one access path. The leading name fills a
 * candidate list, the operators after it narrow the list, leftover unknown names are settled, and
 * two competing readings may raise a warning before the best one is chosen. Reports wait on the
 * list, or on a single path, until PassOn gives them to the caller or the reporter. Only a list
 * report of error severity makes the result null. The order matters, since each stage relies on
 * what the one before left in the list.
 */
#include "compiler/resolve/resolve_identifier.h"

#include "abi/program_element.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/error_table.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/leading_element.h"
#include "compiler/resolve/name_lookup.h"
#include "compiler/resolve/path_steps.h"
#include "compiler/symbols/identifier_kind_names.h"
#include "frame/text/xstring.h"

namespace compiler {
namespace {

constexpr uint32_t kStructureUsedDirectly = 132;
constexpr uint32_t kNotInConfiguration = 307;
constexpr uint32_t kAmbiguousReading = 302;
constexpr int32_t kDataFile = 24, kQuery = 47;
constexpr uint32_t kDatabaseElementClass = 1;
constexpr uint32_t kSeverityWarning = 1, kSeverityError = 2;
// The built-in function whose second argument may name anything.
constexpr uint32_t kExcusedComponent = 36, kExcusedIndex = 57;

// The severity is the low byte of the category: 0x0102 gives 2, an error. No report gives 0, which
// is neither warning nor error.
uint32_t SeverityOf(cabi::IProgramElement* report) { return report ? report->GetCategory() & 0xFF : 0; }

int32_t KindOf(const AccessPath* path) {
    const PathStep* step = path ? path->Step(path->current) : nullptr;
    return step ? step->kind : 0;
}

cabi::IProgramElement* UnknownNameReport(CodeGenContext& context, const char16_t* name, const SourceSpan* position) {
    ErrorReporter* reporter = context.Services().reporter;
    if (!reporter) return nullptr;
    // The name of a structure type gets report 132 in place of the general unknown-name report.
    if (context.IsStructureTypeName(name))
        return reporter->BuildErrorObject(kStructureUsedDirectly, nullptr, kLinesAndColumns, position,
                                          frame::MessageInserts(name));
    return reporter->BuildUnknownIdentifier(name, position);
}

void SpanOfStep(const PathStep& step, SourceSpan& span) {
    span.Set(uint16_t(step.line), uint16_t(step.column), uint16_t(step.endLine), uint16_t(step.endColumn));
}

// Readings that compete without a warning.
bool Excused(int32_t first, int32_t second, uint32_t expected) {
    // Kinds 114 and 115 excuse the pair from either side, while 39 and 40 must be on both. In the
    // switch only the first reading counts: with expected class 2 and a first kind of 41, the
    // second may be of any kind.
    if (first == 114 || first == 115 || second == 114 || second == 115) return true;
    if ((first == 39 || first == 40) && (second == 39 || second == 40)) return true;
    switch (expected) {
        case 1: return first == 126 || first == 127 || (first >= 24 && first <= 30);
        case 2: return first == 35 || first == 36 || first == 37 || first == 41 || first == 42;
        case 3: return first == 35 || first == 36 || first == 37 || first == 38 || first == 45;
        case 4: return first == 35 || first == 36 || first == 37 || first == 43 || first == 44;
        case 5: return first == 101;
        case 7: return first == 120;
        default: return false;
    }
}

void KindName(CodeGenContext& context, int32_t kind, CXString& out) {
    IdentifierKindName(uint32_t(kind), 0, out, context.Services().language == 1, nullptr);
}

// Compares only the first two candidates, by their last named steps, so it must run after
// SettleUnknownNames has removed the weaker readings.
void WarnAmbiguity(CodeGenContext& context, CandidateList& list) {
    if (list.Count() < 2) return;
    const AccessPath* first = list.At(0);
    const AccessPath* second = list.At(1);
    const PathStep* a = first->Step(first->LastNamedStep());
    const PathStep* b = second->Step(second->LastNamedStep());
    if (!a || !b || second->Error()) return;
    // The same object reached twice, or two readings of one kind, is not treated as ambiguous.
    if (a->object == b->object || a->kind == b->kind) return;
    if (Excused(a->kind, b->kind, context.expectedClass)) return;
    ErrorReporter* reporter = context.Services().reporter;
    if (!reporter) return;
    CXString firstKind, secondKind;
    KindName(context, a->kind, firstKind);
    KindName(context, b->kind, secondKind);
    SourceSpan span;
    SpanOfStep(*a, span);
    list.SetError(reporter->BuildErrorObject(kAmbiguousReading, nullptr, kLinesAndColumns, &span,
                                             frame::MessageInserts(a->name.c_str(), firstKind.GetText(),
                                                                   secondKind.GetText())));
}

// Hands the report on, or lists it; true when it was an error.
bool PassOn(CodeGenContext& context, cabi::IProgramElement* report, const ResolveOptions& options) {
    if (!report) return false;
    // Set before the excuse is considered, so the caller learns of report 307 even when the report
    // itself is held back.
    if (options.configurationFlag && report->GetWordH() == kNotInConfiguration) *options.configurationFlag = 1;
    // Arguments count from 0, so index 1 is the second one. The excuse only silences the report;
    // an error still makes this function return true.
    const bool excused = context.callComponent == kExcusedComponent && context.callIndex == kExcusedIndex &&
                         context.argumentIndex == 1;
    if (!excused) {
        if (options.errorOut) {
            // The caller gets a reference of its own, because ResolveIdentifier clears the report
            // from its holder right after this call.
            report->AddRef();
            *options.errorOut = report;
        } else if (ErrorReporter* reporter = context.Services().reporter) {
            reporter->ReportErrorObjectWithRequest(report);
        }
    }
    return SeverityOf(report) == kSeverityError;
}

// Handles kind 94, a name no lookup could place. As the only candidate it becomes an external
// declaration or is reported; beside other readings it gives way to them.
void SettleUnknownNames(CodeGenContext& context, CandidateList& list, const AstNode* node) {
    if (list.Count() < 2 && list.FirstKind() == lookup_kind::kKnownOtherwise) {
        AccessPath* best = list.At(0);
        if (context.Ask(ContextQuestion::NamesMayStayUnresolved)) {
            best->SetCurrentKind(lookup_kind::kExternalDeclaration);
            return;
        }
        const PathStep* step = best->Current();
        SourceSpan span;
        SpanOfStep(*step, span);
        cabi::IProgramElement* report = UnknownNameReport(context, step->name.c_str(), &span);
        list.SetError(report);
        // A mere warning lets the name live on as kind 112. With an error the kind stays, and
        // ResolveIdentifier returns null.
        if (SeverityOf(report) == kSeverityWarning) best->SetCurrentKind(lookup_kind::kExternalDeclaration);
        return;
    }
    // Goes backwards so that a removal does not shift the entries still to be visited, and stops
    // at one candidate. Kinds 94, 24, 94 lose index 2, keep index 1, then lose index 0, leaving
    // 24.
    for (uint32_t i = list.Count(); list.Count() >= 2 && i-- > 0;)
        if (KindOf(list.At(i)) == lookup_kind::kKnownOtherwise) list.Remove(i);
    // A data file or query in first place yields to the next reading unless class 1 is expected.
    // Only one entry is removed, so a second such reading stays.
    if (list.Count() >= 2 && (list.FirstKind() == kDataFile || list.FirstKind() == kQuery) &&
        context.expectedClass != kDatabaseElementClass)
        list.Remove(0);
    // An empty list with no report would make the expression fail silently; the report has no name
    // to show, only the position of the node's leaf, if it has one.
    if (list.Count() == 0 && !list.Error()) {
        const SourceSpan* span = node && node->GetLeafRaw() ? &node->GetLeafRaw()->span : nullptr;
        list.SetError(UnknownNameReport(context, u"", span));
    }
}

}  // namespace

AccessPath* ResolveIdentifier(CodeGenContext& context, const AstNode* node, const ResolveOptions& options) {
    CandidateList list(options.write, options.lateBinding);
    const AstNode* steps = CollectLeadingElement(context, list, node);
    // A report from the leading element stops the operators from being applied.
    if (steps && !list.Error()) ResolveSteps(context, list, steps);
    SettleUnknownNames(context, list, node);
    WarnAmbiguity(context, list);
    if (cabi::IProgramElement* report = list.Error()) {
        const bool error = PassOn(context, report, options);
        // The report has been handed on, so a warning is cleared here before the best candidate is
        // chosen.
        list.SetError(nullptr);
        if (error) return nullptr;
    }
    AccessPath* best = list.ChooseBest();
    // The report of a path is handed on only for the chosen reading, and the path is returned even
    // when that report is an error.
    if (best && best->Error()) {
        PassOn(context, best->Error(), options);
        best->SetError(nullptr);
    }
    return best;
}

bool FindDeclaredKind(CodeGenContext& context, const char16_t* name, uint32_t out[3]) {
    DeclaredName entry;
    // On false, `out` is left untouched.
    if (!context.Declared().Find(name, entry)) return false;
    out[0] = 0;
    out[1] = uint32_t(entry.kind);
    out[2] = 0;
    return true;
}

}  // namespace compiler
