// The table engines: the column header printed again above the first row
// of each page and carried to the next page with a row that does not fit
// below it; the complement variant's page ends.
#include "report/run/table_engine.h"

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

// Slack for comparing heights with the page space, so that a sum slightly off by rounding still
// counts as fitting.
constexpr double kTolerance = 0.1;
constexpr uint32_t kKeepHeaderWithRow = 1, kRepeatHeader = 2;  // the table option word's bits

// Compares names without regard to case. A layout whose child list is not a BlockAttributes, or a
// block without a name, matches nothing.
bool NamedAs(cabi::LayoutObject* layout, const BlockObject& block) {
    auto* attributes = dynamic_cast<BlockAttributes*>(ChildrenOf(layout));
    const char16_t* name = block.GetName();
    return attributes && name && attributes->name.EqualsNoCase(CXString(name));
}

// The merged layout's item carrying a block's own appearance.
void AddAppearance(BlockLayout& merged, cabi::LayoutObject* source, const cabi::LayoutRect& rect) {
    auto* item = new (std::nothrow) ItemLayout(BlockNameOf(source));
    if (!item) return;
    item->FillFromLayout(source);
    // One step above the source's own altitude, the same shift AddChildren gives the children, so
    // their order relative to this item stays as it was.
    item->SetAltitude(source->GetAltitude() + 1);
    item->SetRect(&rect);
    merged.AddChild(item);
}

void AddChildren(BlockLayout& merged, cabi::LayoutObject* source, double down) {
    SortedElementList* children = ChildrenOf(source);
    for (int32_t i = 0; children && i < children->Count(); ++i) {
        // The child itself is moved, not a copy of it. The added reference lets the merged layout
        // go on holding it after MergeWithColumnHeader releases the source.
        cabi::LayoutObject* child = children->At(i);
        cabi::LayoutRect rect = RectOf(child);
        rect.top += down;
        rect.bottom += down;
        child->SetRect(&rect);
        child->SetAltitude(child->GetAltitude() + 1);
        child->AddRef();
        merged.AddChild(child);
    }
}

BlockObject* FirstColumnHeader(ReportObject& report) {
    for (int32_t i = 0; i < report.BlockCount(); ++i) {
        BlockObject* block = report.BlockAt(i);
        // A page header marked as a column header is passed over here; PrintNestedPageHeader may
        // still adopt it later.
        if (block->typeCode != kPageHeaderBlock && IsColumnHeader(*block)) return block;
    }
    return nullptr;
}

}  // namespace

TableRunEngine::TableRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report,
                               cabi::PrintService* device, void* databaseContext, CXValue* parameters)
    : RunEngine(job, service, report, device, databaseContext, parameters), columnHeader(FirstColumnHeader(*report)) {}

uint32_t TableRunEngine::TableOptions() const { return TableOptionWord(*report); }

// A hidden column header takes no room, so it counts as 0.
double TableRunEngine::ColumnHeaderHeight() const {
    return columnHeader && columnHeader->visible ? columnHeader->Height() : 0;
}

uint32_t TableRunEngine::PrintColumnHeader() {
    if (!columnHeader || job->stopping) return 0;
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = CreateLayoutOfFound(columnHeader, &block, -1);
    FinishBlock(layout, block);
    return 1;
}

// Creates the layout as PrintColumnHeader does, but runs the follow-up steps itself instead of
// calling FinishBlock, since the caller is the one to place the result.
cabi::LayoutObject* TableRunEngine::BuildColumnHeaderLayout() {
    if (!columnHeader || job->stopping) return nullptr;
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = CreateLayoutOfFound(columnHeader, &block, -1);
    AfterPlacedBlock(block);
    FeedControlOperands(block, layout);
    return layout;
}

// The page header and the column header as one "fusion" layout: the page
// header's appearance and children, then the column header's, moved down
// by the page header's height, each one z-order higher.
cabi::LayoutObject* TableRunEngine::MergeWithColumnHeader(cabi::LayoutObject* pageHeader) {
    cabi::LayoutObject* header = BuildColumnHeaderLayout();
    // With one of the two headers missing, the other is handed back as it is and no merged layout
    // is made.
    if (!header) return pageHeader;
    if (!pageHeader) return header;
    auto* merged = new (std::nothrow) BlockLayout(u"fusion");
    if (!merged) {
        // The column header is given up here, so its reference must be released; the page header
        // goes back unmerged.
        header->Release();
        return pageHeader;
    }
    cabi::LayoutRect rect = RectOf(pageHeader);
    const double pageHeight = rect.bottom - rect.top, width = rect.right - rect.left;
    const double headerHeight = header->GetHeight();
    // With a page header 50 high and a column header 20 high, the merged layout is 70 high: the
    // column header's appearance fills 50 to 70 and its children move down by 50.
    rect.bottom += headerHeight;
    merged->SetRect(&rect);
    merged->SetTypeCode(pageHeader->GetTypeCode());
    AddAppearance(*merged, pageHeader, {0, pageHeight, 0, width});
    AddChildren(*merged, pageHeader, 0);
    AddAppearance(*merged, header, {pageHeight, pageHeight + headerHeight, 0, width});
    AddChildren(*merged, header, pageHeight);
    // Both references are given up only now, after the children have been handed over; the caller
    // owns just the merged layout.
    pageHeader->Release();
    header->Release();
    return merged;
}

// In the nested-header state the column header (or a page header marked
// as one) is printed in place of the page header.
uint32_t TableRunEngine::PrintNestedPageHeader(uint32_t newPage) {
    if (!job->outerHeaders) return RunEngine::PrintNestedPageHeader(newPage);
    if (!columnHeader) {
        BlockObject* pageHeader = report->FindBlockOfKind(kPageHeaderBlock);
        // The page header found here stays the column header from now on, so the other methods
        // that test columnHeader see it too.
        if (pageHeader && IsColumnHeader(*pageHeader)) columnHeader = pageHeader;
    }
    if (!columnHeader) return RunEngine::PrintNestedPageHeader(newPage);
    return PrintColumnHeader();
}

int32_t TableRunEngine::FindColumnHeaderOnPage() {
    if (!columnHeader) return -1;
    // Searches back from the last placed layout: meeting a body row first means the header already
    // has a row below it, and the search stops.
    for (int32_t i = job->placedBlocks.Count() - 1; i >= 0; --i) {
        cabi::LayoutObject* layout = LayoutAt(job->placedBlocks, i);
        if (layout->GetTypeCode() == kBodyBlock) return -1;
        if (NamedAs(layout, *columnHeader)) return i;
    }
    return -1;
}

bool TableRunEngine::PageHoldsTable() {
    for (int32_t i = 0; i < job->placedBlocks.Count(); ++i) {
        cabi::LayoutObject* layout = LayoutAt(job->placedBlocks, i);
        if (layout->GetTypeCode() == kBodyBlock || (columnHeader && NamedAs(layout, *columnHeader))) return true;
    }
    return false;
}

uint32_t TableRunEngine::PlaceLayout(cabi::LayoutObject* layout, BlockObject* block, uint32_t advance) {
    const bool row = layout && block && !job->stopping && layout->GetTypeCode() == kBodyBlock;
    // Only a body row of a table that repeats its header gets the treatment below; everything else
    // goes straight to the base class.
    if (!row || !columnHeader || !(TableOptions() & kRepeatHeader) || job->outerHeaders)
        return RunEngine::PlaceLayout(layout, block, advance);
    // Comes before the tests, so that they look at the page the row will land on.
    StartPendingPage();
    const double height = layout->GetHeight();
    if (!job->pageDescriptionDestination && !PageHoldsTable()) {
        PrintColumnHeader();
    } else if (!job->BlockFits(height) && layout->GetLayoutWordA()) {
        // Asks whether the row would fit an otherwise empty page under the header. With a page
        // space of 800 and a header of 20, rows up to 780.1 high are moved to the next page.
        if (height <= job->PageSpace(nullptr) - ColumnHeaderHeight() + kTolerance) {
            PageBreak();
            // The fit is tested once more after the break, and at most one further break follows.
            // As this is no loop, a row that still does not fit cannot go on breaking pages.
            if (!job->BlockFits(height)) PageBreak();
            if (!PageHoldsTable()) PrintColumnHeader();
        } else if (auto* blockLayout = dynamic_cast<BlockLayout*>(layout)) {
            // A row too tall even for a fresh page gains nothing from a break here, so it stays
            // where it is and its flag is cleared before the base class places it.
            blockLayout->ClearBreakable();
        } else {
            layout->SetLayoutWordA(0);
        }
    }
    return RunEngine::PlaceLayout(layout, block, advance);
}

// A column header with no row below it moves to the next page with the
// row that does not fit under it.
void TableRunEngine::BeforePlaceBody(cabi::LayoutObject* layout) {
    BlockObject* body = report->FindBlockOfKind(kBodyBlock);
    if (!layout || !columnHeader || !body || !(TableOptions() & kKeepHeaderWithRow)) return;
    if (columnHeader->typeCode == kStartBlock || !CanGrow(*body) || !layout->GetLayoutWordA()) return;
    const int32_t index = FindColumnHeaderOnPage();
    // Nothing has to move when the header is not on the page, already has a row below it, or the
    // row fits.
    if (index < 0 || job->BlockFits(layout->GetHeight())) return;
    CXArray& placed = job->placedBlocks;
    double carried = 0;
    // Sums everything from the header to the end of the page, since blocks placed after the header
    // move along with it.
    for (int32_t i = index; i < placed.Count(); ++i) carried += LayoutAt(placed, i)->GetHeight();
    // Header and row must fit one page together, or the move would be pointless. With 30 carried
    // and a page space of 800, a row of 770 moves with its header, while one of 780 makes 810 and
    // leaves the header where it is.
    if (carried + layout->GetHeight() > job->PageSpace(nullptr) + kTolerance) return;
    CXArray moved(sizeof(cabi::LayoutObject*), 4, 0);
    // Removing at the same index each time shifts the rest down, so the layouts are collected in
    // their printed order.
    while (placed.Count() > index) {
        moved.Append(placed.At(index));
        placed.RemoveAt(index);
    }
    // The room of the carried layouts is given back before the break, so the page that ends no
    // longer counts them. It is taken off again below, from the space of the new page.
    job->spaceLeft += carried;
    PageBreak();
    for (int32_t i = 0; i < moved.Count(); ++i) job->AddPlacedBlock(LayoutAt(moved, i));
    job->spaceLeft -= carried;
    // The device's position has to follow the layouts put back by hand: with a page space of 800
    // and 770 left, it is set to 30.
    device->SetReportVerticalPosition(job->PageSpace(nullptr) - job->spaceLeft);
}

}  // namespace report
