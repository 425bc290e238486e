/*
 * Chooses the record source for a report's kind and implements the two simplest ones. PlainSource
 * stands for one record whose items come from current records of the data files. ProgramFedSource
 * lets the report's read-data event do the moving and takes the event's answer as the sign of a
 * record. Both resolve items through the base class's linked reading, starting from the source's
 * own file.
 */
#include <new>

#include "abi/report_vm_object.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "report/run/data_source.h"
#include "report/run/element_row_source.h"
#include "report/run/memory_zone_source.h"
#include "report/run/query_source.h"
#include "report/run/record_set_source.h"
#include "report/run/text_file_source.h"
#include "report/run/view_source.h"

namespace report {
namespace {

constexpr uint32_t kQueryKind = 1, kElementRowKind = 2, kZoneKind = 3, kViewKind = 4, kRecordSetKind = 5, kProgramFedKind = 6, kNamedQueryKind = 9;

}  // namespace

DataSource* CreateDataSource(uint32_t kind, ReportObject* report, ReportProxy* service, void* databaseContext,
                             CXValue* parameters) {
    // The sources made here can rely on a report: ProgramFedSource uses it without a check. A null
    // result means no report or no memory.
    if (!report) return nullptr;
    if (kind == kQueryKind) return new (std::nothrow) QuerySource(report, service, databaseContext, parameters);
    if (kind == kNamedQueryKind) return new (std::nothrow) NamedQuerySource(report, service, databaseContext, parameters);
    // Must stay ahead of the general test for the same kind, which would otherwise take the
    // selection-only reports too.
    if (kind == kElementRowKind && report->selectionOnly)
        return new (std::nothrow) SelectedRowSource(report, service, databaseContext);
    if (kind == kElementRowKind) return new (std::nothrow) ElementRowSource(report, service, databaseContext);
    if (kind == kZoneKind) return new (std::nothrow) MemoryZoneSource(report, service, databaseContext);
    if (kind == kViewKind) return new (std::nothrow) ViewSource(report, service, databaseContext);
    if (kind == kRecordSetKind) return new (std::nothrow) RecordSetSource(report, service, databaseContext);
    // Kind 6 splits on the text file name: with one the records come from the file, without one
    // from the program.
    if (kind == kProgramFedKind && !report->textFileName.IsEmpty()) {
        return new (std::nothrow) TextFileSource(report, service, databaseContext);
    }
    if (kind == kProgramFedKind) return new (std::nothrow) ProgramFedSource(report, service, databaseContext);
    // Kinds not tested above, such as 0 or 7, end up here.
    return new (std::nothrow) PlainSource(report, service, databaseContext);
}

// The plain source: one record.
uint32_t PlainSource::ReadNext(uint32_t) { return 0; }
uint32_t PlainSource::ReadPrevious() { return 0; }
uint32_t PlainSource::GetItemValue(const char16_t* item, CXValue* out) { return ReadLinkedItem(item, name.GetText(), out); }
uint32_t PlainSource::GetControlValue(const char16_t*, CXValue*) { return 0; }
// Accepts the single record without running the report's filter event.
uint32_t PlainSource::RunFilterEvent(ReportObject*) { return 1; }

// Program-fed records: the read-data event moves, and answers whether a
// record is there.
uint32_t ProgramFedSource::ReadFirst() { return ReadNext(1); }

uint32_t ProgramFedSource::ReadNext(uint32_t mode) {
    // Mode 0 answers 1 without running the event, so the current record stays; ReadFirst passes 1
    // to make the event run.
    if (mode == 0) return 1;
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    const uint64_t id = report->UniqueId();
    // Without a read-data event nothing could end the reading, since an event that gives nothing
    // counts as 1; such a report therefore has no records.
    if (!execution || !execution->HasEventCode(uint32_t(id), uint32_t(id >> 32), kReadDataEvent)) return 0;
    if (JobStopping(report)) return 0;
    int32_t answer = 1;
    if (!RunReportEvent(kReadDataEvent, 1, answer)) return 0;
    // Only 1 means a record: an answer of 0, 2 or -1 ends the reading.
    return answer == 1 ? 1 : 0;
}

uint32_t ProgramFedSource::GetItemValue(const char16_t* item, CXValue* out) {
    return ReadLinkedItem(item, name.GetText(), out);
}

uint32_t ProgramFedSource::GetControlValue(const char16_t*, CXValue*) { return 0; }

// ReadNext has already run the event for this record; running it here again would move the program
// on and skip one.
int32_t ProgramFedSource::RunReadDataEvent() { return 1; }

}  // namespace report
