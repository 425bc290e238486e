// The label engines: each record's body placed as a label in the next
// position of its row, rows down the page through the device's page flow;
// the positions skipped before the first label, the copies of each label
// and the labels that fill the rest of a page.
#include "report/run/label_engine.h"

#include <new>

#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_flags.h"
#include "report/run/block_kinds.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"

namespace report {
namespace {

constexpr uint32_t kLayoutRefused = 210003;
constexpr double kTolerance = 0.1;

}  // namespace

LabelRunEngine::LabelRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report,
                               cabi::PrintService* device, void* databaseContext, CXValue* parameters,
                               uint32_t firstRowFlag)
    : RunEngine(job, service, report, device, databaseContext, parameters), firstRow(firstRowFlag) {}

// A sheet without columns prints one label a row.
uint32_t LabelRunEngine::LabelsAcross() const { return report->labelCount ? report->labelCount : 1; }

void LabelRunEngine::AdvanceColumn() { columnCounter = columnCounter >= LabelsAcross() ? 1 : columnCounter + 1; }

bool LabelRunEngine::LastInRow() const { return columnCounter == LabelsAcross(); }

// As the page flow measures it: less than 0.1 mm left holds nothing; a
// page-description destination has no pages to fill.
bool LabelRunEngine::Fits(double height) const {
    if (job->pageDescriptionDestination) return true;
    const double space = job->spaceLeft;
    return space >= kTolerance && height < space + kTolerance;
}

uint32_t LabelRunEngine::PrintRecord(uint32_t) { return job->stopping ? 0 : PrintLabel(); }

uint32_t LabelRunEngine::PageBreak() {
    device->EndPageFlowPage();
    firstRow = 1;
    job->spaceLeft = job->PageSpace(nullptr);
    device->SetReportVerticalPosition(0);
    return 1;
}

uint32_t LabelRunEngine::PageBreakNested() {
    job->SetHeaderPending(1);
    return 1;
}

uint32_t LabelRunEngine::StartPage() {
    firstRow = 1;
    return device->EndPageFlowPage();
}

uint32_t LabelRunEngine::FlushPendingPages() { return 1; }
uint32_t LabelRunEngine::TestBreaks() { return 0; }
uint32_t LabelRunEngine::PrintGroupHeaders(int32_t) { return 1; }
uint32_t LabelRunEngine::PrintGroupFooters(int32_t) { return 1; }
void LabelRunEngine::ExtendToPageWidth(cabi::LayoutRect*) {}

void LabelRunEngine::StartPendingLabelPage(uint32_t counter) {
    if (!job->headerPending) return;
    job->SetHeaderPending(0);
    StartPage();
    columnCounter = counter;
    job->spaceLeft = job->PageSpace(nullptr);
    device->SetReportVerticalPosition(0);
    device->SetReportHorizontalPosition(0);
}

void LabelRunEngine::PlaceLabel(cabi::LayoutObject* layout, BlockObject* block) {
    if (columnCounter == 1 && !job->outerHeaders && !Fits(layout->GetHeight())) PageBreak();
    PositionLabel(layout, columnCounter - 1);
    FeedControlOperands(block, layout);
    PlaceLayout(layout, block, LastInRow() ? 1 : 0);
    layout->Release();
}

uint32_t LabelRunEngine::PrintLabel() {
    AdvanceColumn();
    StartPendingLabelPage(1);
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = CreateLayoutByKind(kBodyBlock, &block, -1);
    if (layout) PlaceLabel(layout, block);
    else FeedControlOperands(block, nullptr);
    AfterBlockPrinted(block);
    ++recordsPrinted;
    RunAfterPrintEvent(block);
    if (job->endRequested) EndOnRequest();
    else PrintFooterBlocks();
    StartPendingLabelPage(0);
    return 1;
}

void LabelRunEngine::PositionLabel(cabi::LayoutObject* layout, uint32_t column) {
    cabi::LayoutRect rect = RectOf(layout);
    const double shift = column * (rect.right - rect.left + report->horizontalSpacing);
    rect.left += shift;
    rect.right += shift;
    if (firstRow && LastInRow()) {
        firstRow = 0;
    } else if (firstRow) {
        rect.top += report->verticalSpacing;
        rect.bottom += report->verticalSpacing;
    }
    layout->SetRect(&rect);
}

uint32_t LabelRunEngine::PlaceLayout(cabi::LayoutObject* layout, BlockObject* block, uint32_t lastInRow) {
    if (!layout || job->stopping) return 0;
    if (job->outerHeaders) {
        layout->AddRef();
        job->AddPlacedBlock(layout);
        return 1;
    }
    if (CheckDeviceCancel()) return 0;
    if (job->endRequested) {
        EndOnRequest();
        return 0;
    }
    const double offset = report->reportKind == kLabelReport ? report->verticalSpacing : 0;
    const double height = layout->GetHeight();
    const double width = layout->GetWidth();
    double space = job->spaceLeft;
    if (!device->PlacePageFlowItem(layout, lastInRow, offset, &space)) {
        RaiseError(kLayoutRefused);
        if (lastInRow) EndRefusedRow(RectOf(layout), offset);
        return 0;
    }
    FollowPageFlow(space, height, lastInRow, width);
    if (!block || !(PageBreakAfter(*block) || AdjustHeight(*block))) return 1;
    if (block->typeCode != kBodyBlock || HasNextRecord()) PageBreak();
    return 1;
}

// The space left and the device's position after a label placed: the
// next label's column, or the next row's start.
void LabelRunEngine::FollowPageFlow(double space, double height, uint32_t lastInRow, double width) {
    if (!job->pageDescriptionDestination) job->spaceLeft = space;
    else if (lastInRow) job->spaceLeft -= height;
    device->SetReportVerticalPosition(job->pageHeight - job->spaceLeft);
    const bool rowDone = lastInRow || columnCounter == 0;
    device->SetReportHorizontalPosition(rowDone ? 0 : columnCounter * (width + report->horizontalSpacing));
}

// A row whose last label the device refused still ends, or the next row
// would print over it: an empty label takes the refused one's place and
// moves the flow down, and when the flow refuses that too the page ends.
void LabelRunEngine::EndRefusedRow(const cabi::LayoutRect& rect, double offset) {
    ItemLayout* empty = EmptyLabel(rect);
    double space = job->spaceLeft;
    const bool moved = empty && device->PlacePageFlowItem(empty, 1, offset, &space);
    if (empty) empty->Release();
    if (!moved) {
        PageBreak();
        return;
    }
    FollowPageFlow(space, rect.bottom - rect.top, 1, rect.right - rect.left);
}

// An empty body layout with the rectangle: a label position left blank.
ItemLayout* LabelRunEngine::EmptyLabel(const cabi::LayoutRect& rect) {
    BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    auto* empty = new (std::nothrow) ItemLayout(body && body->GetName() ? body->GetName() : u"");
    if (!empty) return nullptr;
    empty->SetRect(&rect);
    empty->SetTypeCode(kBodyBlock);
    return empty;
}

// A label wider than the sheet cannot be drawn: the job stops before the
// first label.
bool LabelRunEngine::LabelsFitAcross() {
    BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    if (!body || !(job->pageWidth > 0)) return true;
    const uint32_t across = LabelsAcross();
    const double row = across * body->Width() + (across - 1) * report->horizontalSpacing;
    if (row <= job->pageWidth + kTolerance) return true;
    RaiseError(kLayoutRefused, report->GetName());
    job->StopOnError();
    return false;
}

void LabelRunEngine::BeforeReportStart() {
    if (!LabelsFitAcross()) return;
    BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    for (uint32_t i = 0; body && i < report->firstLabelNumber && !job->stopping; ++i) {
        AdvanceColumn();
        ItemLayout* empty = EmptyLabel(body->rect);
        if (!empty) return;
        PositionLabel(empty, columnCounter - 1);
        PlaceLayout(empty, nullptr, LastInRow() ? 1 : 0);
        empty->Release();
    }
}

bool LabelRunEngine::PrintBodyCopy() {
    AdvanceColumn();
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = CreateLayoutByKind(kBodyBlock, &block, -1);
    if (!layout) return false;
    PlaceLabel(layout, block);
    RunAfterPrintEvent(block);
    return !job->stopping;
}

// Copies 2 to n of the record's label, each in the next position; with
// one copy a fill-the-page body repeats its label to the end of the page.
uint32_t LabelRunEngine::PrintFooterBlocks() {
    BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    if (!body || job->pageDescriptionDestination || job->stopping) return 0;
    uint32_t placed = 0;
    for (uint32_t copy = 2; copy <= report->labelCopies && PrintBodyCopy(); ++copy) ++placed;
    if (report->labelCopies > 1 || !FillThePage(*body) || !(body->Height() > 0)) return placed;
    while (!job->stopping) {
        if (LastInRow() && !Fits(body->Height())) break;
        if (CheckDeviceCancel() || !PrintBodyCopy()) break;
        ++placed;
    }
    return placed;
}

uint32_t LabelRunEngineFirstRow::PrintBlockOfKind(uint32_t kind) {
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = CreateLayoutByKind(kind, &block, -1);
    if (!block) return 0;
    if (layout) {
        AdvanceColumn();
        layout->SetTypeCode(kBodyBlock);
        PlaceLabel(layout, block);
    }
    AfterBlockPrinted(block);
    RunAfterPrintEvent(block);
    return 1;
}

}  // namespace report
