/*
 * Finds the children that bear a given name under the element a candidate stands on, and adds a
 * copied candidate for what it picks. Resolve sorts the matches into controls and others: two or
 * more controls are reported as ambiguous, while a single control and the first other child can
 * each give a copy. The reports go to the candidate list through ReportOnList. HasChildren is the
 * test to make before ResolveElementChild, which reads the current step without checking that
 * there is one.
 */
#include "compiler/resolve/element_children.h"

#include <string>
#include <vector>

#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/paths/control_element.h"
#include "compiler/resolve/resolver_support.h"
#include "frame/messages/message_format.h"

namespace compiler {
namespace {

constexpr uint32_t kAmbiguousChild = 303, kNotByDot = 304, kNoSuchChild = 305;

namespace kind {
constexpr int32_t kControl = 35, kControlGroup = 37, kWindow = 41, kPage = 43, kReport = 45, kParentOfChild = 111;
}  // namespace kind

constexpr uint32_t kGroupElement = 8, kControlElement = 9;

// The step kinds of the other children, by element kind.
struct ChildKind {
    uint32_t elementKind;
    int32_t stepKind;
};
constexpr ChildKind kChildKinds[] = {{24, 5}, {22, 95}, {23, 97}, {59, 114}};

int32_t StepKindOf(uint32_t elementKind) {
    // No row has step kind 0, so 0 can stand for an element kind without a row: 22 gives 95, while
    // 21 gives 0.
    for (const ChildKind& row : kChildKinds)
        if (row.elementKind == elementKind) return row.stepKind;
    return 0;
}

bool IsControl(const ChildElement& child) {
    return child.elementKind == kGroupElement || child.elementKind == kControlElement;
}

struct Children {
    CodeGenContext& context;
    CandidateList& list;
    uint32_t index;
    const char16_t* name;
    const SourceSpan* at;

    // A copy of the candidate whose parent step records its kind, and the child's step after it.
    AccessPath* CopyWithChild(int32_t stepKind, const std::u16string& stepName, const ChildElement& child,
                              const std::u16string& secondName) {
        AccessPath* copy = list.CopyCandidate(index, false);
        if (!copy) return nullptr;
        // The parent's kind is read before it is overwritten, and the record is set before AddStep
        // makes the child current. A window parent ends with kind 111 and record 41.
        const int32_t parentKind = copy->Current()->kind;
        copy->SetCurrentKind(kind::kParentOfChild);
        copy->Current()->record = uintptr_t(parentKind);
        copy->AddStep(stepKind, stepName.c_str(), child.element);
        copy->Current()->secondName = secondName;
        PlaceCurrent(*copy, at);
        return copy;
    }

    void Control(const PathStep& parent, const ChildElement& child) {
        // Child B of window W becomes a step named W.B with second name B; under a control group G
        // both names are G.B.
        const std::u16string full = parent.name + u"." + child.name;
        const int32_t stepKind = child.elementKind == kGroupElement ? kind::kControlGroup : kind::kControl;
        CopyWithChild(stepKind, full, child, parent.kind == kind::kControlGroup ? full : child.name);
    }

    void Other(const PathStep& parent, const ChildElement& child) {
        const int32_t stepKind = StepKindOf(child.elementKind);
        if (!stepKind) return ReportOnList(context, list, kNotByDot, at, name, parent.name.c_str());
        CopyWithChild(stepKind, child.name, child, parent.name);
    }

    // The candidate itself stays as it is: only its copies change.
    void Resolve(const AccessPath& path) {
        const PathStep& parent = *path.Step(path.current);
        auto* element = static_cast<const ControlElement*>(parent.object);
        // A step without an element has no children here and so ends in the report for a missing
        // child.
        const std::vector<ChildElement> children = element ? element->Children(name) : std::vector<ChildElement>();
        std::vector<const ChildElement*> controls, others;
        for (const ChildElement& child : children) (IsControl(child) ? controls : others).push_back(&child);
        // Ambiguity ends the search before a copy is made, so other children of the name are not
        // taken either.
        if (controls.size() >= 2)
            return ReportOnList(context, list, kAmbiguousChild, at,
                                frame::MessageInserts(name, controls[0]->name.c_str(), controls[1]->name.c_str()));
        if (controls.size() == 1) Control(parent, *controls.front());
        // This also runs after a single control was copied, so one name can leave both a control
        // reading and another one.
        if (!others.empty()) return Other(parent, *others.front());
        if (controls.empty()) ReportOnList(context, list, kNoSuchChild, at, name, parent.name.c_str());
    }
};

}  // namespace

bool HasChildren(const AccessPath& path) {
    const PathStep* step = path.Step(path.current);
    if (!step) return false;
    switch (step->kind) {
        case kind::kControlGroup:
        case kind::kWindow:
        case kind::kPage:
        case kind::kReport: return true;
        default: return false;
    }
}

void ResolveElementChild(CodeGenContext& context, CandidateList& list, uint32_t index, AccessPath& path,
                         const char16_t* name, const SourceSpan* at) {
    Children{context, list, index, name, at}.Resolve(path);
}

}  // namespace compiler
