#include <new>

#include "abi/report_vm_object.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "report/run/data_source.h"
#include "report/run/record_set_source.h"
#include "report/run/text_file_source.h"

namespace report {
namespace {

constexpr uint32_t kRecordSetKind = 5;
constexpr uint32_t kProgramFedKind = 6;

// Kinds whose sources come with their own issue: queries (1, 9), element
// rows (2), memory zones (3) and views (4).
bool IsPendingKind(const ReportObject& report) {
    switch (report.sourceKind) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 9: return true;
        default: return false;
    }
}

}  // namespace

bool SourceKindPending(const ReportObject& report) { return IsPendingKind(report); }

DataSource* CreateDataSource(uint32_t kind, ReportObject* report, ReportProxy* service, void* databaseContext,
                             CXValue*) {
    if (!report || IsPendingKind(*report)) return nullptr;
    if (kind == kRecordSetKind) return new (std::nothrow) RecordSetSource(report, service, databaseContext);
    if (kind == kProgramFedKind && !report->textFileName.IsEmpty()) {
        return new (std::nothrow) TextFileSource(report, service, databaseContext);
    }
    if (kind == kProgramFedKind) return new (std::nothrow) ProgramFedSource(report, service, databaseContext);
    return new (std::nothrow) PlainSource(report, service, databaseContext);
}

// The plain source: one record.
uint32_t PlainSource::ReadNext(uint32_t) { return 0; }
uint32_t PlainSource::ReadPrevious() { return 0; }
uint32_t PlainSource::GetItemValue(const char16_t* item, CXValue* out) { return ReadLinkedItem(item, name.GetText(), out); }
uint32_t PlainSource::GetControlValue(const char16_t*, CXValue*) { return 0; }
uint32_t PlainSource::RunFilterEvent(ReportObject*) { return 1; }

// Program-fed records: the read-data event moves, and answers whether a
// record is there.
uint32_t ProgramFedSource::ReadFirst() { return ReadNext(1); }

uint32_t ProgramFedSource::ReadNext(uint32_t mode) {
    if (mode == 0) return 1;
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    const uint64_t id = report->UniqueId();
    if (!execution || !execution->HasEventCode(uint32_t(id), uint32_t(id >> 32), kReadDataEvent)) return 0;
    if (JobStopping(report)) return 0;
    int32_t answer = 1;
    if (!RunReportEvent(kReadDataEvent, 1, answer)) return 0;
    return answer == 1 ? 1 : 0;
}

uint32_t ProgramFedSource::GetItemValue(const char16_t* item, CXValue* out) {
    return ReadLinkedItem(item, name.GetText(), out);
}

uint32_t ProgramFedSource::GetControlValue(const char16_t*, CXValue*) { return 0; }

int32_t ProgramFedSource::RunReadDataEvent() { return 1; }

}  // namespace report
