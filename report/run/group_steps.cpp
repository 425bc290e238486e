// The group steps of the run engine: each group's break test (its item's
// value, or its break event), its header and footer, and the reset of its
// calculations.
#include "abi/report_vm_object.h"
#include "report/component/pending_operations.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "report/run/block_flags.h"
#include "report/run/block_kinds.h"
#include "report/run/break_key.h"
#include "report/run/data_source.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "report/run/running_calculation.h"

namespace report {
namespace {

constexpr uint32_t kBreakEvent = 17;
constexpr uint8_t kBooleanType = 1;

}  // namespace

int32_t RunEngine::GroupCount() const { return report->BreakLinkCount(); }

uint32_t RunEngine::FireBreakEvent(BreakKey* group, CXValue* out) {
    if (job->stopping) return 0;
    BlockObject* element = group->headerBlock ? group->headerBlock : group->footerBlock;
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    if (!element || !execution) return 1;
    execution->SetResultCell(out);
    const uint32_t ran = RunElementEvent(*element, kBreakEvent, 0);
    execution->SetResultCell(nullptr);
    if (ran) return 1;
    job->StopOnError();
    return 0;
}

uint32_t RunEngine::BreakEventValue(BreakKey* group) {
    CXValue value;
    if (!FireBreakEvent(group, &value) || !value.Type()) return 0;
    if (value.Type() == kBooleanType) return ReadBooleanValue(&value) ? 1 : 0;
    return group->HasChanged(&value);
}

// A value that cannot be read is empty.
void RunEngine::ReadGroupValue(BreakKey* group, CXValue* out) {
    CXValue::Clear(out);
    if (group->itemName.IsEmpty()) {
        FireBreakEvent(group, out);
        return;
    }
    if (!source->GetControlValue(group->itemName.GetText(), out)) CXValue::Clear(out);
}

// The group's value becomes its last one; its header prints.
void RunEngine::OpenGroup(BreakKey* group) {
    CXValue value;
    ReadGroupValue(group, &value);
    CopyValue(&value, &group->lastValue);
    if (!job->stopping && group->headerBlock) PrintBlock(group->headerBlock);
}

// The footer prints; a repeated header's group that ended no longer
// begins the next page.
void RunEngine::CloseGroup(BreakKey* group) {
    if (group->footerBlock) PrintBlock(group->footerBlock);
    if (group->headerBlock && RepeatHeader(*group->headerBlock)) repeatHeaderIndex = -1;
}

void RunEngine::OpenGroups() {
    for (int32_t level = 0; level < GroupCount() && !job->stopping; ++level) OpenGroup(report->BreakLinkAt(level));
}

uint32_t RunEngine::TestBreaks() {
    int32_t changed = -1;
    for (int32_t level = 0; level < GroupCount() && changed < 0; ++level) {
        BreakKey* group = report->BreakLinkAt(level);
        uint32_t broke = 0;
        if (group->itemName.IsEmpty()) {
            broke = BreakEventValue(group);
        } else {
            CXValue value;
            if (source->GetControlValue(group->itemName.GetText(), &value)) broke = group->HasChanged(&value);
        }
        if (job->stopping) return 0;
        if (broke) changed = level;
    }
    if (changed < 0) return 0;
    BreakKey* group = report->BreakLinkAt(changed);
    ReadPreviousRecord();
    PrintGroupFooters(changed);
    CloseGroup(group);
    ReadNextRecord(nullptr, 1);
    ResetGroupCalculations(changed);
    if (group->headerBlock) PrintBlock(group->headerBlock);
    PrintGroupHeaders(changed);
    return 1;
}

void RunEngine::ResetGroupCalculations(int32_t level) {
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        for (int32_t g = level < 0 ? 0 : level; g < GroupCount(); ++g)
            if (calculation->group == report->BreakLinkAt(g)) calculation->ResetForGroup();
    }
    BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    for (int32_t c = 0; body && c < body->ControlCount(); ++c)
        if (body->ControlAt(c)->optionFlags[2]) body->ControlAt(c)->printAgain = 1;
}

uint32_t RunEngine::PrintGroupHeaders(int32_t level) {
    for (int32_t g = level + 1; g < GroupCount(); ++g) {
        if (job->stopping) return 0;
        OpenGroup(report->BreakLinkAt(g));
    }
    return job->stopping ? 0 : 1;
}

uint32_t RunEngine::PrintGroupFooters(int32_t level) {
    for (int32_t g = GroupCount() - 1; g > level; --g) {
        if (job->stopping) return 0;
        CloseGroup(report->BreakLinkAt(g));
    }
    return job->stopping ? 0 : 1;
}

}  // namespace report
