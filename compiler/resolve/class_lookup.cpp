/*
 * Looks a name up in a class scope and turns each hit into steps on an access path. Members,
 * constants and methods are searched separately, and each hit extends its own copy of the
 * candidate, so one name may give several readings. Members tries a base class only when those
 * searches find nothing, and that extends the candidate itself. An access error on a hit is set on
 * its copy, while a name that is not found is reported on the list.
 */
#include "compiler/resolve/class_lookup.h"

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/member_access_check.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/symbols/access_rights.h"
#include "compiler/symbols/symbol_table.h"

namespace compiler {
namespace {

constexpr uint32_t kNotInClass = 1003, kBaseByProtected = 1029, kBaseByPrivate = 1030;
// The lookup starts from outside the class, its constant bit kept.
constexpr uint32_t kFromOutside = access::kPublic | access::kConfirmed;
// The bits of the access word that MemberAccessReport judges; Copy masks off the rest.
constexpr uint32_t kCheckedBits =
    access_bit::kConstant | access_bit::kProtected | access_bit::kPrivate | access_bit::kByInheritance;

namespace kind {
constexpr int32_t kObjectStep = 77, kBaseClass = 74, kMember = 50, kGlobalMember = 54;
constexpr int32_t kMethod = 17, kGlobalMethod = 22, kConstant = 84, kTextConstant = 85;
}  // namespace kind

// The entry kinds of a class scope's records.
enum EntryKind : uint32_t { kMemberEntry = 1, kMethodEntry = 2, kConstantEntry = 3 };

struct Hit {
    SymbolRecord* record;
    EntryKind entry;
    uint32_t access;
};

// Class constants belong to the class, as global members do.
bool IsGlobal(const Hit& hit) { return hit.entry == kConstantEntry || (hit.record->access & access::kStatic); }

// A member gives 50, or 54 when static; a method gives 17, or 22 when static. Constants differ by
// the type of their value: type 19 gives 85, the others 84.
int32_t StepKindOf(const Hit& hit) {
    const bool global = IsGlobal(hit);
    switch (hit.entry) {
        case kMemberEntry: return global ? kind::kGlobalMember : kind::kMember;
        case kMethodEntry: return global ? kind::kGlobalMethod : kind::kMethod;
        case kConstantEntry: return hit.record->value.Type() == 19 ? kind::kTextConstant : kind::kConstant;
    }
    // Reached only by a value outside the enum, since each of its cases returns.
    return kind::kMember;
}

// Members take their record as object; methods and constants what the class compiler attached.
void* ObjectOf(const Hit& hit) { return hit.entry == kMemberEntry ? hit.record : hit.record->element; }

}  // namespace

SymbolTable* ScopeOfCurrentStep(const AccessPath& path) {
    TypeDesc type;
    path.GetStepTypeDesc(path.current, type);
    // Null when the type has no description, and also when the description is of another class, so
    // callers must test the result.
    return dynamic_cast<SymbolTable*>(type.Description());
}

namespace {

struct Lookup {
    ClassLookup& request;
    SymbolTable& scope;

    void Report(uint32_t code, const char16_t* second) {
        ReportOnList(request.context, request.list, code, request.at, request.name, second);
    }

    void AddObjectStep(AccessPath& path) {
        path.AddStep(kind::kObjectStep, u"", nullptr);
        PlaceCurrent(path, request.at);
    }

    // Adds the step of the hit itself; an object step, where one is wanted, must already be on the
    // path.
    void AddMemberStep(AccessPath& path, const Hit& hit, bool throughDescription) {
        path.AddStep(StepKindOf(hit), request.name, ObjectOf(hit));
        PathStep& step = *path.Current();
        // A record without an owner takes the name of the scope that was searched.
        step.secondName = hit.record->owner ? hit.record->owner->Name() : scope.Name();
        step.auxiliary = hit.record->owner;
        if (throughDescription) step.argB = 1;
        // An inherited member lies at the offset of its base plus its own: a base at 16 and a
        // member at 8 give 24. Constants get no offset.
        if (hit.entry != kConstantEntry) {
            uint32_t classOffset = 0;
            scope.FindBaseOffset(hit.record->owner, classOffset);
            step.offset = classOffset + hit.record->offset;
        }
        PlaceStep(step, request.at);
    }

    // A copy of the candidate for the hit, with the report of its access check.
    void Copy(uint32_t index, const Hit& hit, bool withObject, bool scopeOperator, bool checked) {
        // No copy means that this hit is dropped, though the caller still counts the name as
        // found.
        AccessPath* copy = request.list.CopyCandidate(index, false);
        if (!copy) return;
        if (withObject) AddObjectStep(*copy);
        AddMemberStep(*copy, hit, false);
        if (!checked) return;
        const uint32_t code =
            MemberAccessReport({hit.access & kCheckedBits, hit.entry, IsGlobal(hit), scopeOperator});
        // Code 0 means that the access is allowed. Otherwise the copy stays in the list and
        // carries its error.
        if (!code) return;
        ErrorReporter* reporter = request.context.Services().reporter;
        if (reporter)
            copy->SetError(reporter->BuildErrorObject(code, nullptr, kLinesAndColumns, request.at,
                                                      frame::MessageInserts(hit.record->name.c_str(), scope.Name())));
    }

    // Every entry of the name, each with its own access word; false when none.
    template <typename Each>
    bool Entries(uint32_t start, Each each) {
        bool found = false;
        // The searches change this word, so it is reset to `start` before each one. Without that,
        // the rights met on a member would be charged to a constant or method of the same name.
        uint32_t access = start;
        if (SymbolRecord* member = scope.FindMember(request.name, access, true)) {
            each(Hit{member, kMemberEntry, access});
            found = true;
        }
        access = start;
        if (SymbolRecord* constant = scope.FindConstant(request.name, access, true)) {
            each(Hit{constant, kConstantEntry, access});
            found = true;
        }
        access = start;
        if (SymbolRecord* method = scope.FindMethod(request.name, access)) {
            each(Hit{method, kMethodEntry, access});
            found = true;
        }
        return found;
    }

    // The last resort for a name that is no entry of the class. All its failures are reported on
    // the list, and the path is changed only after every test has passed.
    void BaseClass(uint32_t index, AccessPath& path, bool withObject) {
        uint32_t access = kFromOutside;
        if (!scope.FindBase(request.name, access)) return Report(kNotInClass, scope.Name());
        // The private bit is tested first, so a base that is both private and protected is
        // reported as private.
        if (access & access_bit::kByInheritance)
            return ReportOnList(request.context, request.list,
                                (access & access_bit::kPrivate) ? kBaseByPrivate : kBaseByProtected, request.at,
                                request.name);
        if (withObject) AddObjectStep(path);
        path.AddStepWithArg(kind::kBaseClass, int32_t(access), nullptr);
        // The step was added with its access word as argument and no name, so the name is set
        // afterwards.
        path.RenameCurrent(request.name);
        path.Current()->argB = withObject ? 0 : 1;
        PlaceCurrent(path, request.at);
        request.list.Accept(index, false);
    }
};

}  // namespace

void ClassLookup::Members(uint32_t index, AccessPath& path, SymbolTable& scope, bool withObject) {
    Lookup lookup{*this, scope};
    const bool found =
        lookup.Entries(kFromOutside, [&](const Hit& hit) { lookup.Copy(index, hit, withObject, false, true); });
    // A hit whose access was refused still counts as found, so a base class of the same name is
    // not tried.
    if (!found) lookup.BaseClass(index, path, withObject);
}

void ClassLookup::Globals(uint32_t index, SymbolTable& scope) {
    Lookup lookup{*this, scope};
    const bool found = lookup.Entries(kFromOutside, [&](const Hit& hit) { lookup.Copy(index, hit, false, true, true); });
    // No base class is tried here: a name without an entry is an error at once.
    if (!found) lookup.Report(kNotInClass, scope.Name());
}

void ClassLookup::ComposedMember(uint32_t index, SymbolTable& scope) {
    Lookup lookup{*this, scope};
    // FindMember needs a starting word, but the rights it leaves there are not judged. Constants
    // and methods are not searched.
    uint32_t access = kFromOutside;
    SymbolRecord* member = scope.FindMember(name, access, true);
    if (!member) return lookup.Report(kNotInClass, scope.Name());
    AccessPath* copy = list.CopyCandidate(index, true);
    if (!copy) return;
    lookup.AddObjectStep(*copy);
    lookup.AddMemberStep(*copy, Hit{member, kMemberEntry, access}, true);
}

}  // namespace compiler
