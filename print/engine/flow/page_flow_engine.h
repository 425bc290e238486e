// PageFlowEngine: lays a report's layouts out over pages for the print job.
// It keeps the space left on the page, reserves the footer's height, asks
// the report engine for the page header and footer through its callbacks,
// moves a layout that does not fit to the next page and records every
// placed layout as a flow-element command holding the layout, which the
// print thread hands to the destination. It runs on the report thread; the
// commands' cells are filled under the job lock.
#pragma once
#include <cstdint>
#include <vector>

class CXString;

namespace cabi {
class LayoutObject;
struct LayoutRect;
class PrintJobInterface;
class OutputDestination;
}  // namespace cabi

namespace print {

class PrintController;

using PageHeaderCallback = void (*)(void* context, cabi::LayoutObject** outHeader);
using PageFooterCallback = void (*)(void* context, double spaceAfter, cabi::LayoutObject** outFooter,
                                    cabi::LayoutObject** outBefore1, cabi::LayoutObject** outBefore2,
                                    uint32_t* outPlaceInFlow);

// Block kinds the flow treats apart.
enum FlowBlockKind : uint16_t {
    kFlowStartBlock = 1,
    kFlowBodyComplement = 8,
    kFlowEndBlock = 12,
};

// Report flags: start block above the page header, end block at the page
// bottom, end block right after the body.
enum FlowReportFlag : uint32_t {
    kFlowStartAboveHeader = 1,
    kFlowEndAtBottom = 2,
    kFlowEndAfterBody = 4,
};

struct PageFlowSetup {
    cabi::OutputDestination* destination;
    cabi::OutputDestination* measuringDestination;
    void* callbackContext;
    double footerHeight;
    PageHeaderCallback headerCallback;
    PageFooterCallback footerCallback;
    uint32_t reportFlags;
    uint32_t deferReplay;
    int32_t firstPage;
    int32_t lastPage;
};

class PageFlowEngine {
public:
    explicit PageFlowEngine(PrintController& job) : job_(job) {}

    void Start(const PageFlowSetup& start);
    void Reset();
    void SetFooterHeight(double height) { footerHeight_ = height; }
    void SetDestinations(cabi::OutputDestination* destination, cabi::OutputDestination* measuring) {
        destination_ = destination, measuring_ = measuring;
    }
    // 0 when a layout is left unplaced or a command cannot be made.
    uint32_t PlaceItem(cabi::LayoutObject* layout, uint32_t advance, double extra, uint32_t* outNewPage);
    uint32_t Fits(cabi::LayoutObject* layout);
    uint32_t EndFlowPage();
    uint32_t EndFlow(uint32_t* outFlag, int32_t* outIndex);
    double SpaceLeft() const { return spaceLeft_; }
    int32_t PagesEnded() const { return pagesEnded_; }

private:
    bool DirectMode();
    int32_t DestinationKind();
    double GetPageSpace();
    void AdvancePage();
    bool IsPageInRange() const;
    bool BreakWanted() const;
    uint32_t EmitPageBreak();
    uint32_t OpenPage(cabi::LayoutObject* layout);
    uint32_t PlacePageStartBlocks(cabi::LayoutObject* layout);
    uint32_t PlaceStartBlock(cabi::LayoutObject* layout, double body, double* top);
    uint32_t PlaceInFlow(cabi::LayoutObject* layout, uint32_t advance, double extra);
    uint32_t EmitWithChildren(cabi::LayoutObject* layout, double left, double top, double right, double bottom);
    uint32_t EmitFlowElement(cabi::LayoutObject* layout, double left, double top, double right, double bottom,
                             uint32_t keepChildren);
    uint32_t EmitBackground(double left, double top, double right, double bottom, uint32_t colour);
    uint32_t EmitAt(cabi::LayoutObject* layout, double top);
    uint32_t FinishPage(cabi::LayoutObject* layout, double extra);
    uint32_t PlaceEndBlock(cabi::LayoutObject* layout);
    double CurrentY() const { return pageSpace_ - footerHeight_ - spaceLeft_; }

    // Breaking a layout that is not breakable over pages (layout_breaking.cpp).
    struct BreakBand {
        double start;
        double end;
    };
    // A continuation that must be cut again is handed back to the loop of
    // the break placing it instead of being broken by a nested call.
    uint32_t Break(cabi::LayoutObject* layout, uint32_t wasNewPage);
    uint32_t BreakItem(cabi::LayoutObject* layout, uint32_t wasNewPage);
    void CollectBreakBands(cabi::LayoutObject* layout, std::vector<BreakBand>& bands);
    int32_t ChooseBreakBand(const std::vector<BreakBand>& bands) const;
    double CutOf(const BreakBand& band) const;
    cabi::LayoutObject* SplitLayout(cabi::LayoutObject* layout, const BreakBand& band);
    double SplitChildren(cabi::LayoutObject* layout, const BreakBand& band, const cabi::LayoutRect& page,
                         std::vector<cabi::LayoutObject*>& outChildren);
    cabi::LayoutObject* SplitTextControl(cabi::LayoutObject* child, const BreakBand& band,
                                         const cabi::LayoutRect& page, double* outUsed);
    // The report component's print-job interface, which makes the
    // continuations; null when the VM has none.
    cabi::PrintJobInterface* ContinuationFactory();
    cabi::LayoutObject* NewContinuation(cabi::LayoutObject* from);

    PrintController& job_;
    double headerHeight_ = 0.0;
    double footerHeight_ = 0.0;
    int32_t pagesEnded_ = 0;
    PageHeaderCallback headerCallback_ = nullptr;
    PageFooterCallback footerCallback_ = nullptr;
    cabi::OutputDestination* measuring_ = nullptr;
    cabi::OutputDestination* destination_ = nullptr;
    uint32_t pageNotStarted_ = 1;
    double spaceLeft_ = 0.0;
    bool started_ = false;
    void* callbackContext_ = nullptr;
    uint32_t reportFlags_ = 0;
    std::vector<int32_t> pageTotalCommands_;
    uint32_t deferReplay_ = 0;
    uint32_t endBlockPlaced_ = 0;
    int32_t firstPage_ = 0;
    int32_t lastPage_ = 0;
    uint32_t skipNextBreak_ = 0;
    double pageSpace_ = 0.0;
    cabi::LayoutObject* placing_ = nullptr;  // the continuation a break is placing
    cabi::LayoutObject* breakAgain_ = nullptr;
    uint32_t breakAgainNewPage_ = 0;
};

// A name whose extension is ".pdf", in any case.
bool HasPdfImage(const CXString& fileName);

// The page-total text: the first "..." becomes the page count; the rest of
// the text is kept.
void FillPageTotal(CXString& text, int32_t pageCount);

}  // namespace print
