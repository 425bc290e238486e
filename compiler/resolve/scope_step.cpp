/*
 * Extends each walked candidate path by the member named after a ":" or "::", or leaves a report
 * on the list. ResolveScopeStep builds one Scope for the step and sends the candidates to Colon or
 * DoubleColon by the form of the step's head. Both decide first by the kind of the path's current
 * step and then, where the kind does not settle it, by its type. A path that fits is accepted
 * under its index, and class types are handed on to ClassLookup. A candidate that fits no branch
 * is neither accepted nor reported.
 */
#include "compiler/resolve/scope_step.h"

#include <vector>

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/name_source.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/class_lookup.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/symbols/symbol_table.h"

namespace compiler {
namespace {

constexpr uint32_t kGlobalOfClass = 1005, kAutomationMember = 549, kComposedMember = 539, kStructureMember = 540;
constexpr int32_t kRunTimeCall = 0x2;

namespace kind {
constexpr int32_t kObjectStep = 77, kMember = 51, kClass = 73, kSubElement = 56, kSubElementMember = 58;
constexpr int32_t kBaseClass = 74;
}  // namespace kind

bool IsRunTimeCall(int32_t k) {
    switch (k) {
        case 16: case 18: case 19: case 21: case 23: case 81: case 83: case 96: case 103: return true;
        default: return false;
    }
}

// After these kinds Colon adds the member by name without reading the step's type. Kind 51 is
// among them, so a chain works: on a variable of type 50 the first ":" appends 77 and 51, and the
// second finds 51 and appends 77 and 51 again.
bool TakesMemberSteps(int32_t k) {
    switch (k) {
        case 51: case 52: case 71: case 112: case 113: case 124: return true;
        default: return false;
    }
}

bool IsVariable(int32_t k) { return (k >= 8 && k <= 11) || k == 97; }

struct Scope {
    CodeGenContext& context;
    CandidateList& list;
    const AstNode* name;  // the leaf of the member's name
    const char16_t* text;

    void Place(AccessPath& path) { PlaceCurrent(path, SpanOf(name)); }

    // Appends kind 77 when withObject is set, then kind 51 with the member's name, and accepts.
    // Place works on the current step, so it must follow each AddStep before the next one becomes
    // current.
    void MemberSteps(uint32_t at, AccessPath& path, bool withObject) {
        if (withObject) {
            path.AddStep(kind::kObjectStep, u"", nullptr);
            Place(path);
        }
        path.AddStep(kind::kMember, text, nullptr);
        Place(path);
        list.Accept(at, false);
    }

    void Report(uint32_t code, const char16_t* insert) { ReportOnList(context, list, code, SpanOf(name), insert); }

    // Pending: the lookups in a .NET class (72).
    void Pending() { ReportPendingNow(context); }

    ClassLookup Lookup() { return ClassLookup{context, list, text, SpanOf(name)}; }

    // Type 72 is reported as pending before the scope is looked at. Types 36 and 37 need a symbol
    // table; without one, as with any other type, the candidate is passed over silently.
    void ByClassType(uint32_t at, AccessPath& path, uint16_t type, bool withObject, SymbolTable* scope) {
        if (type == 72) return Pending();
        if ((type == 36 || type == 37) && scope) Lookup().Members(at, path, *scope, withObject);
    }

    void Colon(uint32_t at, AccessPath& path) {
        PathStep* step = path.Current();
        if (IsRunTimeCall(step->kind)) {
            // The flag belongs on the call step, so it is set before MemberSteps makes other steps
            // current. The OR keeps the other bits of argB.
            step->argB |= kRunTimeCall;
            return MemberSteps(at, path, true);
        }
        if (TakesMemberSteps(step->kind)) return MemberSteps(at, path, true);
        if (step->kind == kind::kClass) return Report(kGlobalOfClass, step->name.c_str());
        const uint16_t type = path.GetStepType(path.current);
        if (IsVariable(step->kind)) {
            switch (type) {
                case 50: return MemberSteps(at, path, true);
                case 32: return Report(kAutomationMember, nullptr);
                case 35: return Report(kComposedMember, nullptr);
                default: return ByClassType(at, path, type, true, ScopeOfCurrentStep(path));
            }
        }
        if (step->kind == 50 || step->kind == 53 || step->kind == 54)
            return ByClassType(at, path, type, true, ScopeOfCurrentStep(path));
        if ((step->kind == 104 || step->kind == 105 || step->kind == 109 || step->kind == 110) && type == 72)
            return Pending();
        if (step->kind != kind::kSubElement) return;
        // The type was also read under the old kind, above. No object step is added on this
        // branch: kind 56 itself becomes 58 and the member follows it directly.
        SymbolTable* scope = ScopeOfCurrentStep(path);  // the element's, before the kind changes
        path.SetCurrentKind(kind::kSubElementMember);
        if (type == 50) return MemberSteps(at, path, false);
        ByClassType(at, path, type, false, scope);
    }

    void DoubleColon(uint32_t at, AccessPath& path) {
        PathStep* step = path.Current();
        // The name before "::" was first taken for a member and now proves to be a class: steps
        // 77, 51 become 77, 74, 51. The argB values 0 and 1 go to the class step and the new
        // member step, so Current() is asked again after AddStep.
        if (step->kind == kind::kMember) {
            path.SetCurrentKind(kind::kBaseClass);
            path.Current()->argB = 0;
            path.AddStep(kind::kMember, text, nullptr);
            path.Current()->argB = 1;
            Place(path);
            return list.Accept(at, false);
        }
        if (step->kind == kind::kClass) {
            // Without a name source, or when the class is not found as a SymbolTable, the
            // candidate gets neither a step nor a report.
            NameSource* source = context.RunTimeNameSource();
            auto* scope = source ? dynamic_cast<SymbolTable*>(source->FindClass(step->name.c_str())) : nullptr;
            if (scope) Lookup().Globals(at, *scope);
            return;
        }
        // No type leads to a member here; the type only selects the error, and types not named
        // stay silent.
        switch (path.GetStepType(path.current)) {
            case 32: return Report(kAutomationMember, nullptr);
            case 35: return Report(kComposedMember, nullptr);
            case 36:
            case 37: return Report(kStructureMember, nullptr);
            default: return;
        }
    }
};

}  // namespace

// A null step or one without a head answers false and so is handled as ":".
bool IsGlobalScopeStep(const AstNode* step) {
    const AstNode* head = step ? step->child2 : nullptr;
    return head && head->FormCode() == uint32_t(token::kDoubleColonName);
}

void ResolveScopeStep(CodeGenContext& context, CandidateList& list, const AstNode* step) {
    // The step itself must not be null. A missing name is allowed and gives an empty text.
    const AstNode* head = step->child2;
    const AstNode* name = head ? head->child3 : nullptr;
    Scope scope{context, list, name, name ? name->GetText() : u""};
    const bool global = IsGlobalScopeStep(step);
    const PathList& walked = list.Walked();
    for (uint32_t i = 0; i < walked.size(); ++i) {
        // Colon and DoubleColon read through Current() unchecked, so empty entries and paths
        // without a current step must be skipped here. The index still counts them, because Accept
        // takes the position in the walked list.
        if (!walked[i] || !walked[i]->Current()) continue;
        if (global) scope.DoubleColon(i, *walked[i]);
        else scope.Colon(i, *walked[i]);
    }
}

}  // namespace compiler
