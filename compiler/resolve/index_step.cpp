/*
 * Resolves one index group against the candidates in the list. ResolveIndexStep counts the
 * arguments once, then runs four passes over the walked paths: items and properties, further
 * indices on an already indexed step, controls, and values. A pass that takes a candidate changes
 * its path and calls Accept, which also marks it in `accepted`, so later passes skip it and the
 * earliest match decides the reading. Report does not mark, so a refused candidate is still
 * offered to the passes that follow.
 */
#include "compiler/resolve/index_step.h"

#include <string>

#include "abi/vm_name_registry.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/fold/argument_lists.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/control_index_walk.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/resolve/substring_step.h"
#include "compiler/resolve/taken_candidates.h"
#include "compiler/types/array_description.h"

namespace compiler {
namespace {

constexpr uint32_t kCharacterOfString = 547, kIndexRefused = 510;
constexpr int32_t kStarForm = 6, kExpressionForm = 1;

namespace kind {
constexpr int32_t kItem = 26, kItemIndex = 27, kProperty = 39, kRunTimeProperty = 40, kControl = 35;
constexpr int32_t kIndexedControl = 36, kControlGroup = 37, kSubElement = 56, kAutomationMember = 87;
constexpr int32_t kAutomationIndexed = 88, kBuiltinVariable = 93, kVariableOfClass = 97, kMyParameters = 124;
}  // namespace kind

bool IsVariableKind(int32_t k) { return (k >= 8 && k <= 11) || k == kind::kVariableOfClass; }

// The kinds the values resolver takes, and those that count as dynamic.
bool IsValueKind(int32_t k) {
    return IsVariableKind(k) || (k >= 50 && k <= 54) || k == 57 || k == 59 || k == 71 || k == kind::kBuiltinVariable ||
           (k >= 112 && k <= 114);
}
// These kinds are a subset of IsValueKind. Values gives them type 50 without asking the path for
// their type.
bool CountsAsDynamic(int32_t k) { return k == 51 || k == 52 || k == 57 || k == 59 || k == 71 || (k >= 112 && k <= 114); }

uint16_t Normalised(uint16_t type) {
    switch (type) {
        case 58: return 19;
        case 64: return 8;
        case 82: return 31;
        default: return type;
    }
}

bool IsArray(uint16_t type) { return type == 34 || type == 4130; }

// Null when the type has no description or one that is not an array; TakeElementType then falls
// back to type 50.
const ArrayDescription* ArrayOf(const TypeDesc& type) { return dynamic_cast<const ArrayDescription*>(type.Description()); }

// An element of a structure or class keeps its description, for the members after it.
void TakeElementType(TypeDesc& out, const ArrayDescription* array) {
    if (!array) return out.SetPlain(50, 0);
    if (array->elementType.Description()) return out.Assign(array->elementType);
    out.SetPlain(Normalised(array->elementType.code), 0);
}

struct Index {
    CodeGenContext& context;
    CandidateList& list;
    const AstNode* step;
    ArgumentNodes indices;
    TakenCandidates accepted;

    void Accept(uint32_t at) {
        accepted.Mark(at);
        list.Accept(at, false);
    }
    bool Taken(uint32_t at) const { return accepted.Has(at); }

    void Report(uint32_t code, const char16_t* insert = nullptr) {
        ReportOnList(context, list, code, SpanOf(step->child1), insert);
    }
    void Place(AccessPath& path) { PlaceCurrent(path, SpanOf(step->child1)); }

    uint32_t Count() const { return uint32_t(indices.size()); }
    AstNode* Group() const { return step->child2; }

    void ItemsAndProperties(uint32_t at, AccessPath& path) {
        const PathStep* current = path.Current();
        const PathStep* previous = path.Step(path.current - 1);
        // The count test also makes front() valid. An item with two indices is taken by no pass,
        // since none of them handles kind 26 otherwise.
        if (current->kind == kind::kItem && Count() == 1) {
            path.AddStep(kind::kItemIndex, current->name.c_str(), current->object);
            path.Current()->auxiliary = indices.front();
            Place(path);
            return Accept(at);
        }
        if (current->kind == kind::kRunTimeProperty) {
            path.InsertStepWithArg(kind::kSubElement, int32_t(Count()), nullptr);
            return Accept(at);
        }
        // A property directly after an item, or a variable of type 54, takes a single index as an
        // item index. With two indices the property is left alone, while the variable goes on to
        // Values, which accepts type 54.
        const bool itemProperty = current->kind == kind::kProperty && previous && previous->kind == kind::kItem;
        const bool itemVariable = IsVariableKind(current->kind) && path.GetStepType(path.current) == 54;
        if ((itemProperty || itemVariable) && Count() == 1) {
            path.InsertStep(kind::kItemIndex, nullptr, nullptr);
            return Accept(at);
        }
    }

    // In a[1][2] the second group is added to the step the first one made, so the type to test is
    // that of the step before it. Type 50 and arrays take the further group; other types leave the
    // candidate unaccepted.
    void FurtherIndices(uint32_t at, AccessPath& path, bool& stopped) {
        const int32_t current = path.Current()->kind;
        if (current == kind::kIndexedControl) return IndexedControl(at, path);
        if (current != kind::kSubElement || stopped) return;
        const uint16_t before = path.GetStepType(path.current - 1);
        if (before == 58 || before == 54 || before == 64 || before == 82) {
            // The flag belongs to the pass, not the candidate: sub-elements later in the list are
            // skipped too, while indexed controls are still handled because their test comes
            // first.
            stopped = true;
            return;
        }
        if (!IsArray(before) && before != 50) return;
        TypeDesc type;
        path.GetStepTypeDesc(path.current - 1, type);
        path.AddIndexGroup(Count(), Group());
        TakeElementType(path.Current()->type, ArrayOf(type));
        Accept(at);
    }

    // The control reached through the indices, or the report 510 and null.
    bool Walk(AccessPath& path, StepControl& reached) {
        // A negative type is the walk's refusal. Callers walk before they change the path, so a
        // refused candidate keeps its steps.
        reached = WalkControlIndices(context.Services().catalogue, path.GetStepControl(path.current), Count());
        if (reached.type >= 0) return true;
        Report(kIndexRefused, path.Current()->name.c_str());
        return false;
    }

    void TakeControl(PathStep& indexed, const StepControl& reached) {
        indexed.argB = reached.type;
        // The index class is stored as an integer in the pointer field, so `auxiliary` of an
        // indexed control must not be dereferenced.
        indexed.auxiliary = reinterpret_cast<void*>(intptr_t(reached.indexClass));
        indexed.type.SetPlain(50, 0);
    }

    void IndexedControl(uint32_t at, AccessPath& path) {
        StepControl reached;
        if (!Walk(path, reached)) return;
        path.AddIndexGroup(Count(), Group());
        TakeControl(*path.Current(), reached);
        Accept(at);
    }

    void Controls(uint32_t at, AccessPath& path) {
        const int32_t current = path.Current()->kind;
        if (current == kind::kControl || current == kind::kControlGroup) {
            StepControl reached;
            if (!Walk(path, reached)) return;
            // The name is copied first: AddStepWithArg is not given it and makes the new step the
            // current one.
            const std::u16string name = path.Current()->name;
            path.AddStepWithArg(kind::kIndexedControl, int32_t(Count()), nullptr);
            path.RenameCurrent(name.c_str());
            path.AddIndexGroup(Count(), Group());
            TakeControl(*path.Current(), reached);
            Place(path);
            return Accept(at);
        }
        if (current != kind::kAutomationMember) return;
        path.SetCurrentKind(kind::kAutomationIndexed);
        path.Current()->argA = int32_t(Count());
        path.Current()->type.SetPlain(50, 0);
        path.AddIndexGroup(Count(), Group());
        Accept(at);
    }

    void MyParametersIndex(uint32_t at, AccessPath& path) {
        AstNode* group = Group();
        // Form 0 stands for a group that is missing, empty or starts with a nested node; unless
        // the group itself is the star, it goes on to the expression form below.
        const uint32_t form = group && group->child1 && !group->child1->child1 ? group->child1->LeafCode() : 0;
        if (group && (group->LeafCode() == uint32_t(token::kStar) || form == uint32_t(token::kStar))) {
            path.Current()->argA = kStarForm;
            return Accept(at);
        }
        if (form == uint32_t(token::kOn) || form == uint32_t(token::kTo)) return MyParametersRange(at, path);
        FoldResult folded;
        FoldConstantExpression(context, indices.empty() ? nullptr : indices.front(), folded);
        path.Current()->argA = kExpressionForm;
        path.Current()->object = indices.empty() ? nullptr : indices.front();
        path.AddIndexGroup(Count(), group);
        Accept(at);
    }

    // The bounds in order, each its own index group: the code reads them as the first and second index.
    void MyParametersRange(uint32_t at, AccessPath& path) {
        const SubstringBounds bounds = ParseSubstringBounds(context, Group());
        // The error is set on the path, and the candidate is still accepted below with the bounds
        // that were parsed.
        if (bounds.report) path.SetError(bounds.report);
        PathStep& step = *path.Current();
        step.argA = bounds.form;
        step.object = bounds.first;
        step.auxiliary = bounds.second;
        // Two bounds give the calls (1, first) and (2, second); an absent bound is skipped and
        // uses up no number.
        uint32_t count = 0;
        for (AstNode* bound : {bounds.first, bounds.second})
            if (bound) path.AddIndexGroup(++count, bound);
        Accept(at);
    }

    void Values(uint32_t at, AccessPath& path) {
        PathStep* current = path.Current();
        // With argA 0 the step has not been indexed yet. The star form leaves 6 and the expression
        // form 1, so a following index on it is handled as an index on a dynamic value.
        if (current->kind == kind::kMyParameters && current->argA == 0) return MyParametersIndex(at, path);
        const bool dynamic = current->kind == kind::kMyParameters || CountsAsDynamic(current->kind);
        if (!dynamic && !IsValueKind(current->kind)) return;
        const uint16_t type = dynamic ? 50 : path.GetStepType(path.current);
        if (type == 19) return Report(kCharacterOfString);
        if (!IsArray(type) && type != 50 && type != 54 && type != 58 && type != 62 && type != 64 && type != 82)
            return;
        TypeDesc desc;
        if (IsArray(type)) path.GetStepTypeDesc(path.current, desc);
        const ArrayDescription* array = ArrayOf(desc);
        path.AddStepWithArg(kind::kSubElement, int32_t(Count()), nullptr);
        path.AddIndexGroup(Count(), Group());
        // A two-dimensional array indexed with two arguments gets step argument 2 and argB 2;
        // without an array description argB is 0.
        path.Current()->argB = array ? int32_t(array->dimensionCount) : 0;
        TakeElementType(path.Current()->type, array);
        Place(path);
        Accept(at);
    }

    template <typename Resolver>
    void Over(Resolver resolver) {
        // Empty slots and paths without a current step are skipped here, so resolvers may use
        // Current() without a test.
        const PathList& walked = list.Walked();
        for (uint32_t i = 0; i < walked.size(); ++i)
            if (walked[i] && walked[i]->Current() && !Taken(i)) resolver(i, *walked[i]);
    }
};

}  // namespace

void ResolveIndexStep(CodeGenContext& context, CandidateList& list, const AstNode* step) {
    Index index{context, list, step, {}, {}};
    CountArguments(step->child2, index.indices);
    bool stopped = false;
    // The order matters: a variable of type 54 with one index would also be accepted by Values, as
    // a sub-element, if this pass did not take it first.
    index.Over([&](uint32_t i, AccessPath& path) { index.ItemsAndProperties(i, path); });
    index.Over([&](uint32_t i, AccessPath& path) { index.FurtherIndices(i, path, stopped); });
    index.Over([&](uint32_t i, AccessPath& path) { index.Controls(i, path); });
    index.Over([&](uint32_t i, AccessPath& path) { index.Values(i, path); });
}

}  // namespace compiler
