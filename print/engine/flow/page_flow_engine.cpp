/*
 * Turns a stream of layouts into queued print commands, page by page. Start has to run first;
 * PlaceItem then opens a page when none is open and emits or breaks the layout, and EndFlow closes
 * the last page and queues the end of the document. The placing steps share spaceLeft_, from which
 * the current vertical position is derived. Pages outside the requested range go through the same
 * arithmetic but queue no elements or breaks, so the page count stays right. Direct destinations
 * skip the fitting test and supply their own page height instead of the measuring destination's.
 */
#include "print/engine/flow/page_flow_engine.h"

#include <cmath>
#include <string>

#include "abi/layout_object.h"
#include "abi/output_destination.h"
#include "frame/containers/xarray.h"
#include "frame/text/xstring.h"
#include "print/engine/page_command.h"
#include "print/engine/print_controller.h"

namespace print {

namespace {

// Lengths closer than this are equal.
constexpr double kEqualMm = 0.1;
// Destination kinds: the measuring one, the HTML ones, the two that also
// build their pages directly when asked by the requested code.
constexpr int32_t kMeasuringKind = 2;
constexpr int32_t kHtmlKinds[] = {3, 4, 5, 11};
constexpr int32_t kPositionSortedKinds[] = {5, 11};
constexpr int32_t kDirectOnRequestKinds[] = {7, 8};
constexpr uint32_t kDirectRequestCode = 12356;
constexpr char16_t kPageTotalPlaceholder[] = u"...";
// PlaceStartBlock's answer for a start block to break over pages.
constexpr uint32_t kBreakStartBlock = 2;

template <size_t N>
bool OneOf(int32_t kind, const int32_t (&kinds)[N]) {
    for (int32_t k : kinds)
        if (k == kind) return true;
    return false;
}

// With the 0.1 tolerance, 50.05 equals 50.0 while 50.2 does not.
bool Equal(double a, double b) { return std::fabs(a - b) < kEqualMm; }

// A null layout counts as height 0, so callers treat an absent header or footer like an empty one.
double HeightOf(cabi::LayoutObject* layout) { return layout ? layout->GetHeight() : 0.0; }

void ReleaseAll(std::initializer_list<cabi::LayoutObject*> layouts) {
    for (cabi::LayoutObject* layout : layouts)
        if (layout) layout->Release();
}

}  // namespace

// Footer height, page range and page space keep their old values here; Start overwrites them.
void PageFlowEngine::Reset() {
    pageNotStarted_ = 1;
    headerHeight_ = spaceLeft_ = 0.0;
    pagesEnded_ = 0;
    headerCallback_ = nullptr;
    footerCallback_ = nullptr;
    destination_ = measuring_ = nullptr;
    started_ = false;
    callbackContext_ = nullptr;
    reportFlags_ = 0;
    deferReplay_ = endBlockPlaced_ = 0;
    pageTotalCommands_.clear();
}

void PageFlowEngine::Start(const PageFlowSetup& start) {
    Reset();
    destination_ = start.destination;
    measuring_ = start.measuringDestination;
    started_ = true;
    callbackContext_ = start.callbackContext;
    footerHeight_ = start.footerHeight;
    headerCallback_ = start.headerCallback;
    footerCallback_ = start.footerCallback;
    reportFlags_ = start.reportFlags;
    deferReplay_ = start.deferReplay;
    firstPage_ = start.firstPage;
    lastPage_ = start.lastPage;
    // The destinations must be stored before this, since GetPageSpace reads them; without one the
    // page height is 0.
    spaceLeft_ = pageSpace_ = GetPageSpace();
    skipNextBreak_ = 0;
    // Deferred commands must wait until EndFlow has filled in the page totals, so threading is
    // off; PlaceItem leaves it off under the same condition.
    if (deferReplay_ && DestinationKind() != kMeasuringKind) job_.SetThreaded(0);
}

int32_t PageFlowEngine::DestinationKind() { return destination_ ? destination_->GetKind() : 0; }

bool PageFlowEngine::DirectMode() {
    const int32_t kind = DestinationKind();
    if (OneOf(kind, kHtmlKinds)) return true;
    return OneOf(kind, kDirectOnRequestKinds) && job_.requestedCode_ == kDirectRequestCode;
}

double PageFlowEngine::GetPageSpace() {
    cabi::OutputDestination* source = DirectMode() ? destination_ : measuring_;
    return source ? source->GetPageHeight(-1) : 0.0;
}

// This only counts the page and resets its space. The next one opens when PlaceItem or FinishPage
// sees pageNotStarted_.
void PageFlowEngine::AdvancePage() {
    pageNotStarted_ = 1;
    headerHeight_ = 0.0;
    ++pagesEnded_;
    spaceLeft_ = pageSpace_ = GetPageSpace();
}

// The page being filled has the number pagesEnded_ + 1. A lastPage_ below 1 means no upper limit:
// with 2 and 0, page 1 is left out and page 2 onwards is in.
bool PageFlowEngine::IsPageInRange() const {
    const int32_t page = pagesEnded_ + 1;
    return firstPage_ <= page && (lastPage_ < 1 || page <= lastPage_);
}

// Breaks separate printed pages, so none comes before the first. With firstPage_ 2, entering page
// 2 tests 1 >= 2 and gives no break; entering page 3 tests 2 >= 2 and gives one.
bool PageFlowEngine::BreakWanted() const { return firstPage_ < 1 ? pagesEnded_ > 0 : pagesEnded_ >= firstPage_; }

uint32_t PageFlowEngine::EmitPageBreak() {
    if (!IsPageInRange()) return 1;
    if (!job_.QueueLocked(OpPageBreak, 0)) return 0;
    // QueueLocked returns a command with the job lock held, so each success needs its Unlock; a
    // null answer is left without one.
    job_.Unlock();
    return 1;
}

// The page counts as opened before its start blocks are placed: a start
// block broken over pages ends it and opens the next ones itself.
uint32_t PageFlowEngine::OpenPage(cabi::LayoutObject* layout) {
    spaceLeft_ = pageSpace_ = GetPageSpace();
    pageNotStarted_ = 0;
    return PlacePageStartBlocks(layout);
}

// The start block at `*top` when it fits the body; kBreakStartBlock when it
// is higher and must be broken over pages.
uint32_t PageFlowEngine::PlaceStartBlock(cabi::LayoutObject* layout, double body, double* top) {
    const double height = layout->GetHeight();
    if (height > body && !layout->GetLayoutWordA()) return kBreakStartBlock;
    if (height > body) return 1;
    if (!EmitAt(layout, *top)) return 0;
    spaceLeft_ -= height;
    *top += height;
    return 1;
}

uint32_t PageFlowEngine::PlacePageStartBlocks(cabi::LayoutObject* layout) {
    cabi::LayoutObject* start = layout && layout->GetTypeCode() == kFlowStartBlock ? layout : nullptr;
    cabi::LayoutObject* header = nullptr;
    if (headerCallback_) headerCallback_(callbackContext_, &header);
    headerHeight_ = HeightOf(header);
    const double body = pageSpace_ - headerHeight_ - footerHeight_;
    double top = 0.0;
    uint32_t result = 1;
    if (start && (reportFlags_ & kFlowStartAboveHeader)) result = PlaceStartBlock(start, body, &top);
    // Taking the footer off here makes CurrentY land below the header: on a page of 280 with
    // header 20 and footer 10, 250 is left and 280 - 10 - 250 = 20. A start block of 30 already
    // placed above the header makes it 50.
    spaceLeft_ -= headerHeight_ + footerHeight_;
    if (result == 1 && spaceLeft_ >= 0.0) {
        if (headerHeight_ != 0.0) {
            result = EmitAt(header, top);
            top += headerHeight_;
        }
        if (result && start && !(reportFlags_ & kFlowStartAboveHeader)) result = PlaceStartBlock(start, body, &top);
    }
    ReleaseAll({header});
    return result == kBreakStartBlock ? Break(start, 0) : result;
}

uint32_t PageFlowEngine::Fits(cabi::LayoutObject* layout) {
    if (DirectMode()) return 1;
    // A layout accepted by tolerance can leave the space slightly negative, such as -0.05; a
    // remainder this close to zero counts as a full page.
    if (std::fabs(spaceLeft_) < kEqualMm) return 0;
    const double height = layout->GetHeight();
    return Equal(height, spaceLeft_) || height < spaceLeft_;
}

uint32_t PageFlowEngine::PlaceItem(cabi::LayoutObject* layout, uint32_t advance, double extra,
                                   uint32_t* outNewPage) {
    if (!started_ || !layout) return 0;
    for (;;) {
        // An empty layout succeeds before any page is opened, so it cannot cause a page of its
        // own.
        if (layout->GetHeight() == 0.0) return 1;
        if (!deferReplay_ || DestinationKind() == kMeasuringKind) {
            job_.SetThreaded(1);
            job_.StartPrintThread();
        }
        const uint16_t kind = layout->GetTypeCode();
        if (DirectMode() && kind == kFlowBodyComplement) return 1;
        const uint32_t wasNewPage = pageNotStarted_;
        if (pageNotStarted_) {
            // EndFlowPage has already queued this break. The flag is used up here so that the
            // following page gets its own.
            if (skipNextBreak_) skipNextBreak_ = 0;
            else if (BreakWanted() && !EmitPageBreak()) return 0;
            if (!OpenPage(layout)) return 0;
            // OpenPage has already placed the start block; going on would place it twice.
            if (kind == kFlowStartBlock) return 1;
        }
        if (kind == kFlowEndBlock) {
            // An end block that does not fit goes on only if the caller accepts a new page or the
            // block may be broken. The retry from PlaceEndBlock passes null, so an unbreakable
            // block too high for a fresh page ends here with 0 instead of recursing without end.
            if (Fits(layout) || outNewPage || !layout->GetLayoutWordA()) return PlaceEndBlock(layout);
            return 0;
        }
        if (Fits(layout)) {
            if (outNewPage) *outNewPage = 0;
            return PlaceInFlow(layout, advance, extra);
        }
        if (!layout->GetLayoutWordA()) {
            if (outNewPage) *outNewPage = 1;
            return Break(layout, wasNewPage);
        }
        // A layout left unplaced is refused: the caller ends the report
        // instead of losing the layout.
        if (!outNewPage) return 0;
        *outNewPage = 1;
        if (!FinishPage(nullptr, 0.0)) return 0;
        AdvancePage();
        // Clearing the pointer limits the loop to two rounds: a layout that does not fit the fresh
        // page either is refused above, not moved on again.
        outNewPage = nullptr;
    }
}

uint32_t PageFlowEngine::PlaceInFlow(cabi::LayoutObject* layout, uint32_t advance, double extra) {
    // The position is read before the space shrinks; afterwards the layout would land too low by
    // its own height plus the extra gap. With advance 0 the next layout starts at this same top.
    const double top = CurrentY();
    if (advance) spaceLeft_ -= layout->GetHeight() + extra;
    return EmitAt(layout, top);
}

uint32_t PageFlowEngine::EmitAt(cabi::LayoutObject* layout, double top) {
    const double left = layout->GetLeft();
    return EmitWithChildren(layout, left, top, left + layout->GetWidth(), top + layout->GetHeight());
}

uint32_t PageFlowEngine::EmitWithChildren(cabi::LayoutObject* layout, double left, double top, double right,
                                          double bottom) {
    // The layout is queued ahead of its children and keeps its content part until the loop below
    // has read them. Child positions are relative: a child at 5, 8 in a layout at 10, 50 goes to
    // 15, 58.
    if (!EmitFlowElement(layout, left, top, right, bottom, 1)) return 0;
    layout->SortItems(OneOf(DestinationKind(), kPositionSortedKinds) ? 1 : 0);
    if (CXArray* children = layout->GetItems()) {
        for (int32_t i = 0; i < children->Count(); ++i) {
            auto* child = *static_cast<cabi::LayoutObject**>(children->At(i));
            const double x = left + child->GetLeft();
            const double y = top + child->GetTop();
            if (!EmitFlowElement(child, x, y, x + child->GetWidth(), y + child->GetHeight(), 0)) return 0;
        }
    }
    layout->ReleaseContentPart();
    return 1;
}

uint32_t PageFlowEngine::EmitFlowElement(cabi::LayoutObject* layout, double left, double top, double right,
                                         double bottom, uint32_t keepChildren) {
    if (!IsPageInRange()) return 1;
    if (DestinationKind() == kMeasuringKind && !layout->GetTransparent() && layout->GetLayoutValueE() == 0.0 &&
        layout->GetLayoutValueF() == 0.0) {
        // The background is queued ahead of the element so that it lies beneath it; marking the
        // layout transparent then keeps a second pass from queuing it again.
        if (!EmitBackground(left, top, right, bottom, layout->GetFillColour())) return 0;
        layout->SetTransparent(1);
    }
    const bool pageTotal = layout->IsControlLayout() && layout->GetStreamWord();
    // The rectangle lists top and bottom before left and right, unlike the parameters.
    const cabi::LayoutRect rect{top, bottom, left, right};
    layout->SetRect(&rect);
    PageCommand* command = job_.QueueLocked(OpFlowElement, 2);
    if (!command) return 0;
    if (pageTotal) {
        command->SetKeep();
        // The lock is still held, so the last index is the command just queued. EndFlow uses it to
        // find the text again.
        pageTotalCommands_.push_back(job_.CommandEnd() - 1);
    }
    command->AddSharedObject(layout);
    command->AddObject(nullptr);
    job_.Unlock();
    if (!keepChildren) layout->ReleaseContentPart();
    return 1;
}

uint32_t PageFlowEngine::EmitBackground(double left, double top, double right, double bottom, uint32_t colour) {
    PageCommand* command = job_.QueueLocked(OpFrameSimple, 5);
    if (!command) return 0;
    for (double value : {left, top, right, bottom}) command->AddReal(value);
    command->AddColour(colour);
    job_.Unlock();
    return 1;
}

uint32_t PageFlowEngine::FinishPage(cabi::LayoutObject* layout, double extra) {
    // A report without any layouts still gets its header and footer, because the page is opened
    // here.
    if (pageNotStarted_ && !OpenPage(nullptr)) return 0;
    cabi::LayoutObject* footer = nullptr;
    cabi::LayoutObject* before1 = nullptr;
    cabi::LayoutObject* before2 = nullptr;
    uint32_t inFlow = 0;
    // The callback is told the space that remains once the end block is in; the layouts it hands
    // back are released below.
    if (footerCallback_)
        footerCallback_(callbackContext_, spaceLeft_ - HeightOf(layout), &footer, &before1, &before2, &inFlow);
    const bool direct = DirectMode();
    if (direct) inFlow = 1;
    uint32_t result = 1;
    if (HeightOf(before1) != 0.0 && !OneOf(DestinationKind(), kHtmlKinds)) result = PlaceInFlow(before1, 1, 0.0);
    if (result && HeightOf(before2) != 0.0) result = PlaceInFlow(before2, 1, 0.0);
    // The end block sits directly on the footer: on a page of 280 with an end block of 30 and a
    // footer of 10, it goes to 240 and the footer to 270.
    if (result && layout) result = EmitAt(layout, pageSpace_ - layout->GetHeight() - HeightOf(footer));
    if (result && HeightOf(footer) != 0.0) {
        // The extra height keeps room below the footer for an end block at the page bottom: with
        // 30 reserved, a footer of 10 goes to 240 and the block to 250.
        if (!layout && inFlow) result = PlaceInFlow(footer, 1, 0.0);
        else result = EmitAt(footer, pageSpace_ - footer->GetHeight() - extra);
    }
    ReleaseAll({footer, before1, before2});
    return result;
}

uint32_t PageFlowEngine::PlaceEndBlock(cabi::LayoutObject* layout) {
    if (!Fits(layout)) {
        if (!layout->GetLayoutWordA()) return Break(layout, 0);
        if (!FinishPage(nullptr, 0.0)) return 0;
        AdvancePage();
        return PlaceItem(layout, 1, 0.0, nullptr);
    }
    // EndFlow reads this to avoid finishing the page, and placing its footer, a second time.
    endBlockPlaced_ = 1;
    const bool direct = DirectMode();
    if ((reportFlags_ & kFlowEndAtBottom) && !direct)
        return FinishPage(nullptr, layout->GetHeight()) && EmitAt(layout, pageSpace_ - layout->GetHeight());
    if ((reportFlags_ & kFlowEndAfterBody) || direct) return PlaceInFlow(layout, 1, 0.0) && FinishPage(nullptr, 0.0);
    return FinishPage(layout, 0.0);
}

uint32_t PageFlowEngine::EndFlowPage() {
    if (!DirectMode()) {
        if (!FinishPage(nullptr, 0.0)) return 0;
        AdvancePage();
    }
    if (BreakWanted()) {
        if (!EmitPageBreak()) return 0;
        skipNextBreak_ = 1;
    }
    return 1;
}

uint32_t PageFlowEngine::EndFlow(uint32_t* outFlag, int32_t* outIndex) {
    if (!started_) return 1;
    if (!destination_) return 0;
    if (!endBlockPlaced_ && !FinishPage(nullptr, 0.0)) return 0;
    if (deferReplay_) {
        // This must come before the print thread starts below. The open last page is not yet in
        // pagesEnded_, hence the + 1.
        for (int32_t index : pageTotalCommands_) {
            job_.Lock();
            PageCommand* command = job_.GetCommand(index);
            const CommandArgument* cell = command ? command->Cell(0) : nullptr;
            auto* layout = cell ? static_cast<cabi::LayoutObject*>(cell->GetObject()) : nullptr;
            if (auto* text = layout ? layout->GetControlText() : nullptr)
                FillPageTotal(*text, pagesEnded_ + 1);
            job_.Unlock();
        }
    }
    if (outFlag) *outFlag = 0;
    if (outIndex) *outIndex = -1;
    if (!job_.QueueLocked(OpEndDocument, 0)) return 0;
    job_.Unlock();
    job_.SetThreaded(1);
    job_.StartPrintThread();
    return 1;
}

void FillPageTotal(CXString& text, int32_t pageCount) {
    const int32_t at = text.Find(kPageTotalPlaceholder);
    if (at < 0) return;
    const int32_t placeholderLength = int32_t(std::char_traits<char16_t>::length(kPageTotalPlaceholder));
    CXString filled;
    // With a count of 12, "Page 3 of ..." becomes "Page 3 of 12". The result is built apart
    // because its pieces are read from the text being replaced.
    filled.Format(u"%s%d%s", text.Left(at).GetText(), pageCount,
                  text.MidFrom(at + placeholderLength).GetText());
    text = filled;
}

}  // namespace print
