// The group and total steps of the run engine: the groups' break tests,
// headers and footers, and the running calculations fed from the source
// or from other controls, reset per group, saved around a repeated group
// header. Reports printed into controls wait for their engine steps: a
// report that has one is refused before it prints.
#include "abi/database_context.h"
#include "abi/layout_object.h"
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
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "report/run/running_calculation.h"
#include "values/value_calc.h"

namespace report {
namespace {

constexpr uint32_t kNestedReportControl = 25;
constexpr uint32_t kBreakEvent = 17;
constexpr uint8_t kBooleanType = 1;

bool HasNestedReportControl(const ReportObject& report) {
    for (int32_t b = 0; b < report.BlockCount(); ++b) {
        const BlockObject* block = report.BlockAt(b);
        for (int32_t c = 0; c < block->ControlCount(); ++c)
            if (block->ControlAt(c)->typeCode == kNestedReportControl) return true;
    }
    return false;
}

bool IsPageNumberKind(uint32_t kind) { return kind == 17 || kind == 19; }
bool IsCountKind(uint32_t kind) { return kind == 6 || kind == 9; }
bool InBlock(const RunningCalculation& calculation, const BlockObject* block) {
    return calculation.control && calculation.control->Parent() == block;
}
// Fed from the data source: not an operand control, no page number or own text.
bool FedFromSource(const RunningCalculation& calculation) {
    return !calculation.operandIsControl && !IsPageNumberKind(calculation.kind) && calculation.kind != 18;
}

// The control of the block of that name, case ignored.
ControlObject* ControlNamed(const BlockObject* block, const CXString& name) {
    for (int32_t c = 0; block && c < block->ControlCount(); ++c) {
        ControlObject* control = block->ControlAt(c);
        if (control->GetName() && name.EqualsNoCaseText(control->GetName())) return control;
    }
    return nullptr;
}

// The calculated control's layout among the block layout's children.
cabi::LayoutObject* ChildLayoutOf(cabi::LayoutObject* layout, const ControlObject* control) {
    auto* block = dynamic_cast<BlockLayout*>(layout);
    return block && control ? block->FindChild(control->GetName()) : nullptr;
}

}  // namespace

bool RunEngine::RefusesReport() {
    if (!HasNestedReportControl(*report)) return false;
    if (service) service->RaiseError(kUnavailableOperationError);
    job->StopOnError();
    return true;
}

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

// An operand is an item of the source (its handle kept for fast reads)
// or, when the source finds none, another control of the calculation's
// own block.
uint32_t RunEngine::PrepareCalculations() {
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        if (calculation->operandName.IsEmpty()) continue;
        calculation->ReleaseReader();
        int32_t index = -1;
        calculation->externalReader =
            static_cast<cabi::DatabaseItem*>(source->FindItem(calculation->operandName.GetText(), &index));
        calculation->readerIndex = index;
        const ControlObject* operand =
            calculation->control ? ControlNamed(calculation->control->Parent(), calculation->operandName) : nullptr;
        calculation->operandIsControl = !calculation->externalReader && operand && operand != calculation->control;
    }
    if (!report->recordCountFlag) return 1;
    for (uint32_t found = ReadFirstRecord(nullptr); found && !job->stopping; found = ReadNextRecord(nullptr, 1)) {
        for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
            RunningCalculation* calculation = report->RunningCalculationAt(i);
            if (calculation->kind != 3 || calculation->operandIsControl || calculation->operandName.IsEmpty()) continue;
            CXValue value;
            if (source->GetItemValue(calculation->operandName.GetText(), &value)) calculation->AddToBase(&value);
        }
    }
    return job->stopping ? 0 : 1;
}

uint32_t RunEngine::ShowCalculatedValues() {
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        if (calculation->control && calculation->control->typeCode == 16) calculation->control->SetValue(&calculation->result);
    }
    return 1;
}

void RunEngine::AccumulateFromSource(RunningCalculation* calculation) {
    CXValue value;
    if (IsCountKind(calculation->kind)) {
        calculation->Accumulate(&value);
        return;
    }
    if (calculation->externalReader) {
        const uint32_t index = calculation->readerIndex < 0 ? 0 : uint32_t(calculation->readerIndex);
        if (!calculation->externalReader->Property(cabi::kItemNullState, index) &&
            !calculation->externalReader->ReadValue(index, &value))
            CXValue::Clear(&value);
    } else if (!calculation->operandName.IsEmpty() &&
               !source->GetItemValue(calculation->operandName.GetText(), &value)) {
        return;
    }
    calculation->Accumulate(&value);
    if (calculation->control) FormatControlValue(calculation->control);
}

uint32_t RunEngine::AccumulateCalculations(BlockObject* block) {
    for (int32_t c = 0; block && c < block->ControlCount(); ++c) {
        RunningCalculation* calculation = block->ControlAt(c)->runningCalculation;
        if (!calculation || calculation->operandIsControl || calculation->kind == 18) continue;
        if (IsPageNumberKind(calculation->kind)) {
            const CXValue page(job->pageNumber);
            calculation->Accumulate(&page);
        } else if (block->typeCode == kBodyBlock) {
            AccumulateFromSource(calculation);
        }
    }
    return 1;
}

uint32_t RunEngine::AccumulateOutsideBlock(BlockObject* block) {
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        if (FedFromSource(*calculation) && !InBlock(*calculation, block)) AccumulateFromSource(calculation);
    }
    return 1;
}

// An invisible body: the body's own calculations were fed with its
// controls, every other one follows the record here.
void RunEngine::AccumulateAll() {
    const BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        if (FedFromSource(*calculation) && !IsCountKind(calculation->kind) && !InBlock(*calculation, body))
            AccumulateFromSource(calculation);
    }
}

void RunEngine::FeedControlOperands(BlockObject* block, cabi::LayoutObject* layout) {
    if (!block) return;
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        if (!calculation->operandIsControl) continue;
        ControlObject* operand = ControlNamed(block, calculation->operandName);
        if (!operand || !InBlock(*calculation, block)) continue;
        CXValue value;
        operand->GetValue(&value);
        calculation->Accumulate(&value);
        FormatControlValue(calculation->control);
        if (!layout) continue;
        if (cabi::LayoutObject* child = ChildLayoutOf(layout, calculation->control))
            child->SetControlText(&calculation->control->caption);
    }
    if (block->typeCode != kBodyBlock) return;
    if (layout) {
        AccumulateOutsideBlock(block);
        return;
    }
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        if (IsCountKind(calculation->kind) && !calculation->operandIsControl && !InBlock(*calculation, block)) {
            const CXValue empty;
            calculation->Accumulate(&empty);
        }
    }
}

void RunEngine::SaveAllResults() {
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) report->RunningCalculationAt(i)->SaveResult();
}

// 1: every result changes places with its saved one and the report is in
// restore mode; 0: they change back and the mode ends.
void RunEngine::RestoreCalculations(uint32_t flag) {
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) report->RunningCalculationAt(i)->SwapWithSaved();
    report->restoreMode = flag ? 1 : 0;
}

void RunEngine::ResetCalculations() {
    recordsRead = recordsPrinted = recordLimit = 0;
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) report->RunningCalculationAt(i)->Reset();
}

// A reset-after-print control starts again after its block: a repeated
// group header's page header or footer keeps the part since that header.
void RunEngine::ResetAfterPrint(BlockObject* block) {
    const bool repeating = repeatHeaderIndex != -1 && (block->typeCode == kPageHeaderBlock || block->typeCode == kPageFooterBlock);
    for (int32_t i = 0; i < block->ControlCount(); ++i) {
        ControlObject* control = block->ControlAt(i);
        if (!control->optionFlags[1]) continue;
        RunningCalculation* calculation = control->runningCalculation;
        if (!calculation) {
            CXValue zero(0);
            control->SetValue(&zero);
            continue;
        }
        if (!repeating) {
            calculation->ResetAll();
            CXValue empty;
            control->SetValue(&empty);
            continue;
        }
        const uint32_t kind = calculation->kind;
        if (kind != 1 && kind != 4 && !IsCountKind(kind)) continue;
        nValueSubtractInPlace(&calculation->savedResult, &calculation->result);
        control->SetValue(&calculation->savedResult);
    }
}

// Page numbers of an end block placed on its page: the page it lands on.
// When that page's footer was built first, the job already counts the
// next page.
void RunEngine::RefreshPageNumbers(cabi::LayoutObject* layout, BlockObject* block) {
    const int32_t number = job->pageFooterReady ? job->pageNumber - 1 : job->pageNumber;
    for (int32_t c = 0; block && c < block->ControlCount(); ++c) {
        ControlObject* control = block->ControlAt(c);
        RunningCalculation* calculation = control->runningCalculation;
        if (!calculation || !IsPageNumberKind(calculation->kind)) continue;
        const CXValue page(number);
        calculation->Accumulate(&page);
        FormatControlValue(control);
        cabi::LayoutObject* child = ChildLayoutOf(layout, control);
        if (!child) continue;
        child->SetControlText(&control->caption);
        if (CXMemoryStream* stream = child->CreateStream(); stream && stream != &control->textStore) {
            stream->Clear();
            stream->CopyContentFrom(control->textStore);
        }
    }
}

}  // namespace report
