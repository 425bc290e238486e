// The page header and footer of each page: prepared by the engines at the
// start and end of a report, or built when the device's page flow asks for
// them through its two callbacks.
#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"

namespace report {
namespace {

constexpr uint32_t kNotOnFirstPage = 2, kFirstPageOnly = 4, kHidden = 0;

}  // namespace

// Headers and footers come from the outermost report when outerHeaders is set, else from the
// engine whose footer is being printed, else from the engine now running.
RunEngine* PrintJob::PageBlockEngine() {
    if (outerHeaders && engines.Count()) return *static_cast<RunEngine**>(engines.At(0));
    if (printingFromFooter && footerEngine) return footerEngine;
    return CurrentEngine();
}

cabi::LayoutObject* PrintJob::BuildPageBlock(uint32_t kind, BlockObject** block) {
    *block = nullptr;
    // The visibility rules below apply on page 1 only. The block stays set even when its layout is
    // withheld, so callers still pass it to AfterPlacedBlock.
    RunEngine* engine = PageBlockEngine();
    if (!engine) return nullptr;
    cabi::LayoutObject* layout = engine->CreatePageBlock(kind, block);
    if (pageNumber != 1 || !*block) return layout;
    if ((*block)->visible == kNotOnFirstPage && layout) {
        layout->Release();
        return nullptr;
    }
    // The layout for page 1 is already built, so hiding the block now affects later pages only.
    if ((*block)->visible == kFirstPageOnly) (*block)->visible = kHidden;
    return layout;
}

void PrintJob::PreparePageHeader() {
    // A pending header means a new page: the full space is restored before the header's height is
    // taken off.
    if (headerPending) {
        headerPending = 0;
        spaceLeft = PageSpace(nullptr);
        if (device) device->SetReportVerticalPosition(0);
    }
    RunEngine* current = CurrentEngine();
    if (!current) return;
    BlockObject* block = nullptr;
    // A report nested in a control gets its header once, as a pending block rather than as the
    // page's header. If the layout cannot be queued, it is released here.
    if (nestedInControl && !nestedHeaderDone) {
        cabi::LayoutObject* layout = current->CreatePageBlock(kPageHeaderBlock, &block);
        if (layout && pendingBlocks.Append(&layout) < 0) layout->Release();
        nestedHeaderDone = 1;
        current->AfterPlacedBlock(block);
        return;
    }
    if (pageHeaderReady) return;
    cabi::LayoutObject* layout = BuildPageBlock(kPageHeaderBlock, &block);
    if (layout) spaceLeft -= layout->GetHeight();
    // pageHeaderReady was 0 a few lines up, so it can be set here only if building the block
    // prepared another header meanwhile. This layout is then placed directly and the waiting one
    // is kept.
    if (layout && pageHeaderReady) {
        PageBlockEngine()->PlaceLayout(layout, block, 1);
        layout->Release();
    } else {
        pageHeaderLayout = layout;
    }
    // The position is the space already used: a page space of 250 with 230 left gives 20.
    if (device) device->SetReportVerticalPosition(PageSpace(nullptr) - spaceLeft);
    pageHeaderReady = 1;
    if (RunEngine* engine = PageBlockEngine()) engine->AfterPlacedBlock(block);
}

void PrintJob::PreparePageFooter() {
    RunEngine* current = CurrentEngine();
    if (!current) return;
    BlockObject* block = nullptr;
    if (nestedInControl && !nestedFooterDone) {
        cabi::LayoutObject* layout = current->CreatePageBlock(kPageFooterBlock, &block);
        if (layout && pendingBlocks.Append(&layout) < 0) layout->Release();
        nestedFooterDone = 1;
        inPageFooter = 1;
        current->AfterPlacedBlock(block);
        inPageFooter = 0;
        return;
    }
    // inPageFooter is set while AfterPlacedBlock runs for a footer, which keeps that call from
    // preparing a second footer.
    if (pageFooterReady || inPageFooter) return;
    if (device) device->SetReportVerticalPosition(PageSpace(nullptr));
    pageFooterLayout = BuildPageBlock(kPageFooterBlock, &block);
    pageFooterReady = 1;
    const int32_t page = NextPageNumber();
    inPageFooter = 1;
    if (RunEngine* engine = PageBlockEngine()) engine->AfterPlacedBlock(block);
    inPageFooter = 0;
    // The position goes back to the body only if AfterPlacedBlock did not turn a further page,
    // which would have changed pageNumber.
    if (pageNumber == page && device) device->SetReportVerticalPosition(PageSpace(nullptr) - spaceLeft);
}

cabi::LayoutObject* PrintJob::TakePageHeader() {
    // A prepared header is handed over once; clearing the pointer and the flag makes the next call
    // build a new one.
    if (pageHeaderReady) {
        cabi::LayoutObject* header = pageHeaderLayout;
        pageHeaderLayout = nullptr;
        pageHeaderReady = 0;
        return header;
    }
    BlockObject* block = nullptr;
    inPageHeader = 1;
    cabi::LayoutObject* header = BuildPageBlock(kPageHeaderBlock, &block);
    inPageHeader = 0;
    spaceLeft = PageSpace(nullptr) - (header ? header->GetHeight() : 0);
    if (RunEngine* engine = PageBlockEngine()) engine->AfterPlacedBlock(block);
    return header;
}

uint32_t PrintJob::TakePageFooter(uint32_t, uint32_t, cabi::LayoutObject** footer, uint32_t* before1,
                                  uint32_t* before2, uint32_t* footerSticks) {
    *footer = nullptr;
    *before1 = *before2 = *footerSticks = 0;
    // No footer is handed out while one is being processed or after the last one, but the page
    // number still advances unless this is the last page.
    if (!pageFooterReady && (inPageFooter || afterLastFooter)) {
        if (!lastPage) NextPageNumber();
        return 0;
    }
    if (pageFooterReady) {
        *footer = pageFooterLayout;
        pageFooterLayout = nullptr;
        // The page number is not advanced here, since PreparePageFooter did so when it built this
        // layout.
        pageFooterReady = 0;
    } else {
        BlockObject* block = nullptr;
        *footer = BuildPageBlock(kPageFooterBlock, &block);
        NextPageNumber();
        inPageFooter = 1;
        if (RunEngine* engine = PageBlockEngine()) engine->AfterPlacedBlock(block);
        inPageFooter = 0;
    }
    ReportObject* report = PageBlockEngine() ? PageBlockEngine()->GetReport() : nullptr;
    if (!report) return 1;
    *footerSticks = report->pageEndStick;
    // The footer height is measured again after the footer was built, because BuildPageBlock may
    // have just hidden its block.
    if (!report->reserveHiddenFooter && device) device->SetPageFlowTop(PageFooterHeight(report));
    return 1;
}

}  // namespace report
