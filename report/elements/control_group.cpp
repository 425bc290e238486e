/*
 * Makes a set of controls answer as one element: property writes go to the members in turn and
 * reads come from the first. Members are plain pointers without references, so the report has to
 * call Detach before they go stale. The group in turn tells the report when it is destroyed,
 * unless it was detached first.
 */
#include "report/elements/control_group.h"

#include "frame/containers/xarray.h"
#include "frame/errors/xerror.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"

namespace report {
namespace {

constexpr uint32_t kEmptyGroup = 210041;

}  // namespace

ControlGroup::ControlGroup(const char16_t* name, ReportObject* report)
    : PositionedElement(report), groupName(name ? name : u""), report_(report) {
    SetName(groupName.GetText());
    // The group starts with no owner, so the first AddRef and Release pair destroys it unless
    // someone else holds it; FindBlockNamed uses this to discard a group it does not want.
    refCount_ = 0;
    CXArray found(sizeof(void*), 1, 0);
    report->CollectGroupControls(groupName.GetText(), found);
    // The array stores pointers and At answers the address of a slot, hence the double pointer.
    for (int32_t i = 0; i < found.Count(); ++i) members.push_back(*static_cast<ControlObject**>(found.At(i)));
}

ControlGroup::~ControlGroup() {
    if (report_) report_->ForgetGroup(this);
}

void ControlGroup::Detach() {
    members.clear();
    // Clearing the pointer also keeps the destructor from calling ForgetGroup on a report that may
    // be gone by then.
    report_ = nullptr;
}

// A detached group asks no report.
void* ControlGroup::GetDatabaseManager() { return report_ ? report_->GetDatabaseManager() : nullptr; }
cabi::ReportVMObject* ControlGroup::GetExecutionObject() { return report_ ? report_->GetExecutionObject() : nullptr; }
const char16_t* ControlGroup::GetSourceName() { return report_ ? report_->GetSourceName() : nullptr; }
ReportElement* ControlGroup::FindElementByName(const char16_t* name) {
    return report_ ? report_->FindElementByName(name) : nullptr;
}
cabi::ElementAdapter* ControlGroup::GetReportAdapter() { return report_ ? report_->GetReportAdapter() : nullptr; }

// Writes stop at the first member that fails; reads come from the first
// member, and fail on an empty group.
#define REPORT_DEFINE_FORWARDED(name)                                                \
    uint32_t ControlGroup::SetProp##name(CXValue* value, CXError* error) {           \
        for (ControlObject* member : members)                                        \
            if (!member->SetProp##name(value, error)) return 0;                      \
        return 1;                                                                    \
    }                                                                                \
    uint32_t ControlGroup::GetProp##name(CXValue* value, CXError* error) {           \
        if (members.empty()) {                                                       \
            if (error) error->SetError(kEmptyGroup);                                 \
            return 0;                                                                \
        }                                                                            \
        return members.front()->GetProp##name(value, error);                         \
    }
// Each name yields a setter and a getter. If the second of three members refuses a write, the
// first keeps the new value and the third is never asked. On an empty group a write answers 1
// while a read sets the error and answers 0.
REPORT_GROUP_FORWARDED(REPORT_DEFINE_FORWARDED)
#undef REPORT_DEFINE_FORWARDED

uint32_t ControlGroup::SetPropYAlias(CXValue* value, CXError* error) { return SetPropY(value, error); }
uint32_t ControlGroup::GetPropYAlias(CXValue* value, CXError* error) { return GetPropY(value, error); }
// The aliases go through the group's own X and Y, so they follow the same rules for failing
// members and empty groups.
uint32_t ControlGroup::SetPropXAlias(CXValue* value, CXError* error) { return SetPropX(value, error); }
uint32_t ControlGroup::GetPropXAlias(CXValue* value, CXError* error) { return GetPropX(value, error); }

uint32_t ControlGroup::GetPropEmpty(CXValue* value, CXError* error) {
    if (members.empty()) {
        if (error) error->SetError(kEmptyGroup);
        return 0;
    }
    return members.front()->GetPropEmpty(value, error);
}

// Answers the group's name, not that of the first member, and so works on an empty or detached
// group too.
uint32_t ControlGroup::GetPropName(CXValue* value, CXError*) {
    SetStringValue(value, groupName.GetText());
    return 1;
}

}  // namespace report
