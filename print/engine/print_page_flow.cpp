// The print job's page-flow operations: the page flow engine driven from
// the report thread, with pageFlowBusy set while it places and ends.
#include "print/engine/flow/page_flow_engine.h"
#include "print/engine/print_controller.h"

namespace print {

uint32_t PrintController::PageFlowStart(const PageFlowSetup& start, const char16_t* name, double horizontalMargin,
                                        double verticalMargin) {
    // A name set earlier wins over the one given here. This comes before the document is opened
    // below.
    if (!documentNameSet_ && name) documentName_ = CXString(name);
    pageFlowMode_ = 1;
    // A document the destination cannot open starts no flow.
    EnsureDocumentOpen(nullptr, 0);
    if (!Locked(documentOpen_)) return 0;
    // The caller's setup is copied because the job supplies the destinations and the page range
    // itself, after the document has been opened.
    PageFlowSetup flow = start;
    flow.destination = CurrentDestination();
    flow.measuringDestination = measuringDestination_;
    flow.firstPage = firstPage_;
    flow.lastPage = lastPage_;
    pageFlow_.Start(flow);
    SetFlowMargins(horizontalMargin, verticalMargin);
    // The range has gone into the flow by now; clearing it before the copy above would start the
    // flow with pages 0 and 0.
    firstPage_ = lastPage_ = 0;
    Lock();
    errorFlag_ = 0;
    closedForInput_ = 0;
    pageFlowEnded_ = 0;
    Unlock();
    return 1;
}

// The height goes to the engine as its footer height. A stopped job skips only the opening: the
// height is still set unless input is closed.
void PrintController::SetPageFlowTop(double height) {
    if (!IsStopped()) EnsureDocumentOpen(nullptr, 0);
    if (!Locked(closedForInput_)) pageFlow_.SetFooterHeight(height);
}

// Checks the job, marks the flow busy and takes the replayed commands under one lock, so the state
// cannot change between test and mark. StepByStep means that nothing was changed and
// StartPlacement has to do the work.
PrintController::PlacementStart PrintController::StartPlacementInOneHold(PageCommand*& replayed) {
    if (waitBeforeOpen_ || pageEndReplaying_) return PlacementStart::StepByStep;
    Lock();
    PlacementStart start = PlacementStart::Begun;
    // The stop is tested first, so a stopped job is refused and does not go on to the path that
    // opens documents.
    if (stopRequested_) start = PlacementStart::Refused;
    else if (!documentOpen_ || !pageStarted_) start = PlacementStart::StepByStep;
    else if (closedForInput_) start = PlacementStart::Refused;
    if (start == PlacementStart::Begun) {
        pageFlowBusy_ = 1;
        replayed = TakeReplayedCommands();
    }
    Unlock();
    return start;
}

uint32_t PrintController::StartPlacement(PageCommand*& replayed) {
    if (IsStopped()) return 0;
    EnsureDocumentOpen(nullptr, 0);
    if (Locked(closedForInput_)) return 0;
    // The flag is cleared before the wait, so one page end is waited for once and later placements
    // can take the short path again.
    if (pageEndReplaying_) {
        pageEndReplaying_ = false;
        if (!WaitPrintThread()) return 0;
    }
    Lock();
    pageFlowBusy_ = 1;
    replayed = TakeReplayedCommands();
    Unlock();
    return 1;
}

uint32_t PrintController::PlacePageFlowItem(cabi::LayoutObject* item, uint32_t advance, double extra,
                                            double* outSpaceLeft) {
    PageCommand* replayed = nullptr;
    const PlacementStart start = StartPlacementInOneHold(replayed);
    if (start == PlacementStart::Refused) return 0;
    if (start == PlacementStart::StepByStep && !StartPlacement(replayed)) return 0;
    RecycleCommands(replayed);
    const uint32_t placed = pageFlow_.PlaceItem(item, advance, extra, nullptr);
    SetLocked(pageFlowBusy_, 0u);
    if (outSpaceLeft) *outSpaceLeft = pageFlow_.SpaceLeft();
    // With a page height of 297 and 40 left, the position becomes 257.
    positionY_ = pageHeight_ - pageFlow_.SpaceLeft();
    PumpMessages(1, nullptr);
    return placed;
}

uint32_t PrintController::GetPageFlowState(cabi::LayoutObject* layout) {
    if (IsStopped() || Locked(closedForInput_) || !layout) return 1;
    return pageFlow_.Fits(layout);
}

uint32_t PrintController::EndPageFlowPage() {
    if (IsStopped()) return 1;
    EnsureDocumentOpen(nullptr, 0);
    if (Locked(closedForInput_)) return 1;
    if (!pageFlow_.EndFlowPage()) return 0;
    // The page end replays while the caller goes on. The flag sends the next placement through
    // StartPlacement, which waits for that replay.
    StartPrintThread();
    pageEndReplaying_ = true;
    return 1;
}

uint32_t PrintController::EndPageFlow(uint32_t* outValue) {
    if (outValue) *outValue = 0;
    if (!pageFlowMode_ || IsStopped()) {
        // A stopped job's thread may still be replaying its last command:
        // closing under it would pull that command and its destination away.
        if (!WaitPrintThread()) return 0;
        CloseJob();
        return 1;
    }
    EnsureDocumentOpen(nullptr, 0);
    SetLocked(pageFlowBusy_, 1u);
    const uint32_t ended = pageFlow_.EndFlow(outValue, nullptr);
    SetLocked(pageFlowBusy_, 0u);
    SetLocked(pageFlowEnded_, 1u);
    // The queue must be replayed before the file name is looked at and the event tells waiting
    // threads that the document is done.
    WaitPrintThread();
    if (reportOutput_ && !GetLastFileName().IsEmpty()) reportOutput_ = 0;
    SetEvent(documentDoneEvent_);
    return ended;
}

}  // namespace print
