// The steps every printed block goes through: its layout built and filled
// (or its substitute's), placed on the page or moved to the next one, the
// calculations fed and its after-print event run; page headers and the
// body copies that fill the rest of a page.
#include <cmath>
#include <new>

#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "report/run/block_flags.h"
#include "report/run/block_kinds.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"

namespace report {
namespace {

constexpr uint32_t kPageHeaderTooHigh = 210044;
// Slack for rounding in sums of heights: an overshoot below this still counts as fitting.
constexpr double kPageTolerance = 0.1;
constexpr double kAlmostFull = 1.0;  // less left than this: the whole page body counts
constexpr uint32_t kStartFitsBetweenHeaderAndFooter = 2;  // bit 1 of the report's flag word

// For these kinds a page break after the block is taken only if another record follows, so the
// last record does not leave an empty page behind it.
bool MovesWithRecords(uint32_t kind) { return kind == kBodyBlock || kind == kGroupFooterBlock; }

double VisibleHeight(const BlockObject* block) { return block && block->visible ? block->Height() : 0; }

// The controls that show a record's values show nothing in a line that
// only fills the page.
void EmptyRecordTexts(cabi::LayoutObject* layout) {
    constexpr uint16_t kRecordKinds[] = {15, 16, 24, 26, 27};
    SortedElementList* children = ChildrenOf(layout);
    for (int32_t i = 0; children && i < children->Count(); ++i) {
        cabi::LayoutObject* child = children->At(i);
        CXString* text = child->GetControlText();
        for (uint16_t kind : kRecordKinds)
            if (text && child->GetTypeCode() == kind) text->Empty();
    }
}

}  // namespace

uint32_t RunEngine::StartPage() {
    if (!report->reserveHiddenFooter) device->SetPageFlowTop(job->PageFooterHeight(nullptr));
    return device->EndPageFlowPage();
}

void RunEngine::RaiseError(uint32_t id, const char16_t* insert) {
    if (service) service->RaiseError(id, insert ? insert : u"");
}

// Both kinds of stop return 1, and callers then place nothing more. Code 0 ends the job; another
// code flushes the device and interrupts the job for a restart.
uint32_t RunEngine::CheckDeviceCancel() {
    uint32_t code = 0;
    if (!device->IsStoppedWithCode(&code)) return 0;
    if (code == 0) {
        job->StopOnCancel();
        return 1;
    }
    device->Flush();
    job->InterruptForRestart();
    return 1;
}

// Whether a record follows the current one, which stays current.
bool RunEngine::HasNextRecord() {
    // Steps forward and back again, so it moves the reader for a moment. The step back happens
    // only if the forward read succeeded.
    if (!ReadNextRecord(nullptr, 1)) return false;
    ReadPreviousRecord();
    return true;
}

bool RunEngine::StartPendingPage() {
    if (!job->headerPending) return false;
    // Cleared before the header is prepared: layouts built through CreateLayoutOfBlock call this
    // function too, and a flag still set would start another page.
    job->SetHeaderPending(0);
    StartPage();
    job->spaceLeft = job->PageSpace(nullptr);
    device->SetReportVerticalPosition(0);
    job->PreparePageHeader();
    return true;
}

// The order matters. Calculations come before the controls that show them, and the before-print
// event runs before the controls are filled and before visible is read, so the event can still
// change values or hide the block. The caller owns the returned layout and must release it.
cabi::LayoutObject* RunEngine::CreateLayoutOfBlock(BlockObject* block, int32_t lineNumber) {
    if (!block || job->stopping) return nullptr;
    StartPendingPage();
    AccumulateCalculations(block);
    PrepareCalculatedControls(block);
    if (service) block->RunBeforePrintEvents(service->GetErrorObject());
    if (job->stopping) return nullptr;
    FillControls(block);
    if (!block->visible) {
        // A hidden body line prints nothing, but its record still counts in the calculations.
        if (block->typeCode == kBodyBlock) AccumulateAll();
        return nullptr;
    }
    auto* layout = BlockLayout::Make(*block, alternateLine, lineNumber);
    if (!layout) return nullptr;
    ConvertPlainRtfControls(layout);
    ApplyLateTexts(layout);
    MarkNumberOverflow(layout);
    // Growing comes before fitting, so that the fit measures the grown height.
    if (report->reportKind != kLabelReport && CanGrow(*block)) GrowBlock(layout);
    if (AdjustHeight(*block)) FitLayoutHeight(layout);
    if (layout->Attributes() && layout->Attributes()->hasKind25) ExpandNestedReports(layout);
    block->RefreshDrawingControls(layout);
    return layout;
}

cabi::LayoutObject* RunEngine::CreateLayoutOfFound(BlockObject* found, BlockObject** block, int32_t lineNumber) {
    BlockObject* substitute = found->Substitute();
    *block = substitute ? substitute : found;
    cabi::LayoutObject* layout = CreateLayoutOfBlock(*block, lineNumber);
    // The layout takes the kind of the block it stands in for, while *block is the substitute,
    // whose events and flags are then used.
    if (layout && substitute) layout->SetTypeCode(found->typeCode);
    return layout;
}

cabi::LayoutObject* RunEngine::CreateLayoutByKind(uint32_t kind, BlockObject** block, int32_t lineNumber) {
    *block = nullptr;
    if (job->stopping) return nullptr;
    // When no block is found *block stays null; a found block that gives no layout leaves it set.
    // PrintBlockOfKind relies on this to tell the two apart.
    BlockObject* found = report->FindBlockOfKind(kind);
    return found ? CreateLayoutOfFound(found, block, lineNumber) : nullptr;
}

cabi::LayoutObject* RunEngine::CreatePageBlock(uint32_t kind, BlockObject** block) {
    if (kind != kPageHeaderBlock) {
        cabi::LayoutObject* layout = CreateLayoutByKind(kind, block, -1);
        if (layout && kind == kPageFooterBlock) FeedControlOperands(*block, layout);
        return layout;
    }
    buildingPageHeader = 1;
    cabi::LayoutObject* layout = CreateLayoutByKind(kind, block, -1);
    buildingPageHeader = 0;
    if (!layout) return nullptr;
    // A header taller than the page body could fit on no page, so the job stops with an error.
    // With 20 units of body, 20.05 passes and 20.2 does not.
    if (layout->GetHeight() > job->PageSpace(nullptr) + kPageTolerance) {
        layout->Release();
        if (job->endRequested) return nullptr;
        RaiseError(kPageHeaderTooHigh, report->GetName());
        job->StopOnError();
        return nullptr;
    }
    RunEngine* front = job->CurrentEngine();
    if (front && front->bodyOverflowed) layout = MergeWithColumnHeader(layout);
    if (layout) FeedControlOperands(*block, layout);
    return layout;
}

void RunEngine::FinishBlock(cabi::LayoutObject* layout, BlockObject* block) {
    if (layout) {
        PlaceLayout(layout, block, 1);
        layout->Release();
    } else {
        // PlaceLayout feeds the operands of a placed block; without a layout it is not called, so
        // they are fed here.
        FeedControlOperands(block, nullptr);
    }
    AfterBlockPrinted(block);
    RunAfterPrintEvent(block);
}

uint32_t RunEngine::PrintBlockOfKind(uint32_t kind) {
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = CreateLayoutByKind(kind, &block, -1);
    if (!block) return 0;
    // Only the layout's kind changes; PlaceLayout still goes by the block's own typeCode.
    if (layout && report->nestedRun && (kind == kStartBlock || kind == kNestedEndBlock)) layout->SetTypeCode(kNamedBlock);
    FinishBlock(layout, block);
    return 1;
}

uint32_t RunEngine::PrintBlock(BlockObject* found) {
    if (!found || job->stopping) return 0;
    const bool repeated = found->typeCode == kGroupHeaderBlock && RepeatHeader(*found);
    // Saved before the layout is built, because building it already accumulates the block's
    // calculations.
    if (repeated) SaveAllResults();
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = CreateLayoutOfFound(found, &block, -1);
    if (repeated && layout) {
        PlaceLayout(layout, block, 1);
        // The index is found by comparing pointers and stays -1 if the layout was not placed. The
        // search starts at 1, so entry 0 is never taken for the header.
        repeatHeaderIndex = -1;
        for (int32_t i = 1; i < job->placedBlocks.Count(); ++i)
            if (LayoutAt(job->placedBlocks, i) == layout) repeatHeaderIndex = i;
        layout->Release();
        AfterBlockPrinted(block);
        RunAfterPrintEvent(block);
        return 1;
    }
    FinishBlock(layout, block);
    return 1;
}

void RunEngine::AfterPlacedBlock(BlockObject* block) {
    if (!block || job->stopping) return;
    AfterBlockPrinted(block);
    RunAfterPrintEvent(block);
}

void RunEngine::RunAfterPrintEvent(BlockObject* block) {
    if (block && !job->stopping && service) block->RunAfterPrintEvent(service->GetErrorObject());
}

void RunEngine::AfterBlockPrinted(BlockObject* block) {
    if (!block) return;
    // Covers hidden blocks, which have no layout; PlaceLayout takes the break for those that do.
    if (!block->visible && PageBreakAfter(*block) && (!MovesWithRecords(block->typeCode) || HasNextRecord()))
        PageBreak();
    ResetAfterPrint(block);
}

// The page placed so far goes to the device before the job stops.
void RunEngine::EndOnRequest() {
    EndReportPage(0, 1);
    job->StopAfterEnd();
    job->endRequested = 0;
}

uint32_t RunEngine::PlaceLayout(cabi::LayoutObject* layout, BlockObject* block, uint32_t) {
    if (!layout || job->stopping) return 0;
    if (CheckDeviceCancel()) return 0;
    if (job->endRequested) {
        EndOnRequest();
        return 0;
    }
    // A pending page must start before the space is read, since starting it resets spaceLeft.
    const bool pageStarted = StartPendingPage();
    const uint32_t kind = block ? block->typeCode : layout->GetTypeCode();
    const bool breakAfter = block && PageBreakAfter(*block) && (!MovesWithRecords(kind) || HasNextRecord());
    const double height = layout->GetHeight();
    const double pageBody = job->PageSpace(nullptr);
    // A reference, so the tests below see the space as PageBreak leaves it, and the subtraction is
    // kept in the job.
    double& space = job->spaceLeft;
    const bool fits = job->BlockFits(height) != 0;
    const bool breakable = layout->GetLayoutWordA() != 0;
    // A breakable layout that does not fit moves whole to the next page,
    // unless no page can hold it: then it is split over pages.
    const bool moves = !fits && breakable && height <= pageBody + kPageTolerance;
    if (moves) {
        PageBreak();
        if (!job->BlockFits(height)) PageBreak();
    } else if (!fits && breakable) {
        if (auto* blockLayout = dynamic_cast<BlockLayout*>(layout)) blockLayout->ClearBreakable();
        else layout->SetLayoutWordA(0);
    }
    // The list of placed blocks gets its own reference; the caller still releases the one it
    // holds.
    layout->AddRef();
    job->AddPlacedBlock(layout);
    // Fed after any move, so the values count on the page where the block lands.
    FeedControlOperands(block, layout);
    if (fits && !pageStarted && (kind == kEndBlock || kind == kNestedEndBlock)) RefreshPageNumbers(layout, block);
    space -= height;
    // Adds whole page bodies until the space is no longer negative: with -30 left and a body of
    // 20, ceil(1.5) is 2, so 40 is added and 10 remains.
    if (moves && space < 0 && pageBody > 0) space += pageBody * std::ceil(-space / pageBody);
    if (fits || moves) {
        // The position is the height used so far: a body of 20 with 5 left gives 15. A layout to
        // be split over pages skips this and the page break.
        device->SetReportVerticalPosition(pageBody - space);
        if (breakAfter) PageBreak();
    }
    if (space > -kPageTolerance && space < 0) space = 0;
    return 1;
}

uint32_t RunEngine::FitLayoutHeight(cabi::LayoutObject* layout) {
    if (!layout || job->pageDescriptionDestination || job->outerHeaders) return 0;
    double space = job->spaceLeft < kAlmostFull ? job->PageSpace(nullptr) : job->spaceLeft;
    const double header = VisibleHeight(report->FindBlockOfKind(kPageHeaderBlock));
    const double footer = job->PageFooterHeight(nullptr);
    if (layout->GetTypeCode() == kStartBlock && (report->wordH1 & kStartFitsBetweenHeaderAndFooter))
        space -= header + footer;
    cabi::LayoutRect rect = RectOf(layout);
    const double height = rect.bottom - rect.top;
    if (height < space) {
        rect.bottom = rect.top + space;
    } else if (height > space) {
        if (layout->GetLayoutWordA()) layout->SetLayoutWordA(0);
        // A layout taller than the space runs through the rest of this page and one more page
        // without header and footer. With 5 left, a page of 29, and 2 each for header and footer,
        // it becomes 30 high. Clearing word A first keeps PlaceLayout from moving it whole.
        rect.bottom = rect.top + space + (job->pageHeight - header - footer);
    }
    layout->SetRect(&rect);
    return 1;
}

// While a body line fits, an empty one is placed; the first that is not
// placed ends the filling. Only after the last record: between records the
// page fills with records.
uint32_t RunEngine::FillPageWithBody(bool jobFitTest) {
    BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    if (!body || job->pageDescriptionDestination) return 0;
    // The tests use the block that will really print, since CreateLayoutByKind makes the same
    // substitution.
    BlockObject* printed = body->Substitute() ? body->Substitute() : body;
    // A line without height would never fill the page.
    if (!FillThePage(*printed) || !(printed->Height() > 0) || HasNextRecord()) return 0;
    auto fits = [&](double height) { return jobFitTest ? job->BlockFits(height) != 0 : height <= job->spaceLeft; };
    uint32_t placed = 0;
    while (!job->stopping && fits(printed->Height())) {
        BlockObject* block = nullptr;
        cabi::LayoutObject* layout = CreateLayoutByKind(kBodyBlock, &block, -1);
        if (!layout) break;
        EmptyRecordTexts(layout);
        // Tested again with the finished layout, which may have grown beyond the block's own
        // height.
        bool done = CheckDeviceCancel() || !fits(layout->GetHeight());
        if (!done) {
            done = !PlaceLayout(layout, block, 1);
            if (!done) AfterBlockPrinted(block);
        }
        // Runs even for a line that was not placed, since its before-print event has already run.
        RunAfterPrintEvent(block);
        layout->Release();
        if (done) break;
        ++placed;
    }
    return placed;
}

uint32_t RunEngine::PrintFooterBlocks() { return FillPageWithBody(false); }


}  // namespace report
