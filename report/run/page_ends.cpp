// Page ends: the page's placed blocks sent to the device in order, the page
// closed with its footer and the next opened with its header, a repeated
// group header carrying the rest of the page over; the body complement;
// blocks printed by name.
#include <new>

#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_flags.h"
#include "report/run/block_kinds.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "report/run/sorted_element_list.h"

namespace report {
namespace {

// Finished blocks wait in the job's placed list until EndReportPage takes them out and
// SendPlacedBlocks hands them to the device one by one. The result decides what follows: a normal
// page change, a break before a repeated group header with the rest kept for the next page, or a
// stop. The body complement functions and PrintBlockByName work at the other end and add blocks to
// that list. The job's spaceLeft and the device's vertical position describe the same point on the
// page, so they are set together whenever a page is opened.
constexpr uint32_t kLayoutRefused = 210003;
constexpr uint32_t kBlockNotFound = 210011, kBlockInPageHeader = 210012;
constexpr uint32_t kComplementInPageHeader = 210046;
constexpr uint32_t kNoComplementBlock = 210051, kComplementTooHigh = 210052;
// A complement may exceed the space left by this much: with 50 left, 50.05 is accepted and 50.2 is
// refused.
constexpr double kSpaceTolerance = 0.1;
constexpr double kFillThePage = -1.0;
constexpr uint16_t kComplementFrameWord = 3;
constexpr char16_t kBodyFramesName[] = u"CC";
// Flag word: the complement goes at the end of the page's blocks; it is
// built on a page without body blocks too.
constexpr uint32_t kComplementAtEnd = 8, kComplementOnEveryPage = 16;

// The range is half open: the layout at `to` keeps its reference.
void ReleaseRange(CXArray& list, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) LayoutAt(list, i)->Release();
}

}  // namespace

uint32_t RunEngine::PageBreak() {
    EndReportPage(1, 0);
    return 1;
}

uint32_t RunEngine::PageBreakNested() {
    EndReportPage(1, 1);
    // Set after the call, because EndReportPage can clear the same flag on its way.
    job->SetHeaderPending(1);
    return 1;
}

// With `flush` the blocks are sent and the footer prepared, but no new page is opened unless the
// footer already came before the last block. Nothing happens inside a control, where a nested
// report has no pages of its own, or once the job is stopping.
void RunEngine::EndReportPage(uint32_t newPage, uint32_t flush) {
    if (job->nestedInControl || job->stopping) return;
    bodyOverflowed = 0;
    CXArray list(sizeof(cabi::LayoutObject*), 16, 0);
    // The swap empties the job's list, so blocks added while sending do not mix with those being
    // sent. The local list now owns the references.
    list.SwapContents(job->placedBlocks);
    uint32_t footerDone = 0, endOfReport = 0;
    int32_t lastIndex = -1;
    double position = 0;
    const uint32_t sent = SendPlacedBlocks(list, &footerDone, &endOfReport, &lastIndex, &position);
    if (sent == 1) {
        // Unsent blocks go back to the job together with their references; only the sent ones are
        // released. With five blocks and a repeated header at index 2, blocks 2 to 4 return and 0
        // and 1 are released.
        for (int32_t i = lastIndex + 1; i < list.Count(); ++i) job->AddPlacedBlock(LayoutAt(list, i));
        ReleaseRange(list, 0, lastIndex + 1);
        return;
    }
    ReleaseRange(list, 0, list.Count());
    if (sent == 2) return;
    // The last block was already sent behind the footer, so the next page has begun and only the
    // measures are brought up to date. With a page space of 250 and a position of 180, the device
    // is set to 70.
    if (footerDone && !newPage) {
        job->spaceLeft = position;
        device->SetReportVerticalPosition(job->PageSpace(nullptr) - position);
        return;
    }
    if (!footerDone) {
        if (!endOfReport) {
            // Cleared first so that a value found afterwards comes from preparing this footer. A
            // page was then already begun, and opening another would leave an extra one.
            job->newPageByNested = 0;
            job->PreparePageFooter();
            if (job->newPageByNested) {
                job->newPageByNested = 0;
                return;
            }
        }
        if (flush) return;
        job->SetHeaderPending(0);
    } else {
        job->PreparePageFooter();
    }
    StartPage();
    // The space is reset before the header is prepared, because nested reports in a header are
    // checked against spaceLeft.
    job->spaceLeft = job->PageSpace(nullptr);
    device->SetReportVerticalPosition(0);
    job->PreparePageHeader();
}

// Returns 0 when the whole list was sent, 1 when it stopped at the repeated group header, with
// `lastIndex` at the last block sent, and 2 when the device refused a block or the job stopped.
// `position` starts as the space left and is updated by the device.
uint32_t RunEngine::SendPlacedBlocks(CXArray& list, uint32_t* footerDone, uint32_t* endOfReport, int32_t* lastIndex,
                                     double* position) {
    *position = job->spaceLeft;
    const bool negative = *position < 0;
    *footerDone = *endOfReport = 0;
    for (int32_t i = 0; i < list.Count(); ++i) {
        cabi::LayoutObject* layout = LayoutAt(list, i);
        if (i == repeatHeaderIndex) {
            // The header and what follows it stay unsent. The blocks after it were built under the
            // old page number, so their page number controls are rewritten once the new page is
            // open.
            BreakBeforeIndex(list, i);
            for (int32_t j = i + 1; j < list.Count(); ++j) RefreshMovedPageNumbers(LayoutAt(list, j));
            *lastIndex = i - 1;
            return 1;
        }
        // Negative space means the last block went past the page. The footer is prepared ahead of
        // it, unless the layout's word A is set. A body block moved this way is remembered, since
        // PrintBodyComplementAtPageEnd will no longer find it in the placed list.
        if (i == list.Count() - 1 && negative && !layout->GetLayoutWordA()) {
            job->PreparePageFooter();
            job->spaceLeft = job->PageSpace(nullptr);
            *footerDone = 1;
            if (layout->GetTypeCode() == kBodyBlock) bodyOverflowed = 1;
        }
        const uint16_t kind = layout->GetTypeCode();
        if (kind == kEndBlock || kind == kNestedEndBlock) *endOfReport = 1;
        // Relabelled only after the end test above, so the report's end is still noticed while the
        // device gets an ordinary named block.
        if (kind == kNestedEndBlock) layout->SetTypeCode(kNamedBlock);
        if (!device->PlacePageFlowItem(layout, 1, 0.0, position)) {
            RaiseError(kLayoutRefused);
            job->endRequested = 1;
            return 2;
        }
        // For a page description the space is put back to the full page after each block, so it
        // does not run out.
        if (job->pageDescriptionDestination) *position = job->PageSpace(nullptr);
        if (job->stopping || CheckDeviceCancel()) return 2;
    }
    return 0;
}

// Closes the page before the block at `index` and opens the next, with room already taken for the
// blocks carried over. The two RestoreCalculations calls enclose the footer and header, so keep
// both outside them.
void RunEngine::BreakBeforeIndex(CXArray& list, int32_t index) {
    RestoreCalculations(1);
    double carried = 0;
    for (int32_t i = index; i < list.Count(); ++i) carried += LayoutAt(list, i)->GetHeight();
    job->PreparePageFooter();
    StartPage();
    job->spaceLeft = job->PageSpace(nullptr);
    device->SetReportVerticalPosition(0);
    job->PreparePageHeader();
    // Taken off what is left once the header is prepared. If 230 of 250 remain and 60 are carried,
    // spaceLeft becomes 170 and the device goes to 80.
    job->spaceLeft -= carried;
    device->SetReportVerticalPosition(job->PageSpace(nullptr) - job->spaceLeft);
    RestoreCalculations(0);
    // Without this the next SendPlacedBlocks would break again at the same index.
    repeatHeaderIndex = -1;
}

void RunEngine::RefreshMovedPageNumbers(cabi::LayoutObject* layout) {
    SortedElementList* children = ChildrenOf(layout);
    if (!children) return;
    const CXString number = CXString::FromFormat(u"%d", job->pageNumber);
    for (int32_t i = 0; i < children->Count(); ++i)
        if (children->At(i)->IsPageNumberControl()) children->At(i)->SetControlText(&number);
}

int32_t RunEngine::LastPlacedBodyIndex() {
    for (int32_t i = job->placedBlocks.Count() - 1; i >= 0; --i)
        if (LayoutAt(job->placedBlocks, i)->GetTypeCode() == kBodyBlock) return i;
    return -1;
}

// The complement from the report's kind-8 block, else, when the body has
// the complement flag, the "CC" layout of the body's controls without
// their texts: their frames drawn down to the complement's bottom.
cabi::LayoutObject* RunEngine::BuildBodyComplement(double height, BlockObject** block) {
    *block = nullptr;
    if (job->pageDescriptionDestination) return nullptr;
    BlockObject* complement = report->FindBlockOfKind(kBodyComplementBlock);
    cabi::LayoutObject* layout = nullptr;
    if (complement) {
        *block = complement->Substitute() ? complement->Substitute() : complement;
        layout = CreateLayoutOfBlock(*block, -1);
        FeedControlOperands(*block, layout);
    } else {
        layout = BuildBodyFrames();
    }
    if (!layout) return nullptr;
    layout->SetHalfWordH(kComplementFrameWord);
    cabi::LayoutRect rect{};
    layout->GetRect(&rect);
    // Block and controls alike are stretched from 0 to the full height; their left and right edges
    // stay, so the columns line up with the body above.
    rect.top = 0;
    rect.bottom = height;
    layout->SetRect(&rect);
    SortedElementList* children = ChildrenOf(layout);
    for (int32_t i = 0; children && i < children->Count(); ++i) {
        cabi::LayoutObject* child = children->At(i);
        child->GetRect(&rect);
        rect.top = 0;
        rect.bottom = height;
        child->SetRect(&rect);
    }
    return layout;
}

cabi::LayoutObject* RunEngine::BuildBodyFrames() {
    BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    if (!body || !ComplementFlag(*body)) return nullptr;
    auto* layout = new (std::nothrow) BlockLayout(kBodyFramesName);
    if (!layout) return nullptr;
    CopyElementAttributes(*body, *layout);
    for (int32_t i = 0; i < body->ControlCount(); ++i) {
        auto* item = new (std::nothrow) ItemLayout(*body->ControlAt(i), 0);
        // A control that cannot be allocated is left out; the rest of the frames are still built.
        if (!item) continue;
        item->text.Empty();
        layout->AddChild(item);
    }
    return layout;
}

void RunEngine::PrintBodyComplement(double height) {
    if (buildingPageHeader || job->inPageHeader) return RaiseError(kComplementInPageHeader);
    if (!report->FindBlockOfKind(kBodyComplementBlock)) return RaiseError(kNoComplementBlock);
    // -1 is the one negative height allowed and stands for the space left. With 80 left, -1 gives
    // 80.
    if ((height < 0 && height != kFillThePage) || height > job->spaceLeft + kSpaceTolerance)
        return RaiseError(kComplementTooHigh);
    const double h = height == kFillThePage ? job->spaceLeft : height;
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = h > 0 ? BuildBodyComplement(h, &block) : nullptr;
    if (layout) job->AddPlacedBlock(layout);
    RunAfterPrintEvent(block);
    // Filling the page also ends it and opens the next. A given height only reduces the space, and
    // so does a fill that built no layout, which leaves 0.
    if (height == kFillThePage && layout) {
        job->spaceLeft = job->PageSpace(nullptr);
        return EndReportPage(1, 0);
    }
    job->spaceLeft -= h;
}

// By default the complement goes right after the last body block: with header, body, body, group
// footer it is inserted at index 3. The end flag puts it behind all four instead. After an
// overflow the body is already on the page but not in the list, so index 0 places the complement
// directly below it.
void RunEngine::PrintBodyComplementAtPageEnd() {
    const uint32_t flags = report->wordH1;
    const int32_t count = job->placedBlocks.Count();
    const int32_t body = LastPlacedBodyIndex();
    int32_t index = count;
    if (flags & kComplementAtEnd) {
        if (!(flags & kComplementOnEveryPage) && body == -1 && !bodyOverflowed) return;
    } else if (body >= 0) {
        index = body + 1;
    } else if (bodyOverflowed) {
        index = 0;
    } else if (!(flags & kComplementOnEveryPage)) {
        return;
    }
    if (job->spaceLeft <= 0) return;
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = BuildBodyComplement(job->spaceLeft, &block);
    if (layout && count > index) job->InsertPlacedBlock(layout, index);
    else if (layout) job->AddPlacedBlock(layout);
    RunAfterPrintEvent(block);
    // Only a complement that was built uses up the page; otherwise the space left stays as it was.
    if (layout) job->spaceLeft = job->PageSpace(nullptr);
}

// Takes the first block whose name matches, with null read as empty. An unknown name, or a call
// while the page header is being built, stops the job and returns 0. The second parameter is not
// used.
uint32_t RunEngine::PrintBlockByName(const char16_t* name, uint32_t) {
    const char16_t* shown = name ? name : u"";
    if (buildingPageHeader) {
        RaiseError(kBlockInPageHeader, shown);
        job->StopOnError();
        return 0;
    }
    BlockObject* block = nullptr;
    for (int32_t i = 0; i < report->BlockCount() && !block; ++i) {
        const char16_t* blockName = report->BlockAt(i)->GetName();
        if (CXString(blockName ? blockName : u"").Equals(shown)) block = report->BlockAt(i);
    }
    if (!block) {
        RaiseError(kBlockNotFound, shown);
        job->StopOnError();
        return 0;
    }
    cabi::LayoutObject* layout = CreateLayoutOfBlock(block, -1);
    // The block's own kind is replaced so that, for example, a body block printed by name is not
    // taken for the last body when the complement is placed.
    if (layout) layout->SetTypeCode(kNamedBlock);
    FinishBlock(layout, block);
    return 1;
}

}  // namespace report
