// The group and total steps of the run engine. Groups and running
// calculations wait for their engine steps: a report that has any is
// refused before it prints, so for the others these steps find nothing to
// do.
#include "report/component/pending_operations.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"

namespace report {
namespace {

bool HasGroupsOrCalculations(const ReportObject& report) {
    if (report.BreakLinkCount() || !report.groupNames.IsEmpty()) return true;
    for (int32_t b = 0; b < report.BlockCount(); ++b) {
        const BlockObject* block = report.BlockAt(b);
        if (block->typeCode == kGroupHeaderBlock || block->typeCode == kGroupFooterBlock) return true;
        for (int32_t c = 0; c < block->ControlCount(); ++c) {
            const ControlObject* control = block->ControlAt(c);
            if (control->runningCalculation) return true;
        }
    }
    return false;
}

}  // namespace

bool RunEngine::RefusesReport() {
    if (!HasGroupsOrCalculations(*report)) return false;
    if (service) service->RaiseError(kUnavailableOperationError);
    job->StopOnError();
    return true;
}

uint32_t RunEngine::TestBreaks() { return 1; }
void RunEngine::OpenGroups() {}
void RunEngine::ResetGroupCalculations(int32_t) {}
uint32_t RunEngine::PrintGroupHeaders(int32_t) { return 1; }
uint32_t RunEngine::PrintGroupFooters(int32_t) { return 1; }
uint32_t RunEngine::PrepareCalculations() { return 1; }
uint32_t RunEngine::ShowCalculatedValues() { return 1; }
uint32_t RunEngine::AccumulateCalculations(BlockObject*) { return 1; }
uint32_t RunEngine::AccumulateOutsideBlock(BlockObject*) { return 1; }
void RunEngine::FeedControlOperands(BlockObject*, cabi::LayoutObject*) {}
void RunEngine::AccumulateAll() {}
void RunEngine::SaveAllResults() {}
void RunEngine::RestoreCalculations(uint32_t) {}

void RunEngine::ResetCalculations() {
    recordsRead = recordsPrinted = recordLimit = 0;
}

}  // namespace report
