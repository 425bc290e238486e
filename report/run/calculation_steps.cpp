// The calculation steps of the run engine: the running calculations'
// operands bound and the percentage pre-pass, their feeding from the
// source or from other controls of a block, the results shown, saved and
// restored around a repeated group header, the reset-after-print controls
// and the page numbers of an end block.
#include "abi/database_context.h"
#include "abi/layout_object.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/data_source.h"
#include "report/run/display_text.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/record_operands.h"
#include "report/run/run_engine.h"
#include "report/run/running_calculation.h"
#include "values/value_calc.h"

namespace report {
namespace {

bool IsPageNumberKind(uint32_t kind) { return kind == 17 || kind == 19; }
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

void RunEngine::AccumulateFromSource(RunningCalculation* calculation, RecordOperands& operands) {
    if (IsCountKind(calculation->kind)) {
        const CXValue empty;
        calculation->Accumulate(&empty);
        return;
    }
    const CXValue* value = operands.Read(*calculation);
    if (!value) return;
    calculation->Accumulate(value);
    if (calculation->control) MarkCaptionStale(*calculation->control, report);
}

uint32_t RunEngine::AccumulateCalculations(BlockObject* block) {
    RecordOperands operands(*source);
    for (int32_t c = 0; block && c < block->ControlCount(); ++c) {
        RunningCalculation* calculation = block->ControlAt(c)->runningCalculation;
        if (!calculation || calculation->operandIsControl || calculation->kind == 18) continue;
        if (IsPageNumberKind(calculation->kind)) {
            const CXValue page(job->pageNumber);
            calculation->Accumulate(&page);
        } else if (block->typeCode == kBodyBlock) {
            AccumulateFromSource(calculation, operands);
        }
    }
    return 1;
}

bool RunEngine::FedOutsideBlock(const RunningCalculation& calculation, const BlockObject* block) const {
    return FedFromSource(calculation) && !InBlock(calculation, block);
}

uint32_t RunEngine::AccumulateOutsideBlock(BlockObject* block) {
    RecordOperands operands(*source);
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        if (FedOutsideBlock(*calculation, block)) AccumulateFromSource(calculation, operands);
    }
    return 1;
}

// An invisible body: the body's own calculations were fed with its
// controls, every other one follows the record here.
void RunEngine::AccumulateAll() {
    const BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    RecordOperands operands(*source);
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        if (FedFromSource(*calculation) && !IsCountKind(calculation->kind) && !InBlock(*calculation, body))
            AccumulateFromSource(calculation, operands);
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
        if (!IsSumKind(kind) && !IsCountKind(kind)) continue;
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
