/*
 * Loads the records of a report from a VM memory zone whose elements are record numbers of a
 * database file. The constructor fetches the zone object; Open then settles the zone's name,
 * checks the zone, begins database access and loads the elements one by one before sorting them.
 * Errors met on the way are gathered in the service's error. The zone object is fetched only at
 * construction, so after Close an Open answers 0.
 */
#include "report/run/memory_zone_source.h"

#include <string>

#include "abi/database_context.h"
#include "abi/vm_application_object.h"
#include "abi/vm_host.h"
#include "abi/vm_memory_zone.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "report/run/wait_window.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint32_t kNoError = 1;
constexpr uint32_t kUnusableFile = 210053, kZoneNotFound = 210054, kSourceNotFound = 210010;
constexpr uint32_t kObjectTypeInformation = 12;
constexpr uint16_t kWideText = 18, kInteger64 = 9;

// The object types whose records a zone's record numbers can address.
bool ZoneAddressable(int32_t type) { return type == 51 || (type >= 53 && type <= 56) || type == 79; }

bool IsText(const CXValue& value) { return value.Type() >= 17 && value.Type() <= 23; }

// The VM's memory-zone object, through the application's object factory.
cabi::VMMemoryZone* AskZoneObject(cabi::IXVMHost* host, CXError& error) {
    cabi::VMApplicationObject* application = host ? host->ApplicationObject() : nullptr;
    if (!application) return nullptr;
    cabi::VMApplicationPart* factory = application->GetObject(cabi::kObjectFactory, &error);
    if (!factory) return nullptr;
    const uint32_t reference = factory->Identifier(cabi::kComponentReferenceKind);
    // The factory is needed only for its reference number, so it is let go before the zone object
    // is requested.
    factory->Release();
    return static_cast<cabi::VMMemoryZone*>(host->GetComponentObject(reference, cabi::kMemoryZoneComponent,
                                                                     cabi::kMemoryZoneKind, 1, cabi::kMemoryZoneClass,
                                                                     cabi::kMemoryZoneComponent, &error));
}

}  // namespace

MemoryZoneSource::MemoryZoneSource(ReportObject* owner, ReportProxy* reportService, void* context)
    : RecordSetSource(owner, reportService, context) {
    CXError error;
    zone_ = AskZoneObject(report ? report->vmHost : nullptr, error);
    // A failure leaves zone_ null and the source still constructed; Open tests for that.
    if (!zone_) MergeError(error);
}

MemoryZoneSource::~MemoryZoneSource() { ReleaseZone(); }

void MemoryZoneSource::ReleaseZone() {
    if (zone_) zone_->Release();
    // Close and the destructor both come here; the null keeps the second call from releasing
    // again.
    zone_ = nullptr;
}

// A null name counts as empty, which makes Open turn to the report's first parameter.
void MemoryZoneSource::SetZoneName(const char16_t* zone) { zoneName_ = zone ? zone : u""; }

void MemoryZoneSource::Close() {
    RecordSetSource::Close();
    ReleaseZone();
}

// Answers whether there was an error, even when no service error exists to take it, so callers can
// use it as their test.
bool MemoryZoneSource::MergeError(CXError& error) {
    if (error.GetStatus() == kNoError) return false;
    if (CXError* target = ServiceError()) target->Merge(error);
    return true;
}

// Every failure asks the job to end after the current record.
uint32_t MemoryZoneSource::Open(const char16_t*, uint32_t) {
    if (!report) return 0;
    if (zoneName_.empty()) {
        const CXValue& value = report->firstParameter;
        const char16_t* text = nullptr;
        // The parameter must already be text; a number is not converted. The name taken from it is
        // kept, so a later Open does not read the parameter again.
        if (!IsText(value) || CXValue::nGetString(&value, &text) != 0) return 0;
        zoneName_ = text ? text : u"";
    }
    cabi::DatabaseContext* context = Context();
    // Lives until Open returns, and so spans the whole load.
    SelectionWaitWindow wait(report);
    if (!zone_ || !context) return 0;
    const uint32_t opened = OpenWithAccess();
    // Reached only when OpenWithAccess fails; the earlier returns answer 0 without a stop request.
    if (!opened) RequestJobStop(report);
    return opened;
}

uint32_t MemoryZoneSource::OpenWithAccess() {
    CXError error;
    const uint32_t exists = zone_->ZoneExists(zoneName_.c_str(), &error);
    // A real error of the call replaces the zone's absence.
    if (!exists && ServiceError()) ServiceError()->SetError(kZoneNotFound, zoneName_.c_str());
    if (MergeError(error) || !exists) return 0;
    if (!zone_->ElementCount(zoneName_.c_str(), &elementCount_, &error)) {
        MergeError(error);
        return 0;
    }
    recordCount = elementCount_;
    cabi::DatabaseContext* context = Context();
    // Once access has begun, the branches below set loaded instead of returning, so that EndAccess
    // is reached on each path.
    if (!context->BeginAccess(nullptr, 0)) {
        MergeContextError();
        return 0;
    }
    const char16_t* type = context->ObjectInformation(name.GetText(), kObjectTypeInformation);
    uint32_t loaded = 0;
    if (!type) {
        MergeContextError();
    } else if (!ZoneAddressable(ObjectType(type))) {
        if (CXError* target = ServiceError()) target->SetError(kUnusableFile);
    } else {
        recordNumberAddressing = 1;
        loaded = LoadZone(!report->sortList.empty());
    }
    context->EndAccess();
    return loaded;
}

uint32_t MemoryZoneSource::LoadZone(bool sorted) {
    if (sorted) {
        ResolveLinkedSortItems();
        if (!BuildCriteria()) return 0;
    }
    loaded_ = true;
    // Replaces the element count that OpenWithAccess stored, since elements may be left out.
    recordCount = 0;
    const bool filter = HasFilterEvent();
    // Zone positions count from 1.
    for (int32_t position = 1; position <= elementCount_; ++position) {
        if (!SelectElement(position)) continue;
        const uint32_t answer = LoadCurrent(filter);
        if (answer == 0) return 0;
        // Answer 2 ends the load early but successfully, and the current element is not counted:
        // at position 5 of 20, elementCount_ becomes 4. Answer 0 fails the load before sorting.
        if (answer == 2) {
            elementCount_ = position - 1;
            break;
        }
    }
    SortLoaded();
    return 1;
}

// An element that is no record number, or whose record is not in the
// file, is left out with the reason in the service's error.
uint32_t MemoryZoneSource::SelectElement(int32_t position) {
    CXError error;
    CXValue element;
    if (!zone_->GetElement(zoneName_.c_str(), position, &element, &error)) {
        MergeError(error);
        return 0;
    }
    // Converts a copy, because the untouched element is needed again for the error text.
    CXValue converted(element);
    const bool numbered = CXValue::ConvertTo(&converted, kInteger64) < 100;
    const int64_t number = numbered ? *converted.As<int64_t>() : 0;
    cabi::DatabaseContext* context = Context();
    // The sign test comes before the cast: an element of -3 would otherwise turn into a huge
    // unsigned record number. RecordState is asked only after a successful read.
    if (numbered && number > 0 && context->ReadByNumber(name.GetText(), uint64_t(number)) &&
        context->RecordState(name.GetText()))
        return 1;
    // A failed read is kept apart from a missing record, so it does not get the not-found error
    // below.
    if (ReadFailed()) return 0;
    CXValue shown(element);
    const char16_t* text = nullptr;
    const bool readable = CXValue::ConvertTo(&shown, kWideText) < 100 && CXValue::nGetString(&shown, &text) == 0;
    // Names the file and the element, such as ORDERS[42]; an element that cannot be shown as text
    // leaves the brackets empty.
    const std::u16string where = std::u16string(name.GetText() ? name.GetText() : u"") + u"[" +
                                 (readable && text ? text : u"") + u"]";
    if (CXError* target = ServiceError()) target->SetError(kSourceNotFound, where.c_str());
    return 0;
}

}  // namespace report
