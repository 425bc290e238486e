// Control growth: multi-line texts that need more height than their
// controls make the controls and their block grow, numbers wider than
// their controls show "+++++", and the future height of a control. Every
// text is measured on the device with the control's font, inside the
// report's text margins.
#include <vector>

#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/element_layouts.h"
#include "report/run/run_engine.h"
#include "report/run/value_formatting.h"

namespace report {
namespace {

constexpr uint16_t kDataControl = 15, kCalculatedControl = 16, kImageControl = 18, kRtfControl = 19,
                   kPresetControl = 20, kDrawingControl = 23, kPlainTextControl = 24;
constexpr uint16_t kSecondFooterKind = 10;  // with the page footer, never grows
constexpr uint32_t kFollowsGrowthMode = 2;  // a control that cannot grow still joins the growth, by 0
constexpr double kSameRowTolerance = 0.3;
const char16_t kOverflowText[] = u"+++++";

struct GrowingControl {
    cabi::LayoutObject* layout;
    double growth;
};

bool NeverGrows(uint16_t kind) { return kind == kImageControl || kind == kDrawingControl || kind == kPlainTextControl; }

// Only item layouts hold item attributes.
const ItemAttributes* AttributesOf(cabi::LayoutObject* layout) {
    auto* item = ExactCast<ItemLayout>(layout);
    return item ? ExactCast<ItemAttributes>(item->Content()) : nullptr;
}

}  // namespace

double RunEngine::TextNeed(int32_t font, const char16_t* text, double width, uint32_t multiline, bool richText) {
    const double inner = width - 2 * report->furtherLengthX;
    if (inner <= 0) return 0;
    const double height =
        richText ? device->GetZero(nullptr, inner, 1) : device->GetTextBoxHeight(font, text ? text : u"", inner, multiline);
    return 2 * report->furtherLengthY + height;
}

namespace {

// The growing list (controls that may grow, with their growth) and the
// fixed list (the others); 1 when a control must grow.
uint32_t CollectGrowingControls(RunEngine& engine, cabi::LayoutObject* block, std::vector<GrowingControl>& growing,
                                SortedElementList& fixed) {
    SortedElementList* children = ChildrenOf(block);
    if (children) growing.reserve(size_t(children->Count()));
    uint32_t mustGrow = 0;
    for (int32_t i = 0; children && i < children->Count(); ++i) {
        cabi::LayoutObject* child = children->At(i);
        const ItemAttributes* attributes = AttributesOf(child);
        const uint16_t kind = child->GetTypeCode();
        if (attributes && attributes->canGrow && !NeverGrows(kind)) {
            if (child->GetWidth() - 2 * engine.report->furtherLengthX <= 0) continue;
            const CXString* text = child->GetControlText();
            const double need = engine.TextNeed(int32_t(child->GetLayoutWordC()), text ? text->GetText() : u"",
                                                child->GetWidth(), child->GetMultiline(), kind == kRtfControl);
            const double growth = need > child->GetHeight() ? need - child->GetHeight() : 0;
            if (growth > 0) mustGrow = 1;
            growing.push_back({child, growth});
        } else if (child->GetModeWord() == kFollowsGrowthMode) {
            growing.push_back({child, 0});
        } else {
            child->AddRef();
            fixed.Append(child);
        }
    }
    return growing.empty() ? 0 : mustGrow;
}

// Takes out of the cluster the members whose top and bottom equal member
// i's within 0.3 mm, i included, with the row's greatest growth; 1 when the
// row holds more than member i.
uint32_t SameRow(size_t i, std::vector<GrowingControl>& cluster, std::vector<GrowingControl>& row, double& rowGrowth) {
    const cabi::LayoutRect first = RectOf(cluster[i].layout);
    row.clear();
    rowGrowth = 0;
    std::vector<GrowingControl> rest;
    for (size_t j = 0; j < cluster.size(); ++j) {
        const cabi::LayoutRect r = RectOf(cluster[j].layout);
        const bool same = j == i || (r.top - first.top <= kSameRowTolerance && first.top - r.top <= kSameRowTolerance &&
                                     r.bottom - first.bottom <= kSameRowTolerance &&
                                     first.bottom - r.bottom <= kSameRowTolerance);
        if (!same) {
            rest.push_back(cluster[j]);
            continue;
        }
        row.push_back(cluster[j]);
        if (cluster[j].growth > rowGrowth) rowGrowth = cluster[j].growth;
    }
    cluster.swap(rest);
    return row.size() > 1 ? 1 : 0;
}

void GrowControl(cabi::LayoutObject* control, double growth, cabi::LayoutObject* block) {
    if (auto* growing = dynamic_cast<cabi::GrowingLayout*>(control)) growing->Grow(growth, block);
}

// The members of a cluster grow together: each row by its greatest growth,
// the block by the growth of the member that reaches lowest.
void GrowCluster(std::vector<GrowingControl> cluster, cabi::LayoutObject* block) {
    if (cluster.size() == 1) {
        if (cluster[0].growth > 0) GrowControl(cluster[0].layout, cluster[0].growth, block);
        return;
    }
    GrowingControl pivot{nullptr, 0};
    double lowest = 0;
    for (const GrowingControl& member : cluster) {
        const double reach = RectOf(member.layout).bottom + member.growth;
        if (reach > lowest) lowest = reach, pivot = member;
    }
    std::vector<GrowingControl> row;
    double rowGrowth = 0;
    while (!cluster.empty()) {
        const double ownGrowth = cluster[0].growth;
        const uint32_t shared = SameRow(0, cluster, row, rowGrowth);
        for (const GrowingControl& member : row)
            if (member.layout != pivot.layout) GrowBottom(member.layout, shared ? rowGrowth : ownGrowth);
    }
    if (pivot.layout && pivot.growth > 0) GrowControl(pivot.layout, pivot.growth, block);
}

}  // namespace

void RunEngine::GrowBlock(cabi::LayoutObject* blockLayout) {
    const uint16_t kind = blockLayout->GetTypeCode();
    if (kind == kPageFooterBlock || kind == kSecondFooterKind) return;
    std::vector<GrowingControl> growing;
    SortedElementList fixed;
    if (!CollectGrowingControls(*this, blockLayout, growing, fixed)) return;
    while (!growing.empty()) {
        std::vector<GrowingControl> cluster{growing[0]}, rest;
        for (size_t i = 1; i < growing.size(); ++i)
            (CanGrowAlone(growing[i].layout, growing[0].layout, fixed) ? cluster : rest).push_back(growing[i]);
        growing.swap(rest);
        GrowCluster(cluster, blockLayout);
    }
}

void RunEngine::MarkNumberOverflow(cabi::LayoutObject* blockLayout) {
    SortedElementList* children = ChildrenOf(blockLayout);
    for (int32_t i = 0; children && i < children->Count(); ++i) {
        cabi::LayoutObject* child = children->At(i);
        const uint16_t kind = child->GetTypeCode();
        const ItemAttributes* attributes = AttributesOf(child);
        CXString* text = child->GetControlText();
        if ((kind != kDataControl && kind != kCalculatedControl) || child->GetLateValue() || !attributes ||
            attributes->valueType != kNumericMaskKind || !text)
            continue;
        const double width = device->GetTextWidthForFont(int32_t(child->GetLayoutWordC()), text->GetText());
        if (width > child->GetWidth() - 2 * report->furtherLengthX) *text = kOverflowText;
    }
}

double RunEngine::FutureHeight(void* element) {
    auto* control = static_cast<ControlObject*>(element);
    if (!control) return 0;
    const double height = control->Height();
    if (NeverGrows(control->typeCode)) return height;
    if (control->typeCode == kDataControl || control->typeCode == kCalculatedControl ||
        control->typeCode == kPresetControl)
        FormatControlValue(control);
    const double need = TextNeed(control->fontNumber, control->caption.GetText(), control->Width(), control->multiline,
                                 control->typeCode == kRtfControl);
    return need > height ? need : height;
}

}  // namespace report
