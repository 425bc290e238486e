/*
 * Resolves a substring on each walked candidate path. ParseSubstringBounds works out the form of
 * the bounds, folds them and prepares at most one report. ResolveSubstringStep does this once, and
 * Substring::Resolve then decides for each path by step kind, type and whether the path is for
 * writing. Faulty bounds do not stop a candidate: their report is set on the path, which still
 * gets its step and is accepted. An unsuitable type is reported on the list instead.
 */
#include "compiler/resolve/substring_step.h"

#include <vector>

#include "abi/program_element.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/resolver_support.h"
#include "values/value.h"

namespace compiler {
namespace {

constexpr uint32_t kWriteRefused = 514, kTypeRefused = 515, kBoundsNotIntegers = 516;
constexpr uint32_t kIndexBelowOne = 531, kLengthBelowOne = 532, kIndexedSubElement = 548;
constexpr int32_t kSubstringStep = 82, kControlValueStep = 98;

// With i and j as bounds: [[i]] is 1, [[i TO]] is 2, [[TO j]] is 3, [[i ON j]] is 4 and [[i TO j]]
// is 5.
enum Form : int32_t { kOneIndex = 1, kFromFirst = 2, kUpToSecond = 3, kStartAndLength = 4, kBothBounds = 5 };

// The range 17 to 23 is tested on the low byte, so higher bits do not matter there, while the
// single types must match as a whole. Type 0x101C, low byte 28, is refused for writing, yet
// AllowsReading takes it because its range covers 28.
bool AllowsWriting(uint16_t type) {
    const uint8_t low = uint8_t(type);
    return (low >= 17 && low <= 23) || type == 16 || type == 28 || type == 31 || type == 50;
}
bool AllowsReading(uint16_t type) {
    const uint8_t low = uint8_t(type);
    return (low >= 1 && low <= 31) || type == 50;
}
bool IsIntegerBound(uint16_t type) {
    const uint8_t low = uint8_t(type);
    return (low >= 2 && low <= 9) || type == 14 || type == 50 || type == 31;
}

// A node with neither a child nor a leaf stands for an omitted bound, which is how [[TO 3]]
// differs from [[2 TO 3]].
bool Present(const AstNode* node) { return node && (node->child1 || node->GetLeafRaw()); }

// Only a value of type 8 is judged. No value, or one of another type, answers false and leaves the
// bound unreported.
bool ConstantBelowOne(const CXValue* value) {
    if (!value) return false;
    if (value->Type() == 8) return *value->As<int32_t>() < 1;
    return false;
}

}  // namespace

SubstringBounds ParseSubstringBounds(CodeGenContext& context, AstNode* group) {
    SubstringBounds bounds;
    // Without a separator node the defaults stand: form 1, no bounds and no report.
    if (!group || !group->child1) return bounds;
    const uint32_t separator = group->child1->LeafCode();
    bounds.first = Present(group->child2) ? group->child2 : nullptr;
    bounds.second = Present(group->child3) ? group->child3 : nullptr;
    // ON gives form 4 whichever bounds are present; only TO looks at them.
    if (separator == uint32_t(token::kOn)) bounds.form = kStartAndLength;
    else if (separator == uint32_t(token::kTo))
        bounds.form = bounds.first && bounds.second ? kBothBounds : bounds.first ? kFromFirst : kUpToSecond;
    ErrorReporter* reporter = context.Services().reporter;
    // Keeps the first report and ignores later ones. Without a reporter nothing is built.
    auto check = [&](uint32_t code, const AstNode* at) {
        if (reporter && !bounds.report)
            bounds.report = reporter->BuildErrorObject(code, nullptr, kLinesAndColumns, SpanOf(at), frame::MessageInserts());
    };
    // The order decides which report wins: for [[0 ON 0]] with constants of type 8 it is 531 for
    // the start, not 532 for the length. The second bound is held to at least 1 only as a length,
    // so [[3 TO 0]] draws no report here.
    for (AstNode* bound : {bounds.first, bounds.second}) {
        if (!bound) continue;
        FoldResult folded;
        const CXValue* value = FoldConstantExpression(context, bound, folded);
        if (!IsIntegerBound(folded.type)) check(kBoundsNotIntegers, bound);
        if (bound == bounds.first && ConstantBelowOne(value)) check(kIndexBelowOne, bound);
        if (bound == bounds.second && bounds.form == kStartAndLength && ConstantBelowOne(value))
            check(kLengthBelowOne, bound);
    }
    return bounds;
}

namespace {

struct Substring {
    CodeGenContext& context;
    CandidateList& list;
    const AstNode* op;
    SubstringBounds bounds;

    void AddStep(uint32_t at, AccessPath& path) {
        // The same report object is set on every candidate that reaches this point.
        if (bounds.report) path.SetError(bounds.report);
        // The step carries the form and the first bound; the second goes into auxiliary. Either
        // may be null, so readers must go by the form.
        path.AddStepWithArg(kSubstringStep, bounds.form, bounds.first);
        PathStep* step = path.Current();
        step->auxiliary = bounds.second;
        step->type.SetPlain(50, 0);
        PlaceCurrent(path, SpanOf(op));
        list.Accept(at, false);
    }

    void Report(uint32_t code) { ReportOnList(context, list, code, SpanOf(op)); }

    void Resolve(uint32_t at, AccessPath& path) {
        const int32_t kind = path.Current()->kind;
        // These kinds need no type test. Kind 82 is the substring step itself, so t[[1 TO 5]][[2]]
        // appends a second 82 after the first.
        if (kind == 26 || kind == 27 || kind == 59 || kind == 82) return AddStep(at, path);
        if (kind == 35) {
            // The substring applies to the control's value, so a step of kind 98 comes between:
            // 35, 98, 82.
            path.AddStep(kControlValueStep, u"", nullptr);
            return AddStep(at, path);
        }
        const bool write = path.flags & kPathForWriting;
        const uint16_t type = path.GetStepType(path.current);
        const bool valueKind = kind == 39 || kind == 40 || (kind >= 8 && kind <= 11) || (kind >= 50 && kind <= 54) ||
                               kind == 93 || kind == 97;
        if (valueKind && (write ? AllowsWriting(type) : AllowsReading(type))) return AddStep(at, path);
        // The error stays with this path, which is accepted without a substring step. It is
        // accepted even when there is no reporter to build the error.
        if (type == 34) {
            if (ErrorReporter* reporter = context.Services().reporter) {
                cabi::IProgramElement* report = reporter->BuildErrorObject(kIndexedSubElement, nullptr, kLinesAndColumns,
                                                                           SpanOf(op), frame::MessageInserts());
                path.SetError(report);
            }
            return list.Accept(at, false);
        }
        // Kinds outside valueKind can only be read. On a path for writing they end in error 514
        // even if AllowsWriting would take their type.
        if (!write && AllowsReading(type)) return AddStep(at, path);
        Report(write ? kWriteRefused : kTypeRefused);
    }
};

}  // namespace

void ResolveSubstringStep(CodeGenContext& context, CandidateList& list, const AstNode* step) {
    // Parsed before the loop, so the bounds are folded and checked once however many candidates
    // there are.
    Substring substring{context, list, step->child1, ParseSubstringBounds(context, step->child2)};
    const PathList& walked = list.Walked();
    for (uint32_t i = 0; i < walked.size(); ++i)
        if (walked[i] && walked[i]->Current()) substring.Resolve(i, *walked[i]);
}

}  // namespace compiler
