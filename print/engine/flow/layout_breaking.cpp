// Breaking a layout that does not fit and is not breakable: the cut goes
// through a horizontal band free of breakable children, the part above it
// is recorded on the page, the text controls straddling the cut are split
// by measuring how much of their text fits, and a continuation holding the
// rest goes on the next page, where it may be cut again. The continuations
// are made by the report component's print-job interface and placed by one
// loop, whatever the number of pages.
#include <algorithm>
#include <cmath>
#include <vector>

#include "abi/layout_object.h"
#include "abi/output_destination.h"
#include "abi/report_builder.h"
#include "frame/containers/xarray.h"
#include "frame/files/file_system.h"
#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "print/engine/flow/page_flow_engine.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"

namespace print {

namespace {

constexpr double kEqualMm = 0.1;
// A measured text this close to the space left fills it.
constexpr double kFillsSpaceMm = 0.0001;
constexpr uint16_t kBodyBlock = 4;
constexpr uint16_t kOrdinaryBlock = 0;
// Frame lines: value 1 the top line, 2 the bottom one.
constexpr uint16_t kTopFrame = 1;
constexpr uint16_t kBottomFrame = 2;

bool AtMost(double a, double b) { return a < b || std::fabs(a - b) < kEqualMm; }

// The children of a layout in their array's order.
std::vector<cabi::LayoutObject*> ChildrenOf(cabi::LayoutObject* layout) {
    std::vector<cabi::LayoutObject*> children;
    if (CXArray* items = layout->GetItems())
        for (int32_t i = 0; i < items->Count(); ++i)
            children.push_back(*static_cast<cabi::LayoutObject**>(items->At(i)));
    return children;
}

double BottomOf(cabi::LayoutObject* layout) { return layout->GetTop() + layout->GetHeight(); }

void SetTopAndHeight(cabi::LayoutObject* layout, double top, double height) {
    cabi::LayoutRect rect{top, top + height, layout->GetLeft(), layout->GetLeft() + layout->GetWidth()};
    layout->SetRect(&rect);
}

// A child's rectangle on the page, its parent at `page`.
cabi::LayoutRect OnPage(cabi::LayoutObject* child, const cabi::LayoutRect& page) {
    const double left = page.left + child->GetLeft();
    const double top = page.top + child->GetTop();
    return {top, top + child->GetHeight(), left, left + child->GetWidth()};
}

// The text held in the value stream rather than in the control text.
bool HoldsStreamText(cabi::LayoutObject* layout) {
    if (!layout->IsControlLayout()) return false;
    if (layout->GetStreamWord()) return true;
    CXMemoryStream* stream = layout->CreateStream();
    return stream && stream->GetLength() != 0;
}

// Texts measured on the measuring destination in one font and width.
struct TextMeasure {
    cabi::OutputDestination* destination;  // none: nothing is measured
    int32_t font;
    int32_t wrap;
    double width;

    // Unlimited: up to the destination's own limit of a few pages.
    double Height(const CXString& text) const {
        if (!destination || text.IsEmpty()) return 0.0;
        return destination->MeasureTextBlock(font, &text, wrap, width, 0.0, 0, nullptr);
    }
    // The characters whose lines all fit in `height`. The destination also
    // counts a last line only partly inside; the longest part that measures
    // within the height is kept instead.
    int32_t Fitting(const CXString& text, double height) const {
        int32_t counted = 0;
        if (destination && height > 0.0 && !text.IsEmpty())
            destination->MeasureTextBlock(font, &text, wrap, width, height, 0, &counted);
        int32_t fits = 0;
        int32_t over = std::clamp(counted, 0, text.GetLength());
        if (Height(text.Left(over)) <= height) return over;
        while (over - fits > 1) {
            const int32_t middle = fits + (over - fits) / 2;
            (Height(text.Left(middle)) <= height ? fits : over) = middle;
        }
        return fits;
    }
};

class ReleaseGuard {
public:
    explicit ReleaseGuard(std::vector<cabi::LayoutObject*>& layouts) : layouts_(layouts) {}
    ~ReleaseGuard() {
        for (cabi::LayoutObject* layout : layouts_) layout->Release();
    }
    ReleaseGuard(const ReleaseGuard&) = delete;
    ReleaseGuard& operator=(const ReleaseGuard&) = delete;

private:
    std::vector<cabi::LayoutObject*>& layouts_;
};

}  // namespace

bool HasPdfImage(const CXString& fileName) {
    if (fileName.IsEmpty()) return false;
    CXString extension;
    frame::SplitPath(fileName.GetText(), nullptr, nullptr, nullptr, &extension);
    return extension.EqualsNoCaseText(u".pdf");
}

uint32_t PageFlowEngine::Break(cabi::LayoutObject* layout, uint32_t wasNewPage) {
    if (!layout || layout != placing_) return BreakItem(layout, wasNewPage);
    breakAgain_ = layout;
    breakAgainNewPage_ = wasNewPage;
    return 1;
}

// Each pass cuts `current` on this page and places the continuation on the
// next; a continuation that must be cut again comes back through Break.
uint32_t PageFlowEngine::BreakItem(cabi::LayoutObject* layout, uint32_t wasNewPage) {
    cabi::LayoutObject* const outerPlacing = placing_;
    cabi::LayoutObject* current = layout;
    uint32_t result = 0;
    for (;;) {
        std::vector<BreakBand> bands;
        CollectBreakBands(current, bands);
        const int32_t chosen = ChooseBreakBand(bands);
        const double before = current->GetHeight();
        // Without the report component's layouts nothing is cut.
        if (chosen >= 0 && !ContinuationFactory()) break;
        cabi::LayoutObject* next = chosen < 0 ? current : SplitLayout(current, bands[size_t(chosen)]);
        if (!next) break;
        if (current != layout && next != current) current->Release();
        current = next;
        const uint16_t kind = current->GetTypeCode();
        if (kind == kFlowStartBlock || kind == kFlowEndBlock) current->SetTypeCode(kOrdinaryBlock);
        if (!FinishPage(nullptr, 0.0)) break;
        const double body = pageSpace_ - headerHeight_ - footerHeight_;
        AdvancePage();
        // Given up: no band at all, none on a page opened for it, or a cut
        // on such a page that left the continuation as high as before.
        const double height = current->GetHeight();
        const bool freshPage = wasNewPage != 0;
        if (height > body && (bands.empty() || (freshPage && chosen < 0))) break;
        if (freshPage && chosen >= 0 && height > before - kEqualMm) break;
        placing_ = current;
        breakAgain_ = nullptr;
        uint32_t newPage = 0;
        result = PlaceItem(current, 1, 0.0, &newPage);
        placing_ = outerPlacing;
        if (!result || breakAgain_ != current) break;
        wasNewPage = breakAgainNewPage_;
        result = 0;
    }
    if (current != layout) current->Release();
    breakAgain_ = nullptr;
    return result;
}

// Bands between the rows of breakable children, in page order, and below
// the last one; the others may straddle a band and are split.
void PageFlowEngine::CollectBreakBands(cabi::LayoutObject* layout, std::vector<BreakBand>& bands) {
    layout->SortItems(1);
    double end = 0.0;
    bool first = true;
    for (cabi::LayoutObject* child : ChildrenOf(layout)) {
        const bool wasFirst = first;
        first = false;
        if (!child->GetLayoutWordA()) continue;
        const double gap = child->GetTop() - end;
        if (gap > 0.0 || (gap == 0.0 && !wasFirst)) bands.push_back({end, child->GetTop()});
        end = std::fmax(end, BottomOf(child));
    }
    if (layout->GetHeight() - end >= 0.0) bands.push_back({end, layout->GetHeight()});
}

// A band's end, never below the page.
double PageFlowEngine::CutOf(const BreakBand& band) const { return std::fmin(band.end, spaceLeft_); }

int32_t PageFlowEngine::ChooseBreakBand(const std::vector<BreakBand>& bands) const {
    for (size_t i = 0; i < bands.size(); ++i) {
        if (AtMost(bands[i].start, spaceLeft_) && AtMost(spaceLeft_, bands[i].end)) return int32_t(i);
        if (spaceLeft_ < bands[i].start) return int32_t(i) - 1;
    }
    return std::max(int32_t(bands.size()) - 2, -1);
}

cabi::PrintJobInterface* PageFlowEngine::ContinuationFactory() {
    return static_cast<cabi::PrintJobInterface*>(GetReportJobInterface(&job_.errorInfo_));
}

cabi::LayoutObject* PageFlowEngine::NewContinuation(cabi::LayoutObject* from) {
    cabi::PrintJobInterface* factory = ContinuationFactory();
    if (!factory) return nullptr;
    cabi::LayoutObject* made = from->IsControlLayout() ? factory->NewControlLayout() : factory->NewStandaloneLayout();
    if (!made) return nullptr;
    made->CreateContentPart();
    made->Assign(from);
    return made;
}

cabi::LayoutObject* PageFlowEngine::SplitLayout(cabi::LayoutObject* layout, const BreakBand& band) {
    double cut = CutOf(band);
    CXString image;
    layout->CopyImageName(&image);
    if (layout->GetTypeCode() == kBodyBlock && HasPdfImage(image)) cut = band.end;
    const uint16_t flags = layout->GetFlags();
    layout->SetFlags(uint16_t(flags & ~kBottomFrame));
    cabi::LayoutRect uncut{};
    layout->GetRect(&uncut);
    const uint32_t transparent = layout->GetTransparent();
    const double top = CurrentY();
    const cabi::LayoutRect page{top, top + cut, uncut.left, uncut.right};
    if (!EmitFlowElement(layout, page.left, page.top, page.right, page.bottom, 1)) return nullptr;
    std::vector<cabi::LayoutObject*> children;
    ReleaseGuard releaseChildren(children);
    const double used = SplitChildren(layout, band, page, children);
    if (used < 0.0) return nullptr;
    spaceLeft_ -= cut;
    cabi::LayoutObject* continuation = NewContinuation(layout);
    layout->ReleaseContentPart();
    if (!continuation) return nullptr;
    continuation->SetTransparent(transparent);
    const cabi::LayoutRect rest{0.0, (uncut.bottom - uncut.top) - (cut - used), uncut.left, uncut.right};
    continuation->SetRect(&rest);
    if (CXArray* items = continuation->GetItems())
        for (cabi::LayoutObject* child : children) {
            child->AddRef();
            items->Append(&child);
        }
    continuation->SetFlags(uint16_t(flags & ~kTopFrame));
    return continuation;
}

// -1 when a copy cannot be made or a part cannot be recorded. Every split
// child comes before the first moved one (children in page order).
double PageFlowEngine::SplitChildren(cabi::LayoutObject* layout, const BreakBand& band, const cabi::LayoutRect& page,
                                     std::vector<cabi::LayoutObject*>& outChildren) {
    const double cut = CutOf(band);
    double used = 0.0;
    struct Split {
        cabi::LayoutObject* continuation;
        double used;
    };
    std::vector<Split> splits;
    bool moving = false;
    for (cabi::LayoutObject* child : ChildrenOf(layout)) {
        if (!moving && AtMost(BottomOf(child), cut)) {
            const cabi::LayoutRect at = OnPage(child, page);
            if (!EmitFlowElement(child, at.left, at.top, at.right, at.bottom, 0)) return -1.0;
            continue;
        }
        if (!moving && !child->GetLayoutWordA() && child->GetTop() < cut) {
            double childUsed = 0.0;
            cabi::LayoutObject* rest = SplitTextControl(child, band, page, &childUsed);
            if (!rest) return -1.0;
            outChildren.push_back(rest);
            splits.push_back({rest, childUsed});
            used = std::fmax(used, childUsed);
            continue;
        }
        moving = true;
        cabi::LayoutObject* moved = NewContinuation(child);
        if (!moved) return -1.0;
        outChildren.push_back(moved);
        // Below the split texts' continuations, which may need more than
        // they had above the cut.
        SetTopAndHeight(moved, child->GetTop() - cut + used, child->GetHeight());
    }
    for (const Split& split : splits)
        if (split.used < used)
            SetTopAndHeight(split.continuation, 0.0, split.continuation->GetHeight() + used - split.used);
    return used;
}

cabi::LayoutObject* PageFlowEngine::SplitTextControl(cabi::LayoutObject* child, const BreakBand& band,
                                                     const cabi::LayoutRect& page, double* outUsed) {
    const double height = child->GetHeight();
    const double cut = CutOf(band);
    const double avail = cut - child->GetTop();
    const double marginX = job_.GetFlowMargin(0);
    const double marginY = job_.GetFlowMargin(1);
    const double textHeight = std::fmax(avail - 2.0 * marginY, 0.0);
    const double textWidth = child->GetWidth() - 2.0 * marginX;
    const bool roomForText = textWidth > 2.0 * marginX;
    CXString text;
    if (const CXString* own = child->GetControlText(); own && roomForText) text = *own;
    const bool stream = roomForText && HoldsStreamText(child);
    // A control too narrow for any text keeps its text as it is.
    const bool plain = roomForText && !stream;
    const TextMeasure measure{measuring_, int32_t(child->GetLayoutWordC()), int32_t(child->GetMultiline()), textWidth};

    // The characters of a plain text that fit above the cut; a value stream
    // stays whole, as no destination measures one. A text that exactly
    // fills the space moves whole.
    int32_t fit = plain ? measure.Fitting(text, textHeight) : 0;
    if (fit && std::fabs(measure.Height(text.Left(fit)) - textHeight) < kFillsSpaceMm) fit = 0;
    const double partHeight = 2.0 * marginY + (stream ? 0.0 : textHeight);

    cabi::LayoutObject* continuation = NewContinuation(child);
    if (!continuation) return nullptr;
    // The part above the cut holds the lines measured, inside its margins.
    SetTopAndHeight(child, child->GetTop(), avail);
    if (plain) {
        const CXString kept = text.Left(fit);
        child->SetControlText(&kept);
    }
    const cabi::LayoutRect at = OnPage(child, page);
    if (!EmitFlowElement(child, at.left, at.top, at.right, at.bottom, 0)) {
        continuation->Release();
        return nullptr;
    }
    double restHeight = height - partHeight;
    *outUsed = avail - partHeight;
    if (stream) restHeight += 2.0 * marginY;
    if (plain) {
        const CXString rest = text.MidFrom(fit);
        continuation->SetControlText(&rest);
        const double measured = measure.Height(rest);
        if (!rest.IsEmpty() && measured + 2.0 * marginY > restHeight) {
            restHeight = measured + 2.0 * marginY;
            *outUsed = restHeight - (height - avail) + 2.0 * marginY;
        }
    }
    SetTopAndHeight(continuation, 0.0, restHeight);
    return continuation;
}

}  // namespace print
