/*
 * Applies the call parentheses to every walked candidate, choosing the treatment by the kind of
 * the path's current step. Some kinds have their arguments checked here; others get them folded
 * and hung on the step's auxiliary field. A candidate that can be called is accepted in the list
 * by its index. One whose kind has no case is passed over without a report, so a name with several
 * readings keeps just those that fit a call.
 */
#include "compiler/resolve/call_step.h"

#include "abi/vm_name_registry.h"
#include "compiler/calls/call_check.h"
#include "compiler/calls/call_matcher.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/fold/argument_lists.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/resolver_support.h"

namespace compiler {
namespace {

constexpr uint32_t kVXKeySyntax = 2001, kNoSyntaxFits = 802;
// arg B: the call is decided at run time.
constexpr int32_t kRunTimeCall = 0x2;

namespace kind {
constexpr int32_t kVXKey = 68, kVXKeyOf = 69;
constexpr int32_t kBuiltinFunction = 13, kBuiltinVariable = 93;
constexpr int32_t kAutomationMember = 87, kAutomationCall = 90;
constexpr int32_t kMember = 51, kMethodCall = 19;
constexpr int32_t kExternalName = 81, kExternalDeclaration = 112, kExternalOther = 113, kElement = 122;
constexpr int32_t kMyParameters = 124, kExternalCall = 83;
}  // namespace kind

struct Call {
    CodeGenContext& context;
    CandidateList& list;
    AstNode* arguments;
    const SourceSpan* position;  // the operator's

    // Without a reporter no error object can be built, and the list is left as it was.
    void Report(uint32_t code, uint32_t positionKind) {
        if (ErrorReporter* reporter = context.Services().reporter)
            list.SetError(reporter->BuildErrorObject(code, nullptr, positionKind, position, frame::MessageInserts()));
    }

    // When no syntax fits, the error goes on the list with the step's name as insert, or an empty
    // text if the step has none.
    void MatchBuiltin(uint32_t index, AccessPath& path) {
        if (MatchCallArguments(context, path, arguments, position)) return list.Accept(index, false);
        const char16_t* name = path.GetStepName(path.current, context.Services().language);
        ReportOnList(context, list, kNoSyntaxFits, position, name ? name : u"");
    }

    // The check receives the called form of the kind, one above the current: 17 is checked as 18.
    // On refusal the candidate is not accepted, and a report goes on the list only if the check
    // produced one.
    void CheckMethod(uint32_t index, AccessPath& path) {
        cabi::IProgramElement* report = nullptr;
        if (CheckCallOrRefuse(context, path, arguments, path.Current()->kind + 1, position, &report))
            return list.Accept(index, false);
        if (report) list.SetError(report);
    }

    // Unlike a method, a procedure is accepted whatever the check finds, as its result is not
    // tested here.
    void CheckProcedure(uint32_t index, AccessPath& path) {
        CheckCallOrAttach(context, path, arguments, position);
        list.Accept(index, false);
    }

    // A `newKind` of 0 keeps the step's kind, as external names and elements need.
    void AcceptRunTimeCall(uint32_t index, AccessPath& path, int32_t newKind) {
        FoldCallArguments(context, arguments);
        if (newKind) path.SetCurrentKind(newKind);
        PathStep* step = path.Current();
        step->auxiliary = arguments;
        // Added with an or, so the other bits of argB survive. A path opened for writing does not
        // get the bit.
        if (!(path.flags & kPathForWriting)) step->argB |= kRunTimeCall;
        list.Accept(index, false);
    }

    void Resolve(uint32_t index, AccessPath& path) {
        PathStep* step = path.Current();
        switch (step->kind) {
            case kind::kVXKey: {
                ArgumentNodes elements;
                FoldCallArguments(context, arguments);
                // Exactly one argument is needed: none or two give the syntax report. Past this
                // test front() is valid, and the step keeps that one argument instead of the whole
                // list.
                if (CountArguments(arguments, elements) != 1) return Report(kVXKeySyntax, kLinesAndColumns);
                path.SetCurrentKind(kind::kVXKeyOf);
                path.Current()->auxiliary = elements.front();
                return list.Accept(index, false);
            }
            case kind::kBuiltinFunction: return MatchBuiltin(index, path);
            case kind::kBuiltinVariable: {
                const auto* entry = static_cast<const cabi::RegistryVariableEntry*>(step->object);
                // Only an entry whose identifier has its low 16 bits at zero may be followed by
                // parentheses: 0x30000 is accepted, 0x30001 is dropped without a report.
                if (entry && (entry->identifier & 0xFFFF) == 0) list.Accept(index, false);
                return;
            }
            case kind::kAutomationMember:
                // Close to AcceptRunTimeCall, but argB is left untouched here.
                FoldCallArguments(context, arguments);
                path.SetCurrentKind(kind::kAutomationCall);
                path.Current()->auxiliary = arguments;
                return list.Accept(index, false);
            case kind::kMember: return AcceptRunTimeCall(index, path, kind::kMethodCall);
            // Methods 17, 20, 22 become 18, 21, 23; procedures 15, 95 become 16, 96.
            case 17:
            case 20:
            case 22: return CheckMethod(index, path);
            case 15:
            case 95: return CheckProcedure(index, path);
            case kind::kExternalName:
            case kind::kElement: return AcceptRunTimeCall(index, path, 0);
            case kind::kExternalDeclaration:
            case kind::kExternalOther:
            case kind::kMyParameters: return AcceptRunTimeCall(index, path, kind::kExternalCall);
            default: return;
        }
    }
};

}  // namespace

void ResolveCallStep(CodeGenContext& context, CandidateList& list, const AstNode* step) {
    const AstNode* kind = step->child1;
    // Reports point at the operator's leaf; without one the position is null.
    Call call{context, list, step->child2, kind && kind->GetLeafRaw() ? &kind->GetLeafRaw()->span : nullptr};
    const PathList& walked = list.Walked();
    // The index is the position in the walked list, which Accept expects, so empty entries are
    // skipped and not closed up.
    for (uint32_t i = 0; i < walked.size(); ++i)
        if (walked[i] && walked[i]->Current()) call.Resolve(i, *walked[i]);
}

}  // namespace compiler
