// The report's events the run engine fires: 0 at the start of a run, 2 at
// its end, 14 once on every block and control before the first block; each
// runs as 0x50000 + n, and a failed one stops the job.
#include "abi/element_adapter.h"
#include "abi/report_vm_object.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/data_source.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"

namespace report {
namespace {

constexpr uint32_t kEventBase = 0x50000;
constexpr uint32_t kStartEvent = 0, kEndEvent = 2, kInitEvent = 14;

}  // namespace

// Returns 0 only when the event ran and failed. A report without an execution object has nothing
// to run, so that counts as success and the callers carry on.
uint32_t RunEngine::RunElementEvent(ReportElement& element, uint32_t n, uint32_t argumentCount) {
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    if (!execution) return 1;
    cabi::ElementAdapter* adapter = element.Adapter();
    execution->SetCurrentObject(adapter);
    // The 64-bit id goes over as two 32-bit halves, low half first; ResolveReportEvents splits it
    // the same way.
    const uint64_t id = element.UniqueId();
    const uint32_t ran = execution->RunEvent(uint32_t(id), uint32_t(id >> 32), kEventBase + n,
                                             service ? service->CallerValue() : 0, argumentCount,
                                             service ? service->GetErrorObject() : nullptr);
    // One reference is given back per event run, on the adapter when the element has one,
    // otherwise on the element itself. The early return above gives back none.
    if (adapter) adapter->Release();
    else element.Release();
    return ran ? 1 : 0;
}

// A code the execution object does not have for this report is set to 0. Each block then gets the
// same execution object to settle its own events.
void RunEngine::ResolveReportEvents() {
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    if (!execution) return;
    const uint64_t id = report->UniqueId();
    if (!execution->HasEventCode(uint32_t(id), uint32_t(id >> 32), kReadDataEvent)) readDataCode = 0;
    if (!execution->HasEventCode(uint32_t(id), uint32_t(id >> 32), kFilterEvent)) filterCode = 0;
    for (int32_t b = 0; b < report->BlockCount(); ++b) report->BlockAt(b)->ResolveEvents(execution);
}

uint32_t RunEngine::FireReportEvent(uint32_t n, uint32_t nested) {
    // The end event still runs on a stopping job; any other event is refused with 0.
    if (n != kEndEvent && job->stopping) return 0;
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    uint32_t count = 0;
    if (n == kStartEvent) {
        if (nested && execution) execution->SetNested(1);
        // Only the start event carries an argument count; for the others it stays 0.
        if (service) count = service->nCountAcceptedIdsAfter(*report);
    }
    if (!RunElementEvent(*report, n, count)) {
        job->StopOnError();
        return 0;
    }
    // The request is used up here, and the event still counts as successful: the caller sees the
    // stop through the job, not through the return value.
    if (job->endRequested) {
        job->StopAfterEnd();
        job->endRequested = 0;
    }
    return 1;
}

uint32_t RunEngine::FireInitEvents() {
    if (job->stopping) return 0;
    for (int32_t b = 0; b < report->BlockCount(); ++b) {
        BlockObject* block = report->BlockAt(b);
        // Index -1 stands for the block itself, so a block with two controls runs as -1, 0, 1: the
        // block first, then its controls in order.
        for (int32_t c = -1; c < block->ControlCount(); ++c) {
            ReportElement& element = c < 0 ? static_cast<ReportElement&>(*block) : *block->ControlAt(c);
            if (!RunElementEvent(element, kInitEvent, 0)) {
                job->StopOnError();
                return 0;
            }
            // Unlike in FireReportEvent, an end request here returns 0 and leaves the remaining
            // elements without their event.
            if (!job->endRequested) continue;
            job->StopAfterEnd();
            job->endRequested = 0;
            return 0;
        }
    }
    // Reached only when the whole walk succeeded, so a stopped or failed walk never reports the
    // init events as done.
    if (cabi::ReportVMObject* execution = report->GetExecutionObject()) execution->InitEventsDone();
    return 1;
}

}  // namespace report
