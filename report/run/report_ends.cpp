// The two ends of a report's run: the start block and the page header
// where the report's flag word puts them, the end block and the last page
// footer, and the pages still waiting when the run ends.
#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"

namespace report {
namespace {

// Bits of the report's flag word, tested one by one. EndOfReport looks at the footer bit before
// the bottom bit, so a word of 34 (32 + 2) takes the footer path.
constexpr uint32_t kStartBeforeHeader = 1, kEndAtBottom = 2, kEndInFooter = 32;

}  // namespace

// The order of start block and page header follows the outer report's flag word while the job uses
// outer headers, unless this run sits inside a control. PrintBody ignores the result, which is the
// block's own in one order and 1 in the other.
uint32_t RunEngine::StartOfReport(uint32_t nested) {
    ReportObject* outer = job->outerHeaders && !job->nestedInControl ? job->OuterReport() : report;
    uint32_t newPage = 0;
    if (job->headerPending) {
        job->headerPending = 0;
        StartPage();
        job->spaceLeft = job->PageSpace(nullptr);
        device->SetReportVerticalPosition(0);
        // Only a nested run passes this on: PrintNestedPageHeader then knows the page was just
        // started and still lacks its header.
        newPage = nested;
    }
    const bool ownHeader = !nested || job->nestedInControl;
    if (!(outer->wordH1 & kStartBeforeHeader)) {
        if (ownHeader) job->PreparePageHeader();
        else PrintNestedPageHeader(newPage);
        return PrintBlockOfKind(kStartBlock);
    }
    PrintBlockOfKind(kStartBlock);
    if (ownHeader) job->PreparePageHeader();
    else PrintNestedPageHeader(newPage);
    return 1;
}

uint32_t RunEngine::PrintNestedPageHeader(uint32_t newPage) {
    // Blocks are waiting, yet the space left equals that of a fresh page, so the run begins with a
    // page break instead of a header.
    if (!job->outerHeaders && job->placedBlocks.Count() && job->spaceLeft == job->PageSpace(nullptr))
        return PageBreak();
    // Printed from a page footer, the page's header is out already.
    const bool headerOut = job->printingFromFooter && !newPage;
    if (headerOut && job->outerHeaders) return 1;
    if (!headerOut && (job->outerHeaders || newPage || !job->pageHeaderReady)) {
        job->PreparePageHeader();
        return 1;
    }
    BlockObject* block = nullptr;
    // Reached when the report prints its own header block onto a page already in progress, for
    // example from a page footer without outer headers. The block may be set although no layout
    // came back, so its after-print steps depend on the block alone.
    if (cabi::LayoutObject* layout = CreateLayoutByKind(kPageHeaderBlock, &block, -1)) {
        PlaceLayout(layout, block, 1);
        layout->Release();
    }
    if (!block) return 1;
    AfterBlockPrinted(block);
    RunAfterPrintEvent(block);
    return 1;
}

uint32_t RunEngine::EndOfReport(uint32_t nested) {
    if (job->stopping) return 0;
    ReportObject* outer = job->outerHeaders && !job->nestedInControl ? job->OuterReport() : report;
    // A report nested in the page flow prints its own end block and leaves the last page footer to
    // the outer run.
    if (nested && !job->nestedInControl) {
        PrintBlockOfKind(kNestedEndBlock);
        return PrintBodyComplementAtEnd();
    }
    if (outer->wordH1 & kEndInFooter) {
        if (BlockObject* footer = outer->FindBlockOfKind(kPageFooterBlock)) {
            BlockObject* end = outer->FindBlockOfKind(kEndBlock);
            // The end block, or its own substitute when it has one, takes the footer's place while
            // the footer is prepared. The substitution is removed right after, so it lasts for
            // this one footer.
            footer->SetSubstitute(end && end->Substitute() ? end->Substitute() : end);
            job->PreparePageFooter();
            footer->SetSubstitute(nullptr);
        }
        return PrintBodyComplementAtEnd();
    }
    if (outer->wordH1 & kEndAtBottom) {
        // Set before the footer is prepared, so that whatever the footer prints can already tell
        // it is on the last page.
        job->lastPage = 1;
        job->PreparePageFooter();
        job->afterLastFooter = 1;
        PrintBlockOfKind(kEndBlock);
        return PrintBodyComplementAtEnd();
    }
    PrintBlockOfKind(kEndBlock);
    if (!nested || job->nestedInControl) {
        job->lastPage = 1;
        job->PreparePageFooter();
    }
    return PrintBodyComplementAtEnd();
}

// A page end that sends nothing ends the loop.
uint32_t RunEngine::FlushPendingPages() {
    // Pages of a report nested in the page flow stay in the job's list for the outer run to send.
    if (report->nestedRun && !job->nestedInControl) return 0;
    while (job->placedBlocks.Count() && !job->stopping) {
        const int32_t before = job->placedBlocks.Count();
        EndReportPage(0, 1);
        // With 5 blocks waiting, a page end that leaves 2 goes round again, and one that leaves 5
        // gives up with 0. Inside a control a single page end is made.
        if (job->nestedInControl || job->placedBlocks.Count() >= before) return 0;
    }
    return 1;
}

}  // namespace report
