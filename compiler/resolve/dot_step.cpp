/*
 * Applies a point and the name after it to every walked candidate, in five passes of fixed order.
 * A pass skips the candidates that an earlier one marked in `accepted`, so the first reading that
 * fits wins. The name may become a sub-element, complete a built-in variable, pick a composed
 * member or an element's child, or be joined to the current name. A candidate that only drew a
 * report is not marked, so later passes still see it.
 */
#include "compiler/resolve/dot_step.h"

#include <string>

#include "abi/vm_name_registry.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/class_lookup.h"
#include "compiler/resolve/element_children.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/resolve/taken_candidates.h"
#include "compiler/symbols/builtin_names.h"
#include "compiler/symbols/symbol_table.h"

namespace compiler {
namespace {

constexpr uint32_t kGlobalOfClass = 1005, kAutomationMember = 549, kStructureMember = 540;
constexpr uint16_t kSubElementType = 52;

namespace kind {
constexpr int32_t kSubElement = 57, kContextElement = 100, kClass = 73;
constexpr int32_t kBuiltinVariable = 93, kKnownOtherwise = 94, kVariableOfClass = 97, kMyParameters = 124;
constexpr int32_t kDottedA = 65, kDottedB = 130, kExternalDeclaration = 112, kExternalOther = 113;
}  // namespace kind

// The readings that a dotted name of a run-time compile extends: those whose
// code carries their name, so that the joined member reaches the run time.
// Any other reading (a constant, a variable by its slot, a member by its
// offset, a property, a call, a reserved identifier) would drop the member.
constexpr int32_t kReachedByName[] = {
    10, 11,                          // globals of the program, by reference
    24, 26, 28, 29, 30, 47,          // data files, items, links, connections, queries
    35, 37, 41, 43, 45,              // controls, windows, pages, reports
    51, 52, 54, 73, 74, 75, 76,      // members named, classes and their bases
    87, 88, 89,                      // Automation members
    100, 101, 112, 113, 114, 115,    // elements by name, external names
    120, 123, 126, 127, 128,         // tests, procedures by name, database elements
};

bool IsReachedByName(int32_t k) {
    for (int32_t named : kReachedByName)
        if (k == named) return true;
    return false;
}

// The kinds whose step type decides what the point means: 8 to 11, 50 to 54, 93 and 97. Kind 55,
// for one, is left to the later passes.
bool IsValueKind(int32_t k) {
    return (k >= 8 && k <= 11) || (k >= 50 && k <= 54) || k == kind::kBuiltinVariable || k == kind::kVariableOfClass;
}

struct Dot {
    CodeGenContext& context;
    CandidateList& list;
    const AstNode* member;  // the name after the point
    const char16_t* text;

    void Place(AccessPath& path) { PlaceCurrent(path, SpanOf(member)); }

    void AddSubElement(uint32_t index, AccessPath& path) {
        path.AddStep(kind::kSubElement, text, nullptr);
        Place(path);
        Accept(index, true);
    }

    void Report(uint32_t code, const char16_t* insert) { ReportOnList(context, list, code, SpanOf(member), insert); }

    // Replaces the context step, so the path does not grow. A name that is not found changes
    // nothing and leaves the candidate to the later passes.
    void SubElementOfContext(uint32_t index, AccessPath& path) {
        SubElementHit hit;
        if (!context.FindSubElement(text, hit)) return;
        path.ReplaceCurrent(hit.kind, text, hit.object);
        PathStep* step = path.Current();
        step->type.SetPlain(kSubElementType, 0);
        step->auxiliary = hit.auxiliary;
        step->record = hit.record;
        Accept(index, false);
    }

    void DottedVariable(uint32_t index, AccessPath& path) {
        // Both names are looked up as one, so `a` followed by `.b` is searched as "a.b". The text
        // is built before ReplaceCurrent, which overwrites the name it starts from.
        const std::u16string dotted = path.Current()->name + u"." + text;
        auto hit = FindBuiltinVariable(context.Services().registry, dotted.c_str(), context.Services().language);
        if (!hit) return;
        path.ReplaceCurrent(kind::kBuiltinVariable, dotted.c_str(), const_cast<void*>(static_cast<const void*>(hit.entry)));
        PathStep* step = path.Current();
        step->record = reinterpret_cast<uintptr_t>(hit.record);
        // Moves the end of the step to the end of the member's name, so that its span covers the
        // joined name. Without a leaf the end is left alone.
        if (const AstLeaf* leaf = member ? member->GetLeafRaw() : nullptr) {
            step->endLine = leaf->span.endLine;
            step->endColumn = leaf->span.endColumn;
        }
        Accept(index, true);
    }

    // Kinds that settle the matter alone are tested first, and the type is read only for value
    // kinds. The reports made here do not mark the candidate.
    void ValueByType(uint32_t index, AccessPath& path) {
        const int32_t current = path.Current()->kind;
        if (current == kind::kMyParameters) return AddSubElement(index, path);
        if (current == kind::kClass) return Report(kGlobalOfClass, path.Current()->name.c_str());
        if (!IsValueKind(current)) return;
        const uint16_t type = path.GetStepType(path.current);
        switch (type) {
            case 20:
            case 50: return AddSubElement(index, path);
            case 32:
            // 4128 is 32 with the bit 0x1000 added, so both forms of the type get the same report.
            case 4128: return Report(kAutomationMember, nullptr);
            case 35: return ComposedMember(index, path);
            default: break;
        }
        if (IsStructureOrObjectType(type)) Report(kStructureMember, nullptr);
    }

    void ComposedMember(uint32_t index, AccessPath& path) {
        SymbolTable* scope = ScopeOfCurrentStep(path);
        if (!scope) return;
        ClassLookup{context, list, text, SpanOf(member)}.ComposedMember(index, *scope);
        // Marked even when the member was not found and a report was made, so that no later pass
        // reads the name in another way. The candidate itself is not accepted, because the result
        // is a copy that ClassLookup made.
        MarkAccepted(index);
    }

    void ChildOfElement(uint32_t index, AccessPath& path) {
        // An element without children stays unmarked, which leaves it to DottedName.
        if (!HasChildren(path)) return;
        ResolveElementChild(context, list, index, path, text, SpanOf(member));
        MarkAccepted(index);
    }

    void DottedName(uint32_t index, AccessPath& path, bool unresolvedNames) {
        const PathStep* step = path.Current();
        if (step->kind == kind::kDottedA || step->kind == kind::kDottedB) return AddSubElement(index, path);
        // While names may stay unresolved, any listed kind with a name can be extended: a step of
        // kind 35 named `x` joined with `y` is kept. Otherwise only kinds 112 and 113 qualify, and
        // the rest are left unaccepted.
        const bool extends = unresolvedNames ? IsReachedByName(step->kind) && !step->name.empty()
                                             : step->kind == kind::kExternalDeclaration ||
                                                   step->kind == kind::kExternalOther;
        if (!extends) return;
        path.ExtendCurrentName(text);
        Accept(index, true);
    }

    // A candidate that one resolver accepted is left to it.
    void Accept(uint32_t index, bool front) {
        // The mark is what the later passes test; accepting in the list alone would not keep them
        // off this candidate.
        MarkAccepted(index);
        list.Accept(index, front);
    }
    void MarkAccepted(uint32_t index) { accepted.Mark(index); }

    template <typename Resolver>
    void Over(Resolver resolver) {
        // The index handed to the resolver is the position in the walked list, the same key that
        // the marks and Accept use. The mark is tested as each candidate is reached.
        const PathList& walked = list.Walked();
        for (uint32_t i = 0; i < walked.size(); ++i)
            if (walked[i] && walked[i]->Current() && !accepted.Has(i)) resolver(i, *walked[i]);
    }

    TakenCandidates accepted;
};

}  // namespace

void ResolveDotStep(CodeGenContext& context, CandidateList& list, const AstNode* step) {
    const AstNode* member = step->child2;
    // Without a member node the name is an empty text, so the resolvers never receive a null one
    // from here.
    Dot dot{context, list, member, member ? member->GetText() : u"", {}};
    // Asked once before the passes; only the last one uses the answer.
    const bool unresolvedNames = context.Ask(ContextQuestion::NamesMayStayUnresolved);
    dot.Over([&](uint32_t i, AccessPath& path) {
        if (path.Current()->kind == kind::kContextElement) dot.SubElementOfContext(i, path);
    });
    dot.Over([&](uint32_t i, AccessPath& path) {
        if (path.Current()->kind == kind::kKnownOtherwise) dot.DottedVariable(i, path);
    });
    // The pass before may have turned a step into kind 93, which this one would treat as a value
    // to take a further member. The mark keeps such a candidate out.
    dot.Over([&](uint32_t i, AccessPath& path) { dot.ValueByType(i, path); });
    dot.Over([&](uint32_t i, AccessPath& path) { dot.ChildOfElement(i, path); });
    // Must stay last: joining names looks nothing up, so run earlier it would claim candidates for
    // which a child or member could still be found.
    dot.Over([&](uint32_t i, AccessPath& path) { dot.DottedName(i, path, unresolvedNames); });
}

}  // namespace compiler
