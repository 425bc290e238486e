/*
 * Applies the member after ">>" to each walked candidate path. ResolveShiftStep reads the member's
 * text once, and Shift::Resolve then judges each path, first by the kind of its current step and,
 * for value kinds only, by its type. Paths that can go on end in AddMember, which appends the
 * member step and accepts the candidate. The others get a report on the list or are passed over
 * silently.
 */
#include "compiler/resolve/shift_step.h"

#include <string>
#include <vector>

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/resolver_support.h"

namespace compiler {
namespace {

constexpr uint32_t kGlobalOfClass = 1005, kComposedMember = 539, kStructureMember = 540;
constexpr uint32_t kNotActiveX = 534, kOleControl = 535;
constexpr int32_t kActiveX = 17, kOle = 15;
constexpr uint16_t kDynamic = 50;

namespace kind {
constexpr int32_t kAutomationMember = 87, kAutomationIndexed = 88, kAutomationObject = 89, kAutomationCall = 90;
constexpr int32_t kAutomationCallResult = 91, kIndirection = 71, kControl = 35, kSubElement = 56, kClass = 73;
constexpr int32_t kActiveXControl = 92, kAutomationValue = 86, kExternalDeclaration = 112, kExternalOther = 113, kMyParameters = 124;
}  // namespace kind

// Only these kinds have their type tested in Resolve; a kind that is neither here nor in its first
// switch ends without a report.
bool IsValueKind(int32_t k) { return (k >= 8 && k <= 11) || (k >= 50 && k <= 54) || k == 93 || k == 97; }

// The leaf's counted value is preferred to GetText when there is one. The result is a string of
// its own, so its c_str() stays valid while Shift walks the candidates. No member gives an empty
// text.
std::u16string MemberText(const AstNode* member) {
    if (!member) return {};
    const AstLeaf* leaf = member->GetLeafRaw();
    if (leaf && leaf->value) return ValueText(leaf->value->value);
    return member->GetText();
}

struct Shift {
    CodeGenContext& context;
    CandidateList& list;
    const AstNode* member;
    std::u16string text;

    // The type and the position are set on the current step, so AddStep has to come first.
    void AddTyped(AccessPath& path, int32_t stepKind, const char16_t* name) {
        path.AddStep(stepKind, name, nullptr);
        path.Current()->type.SetPlain(kDynamic, 0);
        PlaceCurrent(path, SpanOf(member));
    }

    // The member step; the candidate is accepted.
    void AddMember(uint32_t at, AccessPath& path) {
        AddTyped(path, kind::kAutomationMember, text.c_str());
        list.Accept(at, false);
    }

    void Report(uint32_t code, const char16_t* insert) { ReportOnList(context, list, code, SpanOf(member), insert); }

    void Resolve(uint32_t at, AccessPath& path) {
        const int32_t current = path.Current()->kind;
        switch (current) {
            case kind::kAutomationMember:
                // An earlier member followed by another ">>" becomes the object of the new one.
                // For a>>b>>c on a variable of type 50, ">>b" appends 86 and 87; ">>c" turns that
                // 87 into 89 and appends a new 87, giving 86, 89, 87. The kind must change before
                // AddMember, while the old step is still current.
                path.SetCurrentKind(kind::kAutomationObject);
                return AddMember(at, path);
            case kind::kAutomationIndexed:
            case kind::kIndirection: return AddMember(at, path);
            case kind::kAutomationCall:
                path.SetCurrentKind(kind::kAutomationCallResult);
                return AddMember(at, path);
            case kind::kControl: return Control(at, path);
            case kind::kSubElement:
            case kind::kExternalDeclaration:
            case kind::kExternalOther:
            case kind::kMyParameters: return AutomationValue(at, path);
            case kind::kClass: return Report(kGlobalOfClass, path.Current()->name.c_str());
            default: break;
        }
        if (!IsValueKind(current)) return;
        const uint16_t type = path.GetStepType(path.current);
        // The whole type word is compared, so 4128, which is 32 with bit 0x1000 set, needs a case
        // of its own.
        switch (type) {
            case 32:
            case 50:
            case 4128: return AutomationValue(at, path);
            case 35: return Report(kComposedMember, nullptr);
            default: break;
        }
        if (IsStructureOrObjectType(type)) Report(kStructureMember, nullptr);
    }

    void Control(uint32_t at, AccessPath& path) {
        // Only control type 17 goes on, with two steps that both carry the member's text: 92, then
        // 87. Type 15 has its own error, and the remaining types share the other.
        switch (path.GetStepControl(path.current).type) {
            case kActiveX:
                AddTyped(path, kind::kActiveXControl, text.c_str());
                return AddMember(at, path);
            case kOle: return Report(kOleControl, nullptr);
            default: return Report(kNotActiveX, nullptr);
        }
    }

    // Puts a nameless step of kind 86 between the value and its member, so the original step keeps
    // its kind.
    void AutomationValue(uint32_t at, AccessPath& path) {
        AddTyped(path, kind::kAutomationValue, u"");
        AddMember(at, path);
    }
};

}  // namespace

void ResolveShiftStep(CodeGenContext& context, CandidateList& list, const AstNode* step) {
    // The step must not be null, but its child2 may be; the text is then empty.
    Shift shift{context, list, step->child2, MemberText(step->child2)};
    const PathList& walked = list.Walked();
    for (uint32_t i = 0; i < walked.size(); ++i)
        if (walked[i] && walked[i]->Current()) shift.Resolve(i, *walked[i]);
}

}  // namespace compiler
