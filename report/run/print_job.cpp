// The print job's life, its page lists and its stops. The report stack's
// engines are deleted here; pushing and running them is the run engine's.
#include "report/run/print_job.h"

#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "frame/text/xstring.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/run_engine.h"

namespace report {

// PrintJob holds the state that the stacked engines share: the stack itself, the page measures and
// the lists of finished layouts. Index 0 of the stack is the outer report and the last entry the
// innermost. Layouts given to a list belong to it until they are sent or released, and engines
// taken off the stack stay alive in a second list until the page objects are released. The stop
// functions differ in what they drop and whether they end the device's page flow, but each sets
// `stopping`, which the engines test before they go on.
uint32_t TextOption = 0;
uint32_t FontOption = 127;

namespace {

constexpr int32_t kPointerSize = sizeof(void*);
constexpr int32_t kStoppedByError = -1, kStoppedByCancel = -2;
constexpr uint32_t kHidden = 0, kAfterFirstPage = 2;
// Absorbs rounding in summed heights: a block of 50.00005 still fits into 50.
constexpr double kFitTolerance = 0.0001;

// The arrays store the pointers themselves, so At gives the address of a slot that has to be read
// once more.
template <typename T>
T* PointerAt(const CXArray& array, int32_t index) {
    return *static_cast<T**>(array.At(index));
}

void ReleaseLayouts(CXArray& layouts) {
    for (int32_t i = 0; i < layouts.Count(); ++i) PointerAt<cabi::LayoutObject>(layouts, i)->Release();
    layouts.RemoveAll();
}

double VisibleHeight(const BlockObject* block) {
    return block && block->visible != kHidden ? block->Height() : 0;
}

void ReleaseLayout(cabi::LayoutObject*& layout) {
    if (layout) layout->Release();
    layout = nullptr;
}

}  // namespace

PrintJob::PrintJob(ReportProxy* service, cabi::PrintService* device)
    : engines(kPointerSize, 4, 0),
      reportNames(kPointerSize, 4, 0),
      device(device),
      service(service),
      fonts(kPointerSize, 8, 0),
      placedBlocks(kPointerSize, 16, 0),
      pendingBlocks(kPointerSize, 16, 0),
      retiredEngines(kPointerSize, 4, 0) {}

// Each engine is either on the stack or in the retired list, so it is deleted once: stacked ones
// here, retired ones in ReleasePageObjects.
PrintJob::~PrintJob() {
    for (int32_t i = 0; i < reportNames.Count(); ++i) delete PointerAt<CXString>(reportNames, i);
    for (int32_t i = 0; i < engines.Count(); ++i) delete PointerAt<RunEngine>(engines, i);
    engines.RemoveAll();
    ReleasePageObjects();
}

// An engine set as running takes precedence over the top of the stack. Null when there is neither.
RunEngine* PrintJob::CurrentEngine() {
    if (runningEngine) return runningEngine;
    return engines.Count() ? PointerAt<RunEngine>(engines, engines.Count() - 1) : nullptr;
}

ReportObject* PrintJob::CurrentReport() {
    RunEngine* engine = CurrentEngine();
    return engine ? engine->GetReport() : nullptr;
}

ReportObject* PrintJob::OuterReport() {
    return engines.Count() ? PointerAt<RunEngine>(engines, 0)->GetReport() : nullptr;
}

// The engine is moved, not deleted, so pointers to it stay valid until ReleasePageObjects. An
// engine that is not on the stack is ignored.
void PrintJob::RemoveEngine(RunEngine* engine) {
    for (int32_t i = 0; i < engines.Count(); ++i) {
        if (PointerAt<RunEngine>(engines, i) != engine) continue;
        engines.RemoveAt(i);
        retiredEngines.Append(&engine);
        return;
    }
}

void PrintJob::SetSpaceLeft(double value) { spaceLeft = value; }

// Without a report, the one whose engine builds the page blocks is used. A footer of 20 shown only
// after the first page reserves 0 on page 1 and 20 on page 2, unless the report reserves hidden
// footers too.
double PrintJob::PageFooterHeight(ReportObject* report) {
    if (!report) report = PageBlockEngine() ? PageBlockEngine()->GetReport() : nullptr;
    const BlockObject* footer = report ? report->FindBlockOfKind(kPageFooterBlock) : nullptr;
    if (!footer) return 0;
    if (!report->reserveHiddenFooter &&
        (footer->visible == kHidden || (footer->visible == kAfterFirstPage && pageNumber == 1)))
        return 0;
    return footer->Height();
}

// Gives the designed height even when the header is hidden.
double PrintJob::OuterPageHeaderHeight() {
    ReportObject* report = OuterReport();
    const BlockObject* header = report ? report->FindBlockOfKind(kPageHeaderBlock) : nullptr;
    return header ? header->Height() : 0;
}

// Only the footer is taken off, not the header: a page of 297 with a footer of 20 gives 277.
double PrintJob::PageSpace(ReportObject* report) { return pageHeight - PageFooterHeight(report); }

// The built header layout is preferred because nested reports may have made it higher than
// designed. With a page of 297, a footer of 20 and a header of 30, the body gets 247. Inside a
// control the current report's own header counts instead.
double PrintJob::BodySpace() {
    ReportObject* report = nestedInControl ? CurrentReport() : OuterReport();
    double header = 0;
    if (!nestedInControl && pageHeaderReady && pageHeaderLayout) header = pageHeaderLayout->GetHeight();
    else if (report) header = VisibleHeight(report->FindBlockOfKind(kPageHeaderBlock));
    return pageHeight - PageFooterHeight(nullptr) - header;
}

// Every height fits a page description, which has no page end to respect.
uint32_t PrintJob::BlockFits(double height) {
    return pageDescriptionDestination || height <= spaceLeft + kFitTolerance ? 1 : 0;
}

void PrintJob::SetHeaderPending(uint32_t flag) { headerPending = flag; }

int32_t PrintJob::NextPageNumber() { return ++pageNumber; }

// The list takes over the caller's reference, so the caller must not release the layout
// afterwards. Inside a control the block is kept apart for moving into the outer block.
void PrintJob::AddPlacedBlock(cabi::LayoutObject* layout) {
    (nestedInControl ? pendingBlocks : placedBlocks).Append(&layout);
}

// Goes to the placed list even inside a control, unlike AddPlacedBlock.
void PrintJob::InsertPlacedBlock(cabi::LayoutObject* layout, int32_t index) { placedBlocks.InsertAt(&layout, index); }

void PrintJob::ReleasePageObjects() {
    ReleaseFonts();
    ReleaseLayouts(placedBlocks);
    ReleasePendingBlocks();
    ReleaseLayout(pageHeaderLayout);
    ReleaseLayout(pageFooterLayout);
    for (int32_t i = 0; i < retiredEngines.Count(); ++i) delete PointerAt<RunEngine>(retiredEngines, i);
    retiredEngines.RemoveAll();
}

// The two marks describe the nested report just printed and must be clear before another one
// starts.
void PrintJob::ReleasePendingBlocks() {
    ReleaseLayouts(pendingBlocks);
    nestedHeaderDone = 0;
    nestedFooterDone = 0;
}

void PrintJob::ReleasePlacedBlocks() { ReleaseLayouts(placedBlocks); }

uint32_t PrintJob::IsHtmlDestination() { return device ? device->IsHtmlDestination() : 0; }

void PrintJob::RequestEnd(uint32_t flag) { endRequested = flag; }

void PrintJob::NotifyEngines() {
    for (int32_t i = 0; i < engines.Count(); ++i) PointerAt<RunEngine>(engines, i)->NotifyStop();
}

// The first stop wins: a later call returns 1 and leaves the status alone. The lists are kept
// here, while StopOnCancel releases them.
uint32_t PrintJob::StopOnError() {
    if (stopping) return 1;
    NotifyEngines();
    stopping = 1;
    status = kStoppedByError;
    return device ? device->EndPageFlow() : 0;
}

uint32_t PrintJob::StopOnCancel() {
    if (stopping) return 1;
    NotifyEngines();
    stopping = 1;
    status = kStoppedByCancel;
    // Retired engines are deleted here too, so no pointer to one may be used after a cancel.
    ReleasePageObjects();
    return device ? device->EndPageFlow() : 0;
}

// Pages already sent are flushed to the device, and only blocks not yet sent are dropped. The page
// flow is not ended here.
void PrintJob::StopAfterEnd() {
    if (stopping) return;
    NotifyEngines();
    stopping = 1;
    status = kStoppedByCancel;
    if (device) device->Flush();
    ReleasePlacedBlocks();
    ReleasePendingBlocks();
}

// Does not test `stopping`, so it replaces the status of an earlier stop. The engines are not
// notified and the pending blocks stay.
int32_t PrintJob::InterruptForRestart() {
    stopping = 1;
    status = kStoppedByCancel;
    ReleasePlacedBlocks();
    restartRequested = 1;
    return kStoppedByCancel;
}

}  // namespace report
