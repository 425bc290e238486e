/*
 * Applies the ".." operator: the property name is looked up once, then each candidate is routed by
 * the kind of its current step, and for some kinds by its type, to one way of attaching the
 * property. A candidate that passes the checks gets its path extended or its current step
 * rewritten, and is then accepted under its index in the walked list; the rest are simply not
 * accepted. Refusals put a report on the list, which ResolveSteps clears if another candidate
 * survives. Properties left for the run time are accepted even with a report, which then travels
 * on the path itself.
 */
#include "compiler/resolve/property_step.h"

#include <memory>
#include <vector>

#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/target_availability.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/symbols/identifier_kind_names.h"
#include "compiler/symbols/program_element.h"
#include "compiler/symbols/property_dictionary.h"
#include "compiler/types/type_names.h"
#include "compiler/types/type_codes.h"
#include "frame/text/xstring.h"

namespace compiler {
namespace {

namespace report {
constexpr uint32_t kReadOnly = 701, kNotProgrammable = 702, kUnknown = 703, kNotOnElement = 704;
constexpr uint32_t kNotOnType = 705, kNotOnSubType = 706, kForbiddenOn = 830, kServerOnly = 836;
}  // namespace report

namespace kind {
// 39 and 40 are the pair that Excused in resolve_identifier.cpp lets compete without an ambiguity
// warning.
constexpr int32_t kElementSeparator = 98, kProperty = 39, kRunTimeProperty = 40, kValueProperty = 125;
}  // namespace kind

constexpr uint32_t kWindowClass = 3, kWindowSubType = 1, kReportClass = 4, kReportSubType = 0;
// 65535 is not a class of its own: TypedValueProperty replaces it with the class found from the
// step's type.
constexpr uint32_t kMyParametersClass = 8, kValueFromType = 65535;
constexpr uint32_t kBrowserTarget = 2, kPhpTarget = 5;
constexpr uint16_t kDynamic = 50;

// The value class of a step's type, for a typed-value property.
struct TypeClass {
    uint16_t type;
    uint32_t valueClass;
};
// Types missing here fall into class 6: type 27 gives 3, while type 28 has no row and gives 6.
constexpr TypeClass kTypeClasses[] = {{24, 0}, {25, 1}, {26, 2}, {27, 3}, {31, 5}, {34, 10}, {62, 7}, {65, 4}};
constexpr uint32_t kOtherTypesClass = 6;

uint32_t ValueClassOf(uint16_t type) {
    for (const TypeClass& row : kTypeClasses)
        if (row.type == type) return row.valueClass;
    return kOtherTypesClass;
}

// The data-source, description and connection values, by the step's type.
struct TypeRecord {
    uint16_t type;
    uint32_t valueClass;
};
// These types are matched first in ByType, so they never reach the table of type classes above
// from there.
constexpr TypeRecord kValueRecords[] = {{20, 0}, {53, 3}, {54, 4}, {55, 5}, {70, 6}};

const TypeRecord* ValueRecordOf(uint16_t type) {
    for (const TypeRecord& row : kValueRecords)
        if (row.type == type) return &row;
    return nullptr;
}

bool In(int32_t k, std::initializer_list<int32_t> kinds) {
    for (int32_t candidate : kinds)
        if (candidate == k) return true;
    return false;
}

// The kinds whose property depends on the type of the value, not on the kind alone: 8 to 11
// inclusive and the five listed.
bool IsTypedKind(int32_t k) { return (k >= 8 && k <= 11) || In(k, {50, 53, 54, 93, 97}); }

// The work on one ".." step. It holds only references, and the descriptor belongs to
// ResolvePropertyStep, so an object of this type must not outlive that call.
struct Property {
    CodeGenContext& context;
    CandidateList& list;
    const AstNode* nameNode;
    const PropertyDescriptor& descriptor;

    const SourceSpan* At() const { return SpanOf(nameNode); }
    const char16_t* Name() const { return descriptor.name.c_str(); }
    bool French() const {
        const ErrorReporter* reporter = context.Services().reporter;
        return !reporter || reporter->language == 1;
    }

    // Refuses a candidate by leaving the report on the list; the caller must return without
    // Accept. With no reporter the candidate is still refused, only silently.
    void Report(uint32_t code, const char16_t* second = nullptr) {
        ErrorReporter* reporter = context.Services().reporter;
        if (!reporter) return;
        list.SetError(reporter->BuildErrorObject(code, nullptr, kLinesAndColumns, At(),
                                                 second ? frame::MessageInserts(Name(), second)
                                                        : frame::MessageInserts(Name())));
    }

    // The target's report, or null when the property is available there.
    cabi::IProgramElement* Availability(uint32_t word, bool& refused) {
        refused = false;
        TargetRecord* target = context.Target();
        // Without a target there is nothing to check against, and the property counts as
        // available.
        if (!target) return nullptr;
        uint32_t result = kAvailable;
        cabi::IProgramElement* first = FirstAvailabilityReport(*target, kElementProperty, word, Name(), At(), result);
        refused = result == kUnavailable;
        return first;
    }

    // Availability, then the use the path makes of the property.
    bool Usable(const ElementClassRecord& record) {
        bool refused = false;
        // Availability comes first, so a property the target refuses is reported as such even when
        // it is also read-only.
        cabi::IProgramElement* found = Availability(record.availability, refused);
        if (refused) return list.SetError(found), false;
        // Only the direction in use is checked: a property that cannot be written passes here when
        // the path is read, provided it is readable.
        if (list.ForWriting() && !record.writable) return Report(report::kReadOnly), false;
        if (!list.ForWriting() && !record.readable) return Report(report::kNotProgrammable), false;
        return true;
    }

    void Typed(PathStep& step, const ElementClassRecord& record) {
        step.name = descriptor.name;
        step.type.SetPlain(uint16_t(record.type), 0);
        PlaceStep(step, At());
    }

    // Accept comes last, once the new step has its name, type and position. `at` must be the
    // candidate's index in the walked list.
    void AddProperty(uint32_t at, AccessPath& path, const ElementClassRecord& record) {
        path.AddStepWithArg(kind::kProperty, int32_t(record.identifier), record.item);
        Typed(*path.Current(), record);
        list.Accept(at, false);
    }

    // Adds two steps, a separator of kind 98 and then the property. All checks come before the
    // first AddStep, so a refused path is not left half extended. A missing class record gives
    // 704, a record that does not take the sub-type gives 706.
    void ElementProperty(uint32_t at, AccessPath& path, uint32_t elementClass, uint32_t subType) {
        const ElementClassRecord* record = descriptor.ForClass(elementClass);
        if (!record) return NotOnElement(path.Current()->kind);
        if (!record->Accepts(subType)) return Report(report::kNotOnSubType);
        if (!Usable(*record)) return;
        path.AddStep(kind::kElementSeparator, u"", nullptr);
        PlaceCurrent(path, At());
        AddProperty(at, path, *record);
    }

    void TypedValueProperty(uint32_t at, AccessPath& path, uint32_t valueClass) {
        TypeDesc type;
        // The type is read from the current step before any step is added, since an added step
        // would become the current one.
        path.GetStepTypeDesc(path.current, type);
        // The marker is taken off the code first, so a marked type finds the same row as the plain
        // one.
        if (valueClass == kValueFromType) valueClass = ValueClassOf(type::WithoutMarker(type.code));
        const ElementClassRecord* record = descriptor.ForClass(kValuePropertyTable);
        if (!record || !record->Accepts(valueClass)) {
            CXString typeName;
            sTypeDisplayName(typeName, type);
            return Report(report::kNotOnType, typeName.GetText());
        }
        if (!Usable(*record)) return;
        // Classes 8 and 9 rewrite the current step as kind 125 and add no step. The others, such
        // as class 10 from type 34, get a property step of their own.
        if (valueClass != kMyParametersClass && valueClass != kMyParametersClass + 1)
            return AddProperty(at, path, *record);
        PathStep& step = *path.Current();
        step.kind = kind::kValueProperty;
        step.argB = int32_t(record->identifier);
        step.object = record->item;
        Typed(step, *record);
        list.Accept(at, false);
    }

    // Uses the same table as TypedValueProperty, but a refusal names the kind of the element (704)
    // where that method names the type (705).
    void ValueProperty(uint32_t at, AccessPath& path, uint32_t valueClass) {
        const ElementClassRecord* record = descriptor.ForClass(kValuePropertyTable);
        if (!record || !record->Accepts(valueClass)) return NotOnElement(path.Current()->kind);
        if (!Usable(*record)) return;
        AddProperty(at, path, *record);
    }

    void RunTimeProperty(uint32_t at, AccessPath& path) {
        // A property without a catalogue entry has no availability word; zero also keeps both
        // target checks below from applying.
        const uint32_t word = descriptor.entry ? descriptor.entry->Flags() : 0;
        bool refused = false;
        // `refused` is ignored on purpose of this route: the report stays with the path, which is
        // accepted all the same. ResolveIdentifier hands it on only if this path is chosen.
        path.SetError(Availability(word, refused));
        const TargetRecord* target = context.Target();
        const uint32_t code = target ? target->targetCode : 0;
        if (code == kBrowserTarget && (word & kAvailabilityServerSide)) AttachReport(path, report::kServerOnly, nullptr);
        if (code == kPhpTarget && (word & kAvailabilityNotPhp)) AttachReport(path, report::kForbiddenOn, u"PHP");
        path.AddStep(kind::kRunTimeProperty, Name(), descriptor.entry);
        // The type is known only at run time, so the step gets the dynamic type 50.
        path.Current()->type.SetPlain(kDynamic, 0);
        PlaceCurrent(path, At());
        list.Accept(at, false);
    }

    // Unlike Report, this puts the report on the path and leaves acceptance to the caller.
    void AttachReport(AccessPath& path, uint32_t code, const char16_t* second) {
        ErrorReporter* reporter = context.Services().reporter;
        if (!reporter) return;
        path.SetError(reporter->BuildErrorObject(code, nullptr, kLinesAndColumns, At(),
                                                 second ? frame::MessageInserts(Name(), second)
                                                        : frame::MessageInserts(Name())));
    }

    // 704 with the kind name of the step.
    void NotOnElement(int32_t k) {
        CXString kindName;
        IdentifierKindIndefinite(uint32_t(k), kindName, French());
        Report(report::kNotOnElement, kindName.GetText());
    }

    // Type 50 is left to the run time, type 54 has a value record and goes to ValueProperty with
    // class 4, and type 26 has none and becomes class 2 in TypedValueProperty.
    void ByType(uint32_t at, AccessPath& path) {
        const uint16_t type = path.GetStepType(path.current);
        if (type == kDynamic) return RunTimeProperty(at, path);
        if (const TypeRecord* row = ValueRecordOf(type)) return ValueProperty(at, path, row->valueClass);
        TypedValueProperty(at, path, kValueFromType);
    }

    // Kinds that match no branch are passed over without a report; if no candidate is accepted and
    // none left a report, ResolveSteps adds its own 505.
    void Route(uint32_t at, AccessPath& path) {
        PathStep& step = *path.Current();
        const int32_t k = step.kind;
        if (In(k, {45, 62})) return ElementProperty(at, path, kReportClass, kReportSubType);
        if (In(k, {41, 60})) return ElementProperty(at, path, kWindowClass, kWindowSubType);
        if (In(k, {56, 57, 59, 63, 64, 65, 71, 112, 113, 130})) return RunTimeProperty(at, path);
        // Here argA selects the route: 0 takes value class 8, 1 goes to the run time, and another
        // value drops the candidate.
        if (k == 124) {
            if (step.argA == 0) return TypedValueProperty(at, path, kMyParametersClass);
            if (step.argA == 1) RunTimeProperty(at, path);
            return;
        }
        if (k == 70) {
            // Set before the checks in TypedValueProperty, so the step carries the mark whether or
            // not the property is accepted.
            step.argA = 1;
            return TypedValueProperty(at, path, kValueFromType);
        }
        if (IsTypedKind(k)) ByType(at, path);
    }
};

}  // namespace

void ResolvePropertyStep(CodeGenContext& context, CandidateList& list, const AstNode* step) {
    const AstNode* nameNode = step->child2;
    const char16_t* name = nameNode ? nameNode->GetText() : u"";
    const std::unique_ptr<PropertyDescriptor> descriptor =
        PropertyDictionary(context.Services().catalogue).Find(name);
    // An unknown property fails for all candidates at once, so none is walked and the step ends
    // with 703.
    if (!descriptor) return ReportOnList(context, list, report::kUnknown, SpanOf(nameNode), name);
    Property property{context, list, nameNode, *descriptor};
    const PathList& walked = list.Walked();
    // The index is passed along because Accept identifies the candidate by it; empty slots and
    // paths without a current step are skipped but still counted.
    for (uint32_t i = 0; i < walked.size(); ++i)
        if (walked[i] && walked[i]->Current()) property.Route(i, *walked[i]);
}

}  // namespace compiler
