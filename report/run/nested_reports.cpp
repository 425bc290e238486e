// Reports printed into the kind-25 controls of a block: each control names
// a report, which runs nested in the control's rectangle; the layouts it
// places are moved into the block at the control's place, and the block
// grows by what the lowest of them needs beyond its control. A report that
// is already running (the block's own, or one it is nested in) is not
// printed again.
#include <vector>

#include "abi/layout_object.h"
#include "report/component/report_proxy.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"

namespace report {
namespace {

// Control flows from ExpandNestedReports, which collects the report controls among a block's
// children and works through them in clusters. For each control an engine is found or opened, run
// with the job's page measures set to the control's size, and then taken off the stack. While it
// runs, its finished blocks gather in the job's pending list, from which TransplantLayout moves
// them into the outer block. Growth is applied once per cluster, after its reports have run. The
// job's page measures, pending list and nested flag are shared with the outer report, so they have
// to be restored before the next control.
constexpr uint16_t kNestedReportControl = 25;
constexpr uint32_t kReportInItself = 210058;
constexpr uint32_t kFooterGrownByReport = 210069;
constexpr uint32_t kHeaderGrownByReport = 210070;

struct GrownControl {
    cabi::LayoutObject* layout;
    double growth;
};

// The list entry gets its own reference, separate from the one the block holds on the same layout.
void AppendHeld(SortedElementList& list, cabi::LayoutObject* layout) {
    layout->AddRef();
    list.Append(layout);
}

}  // namespace

// Names are compared without case, and a missing name counts as empty. An engine that is on the
// stack but not running does not count, so its report can still be printed.
bool RunEngine::IsRunningReport(const CXString& name) {
    if (name.EqualsNoCaseText(report->GetName() ? report->GetName() : u"")) return true;
    RunEngine* engine = job->FindEngineByName(name.GetText(), nullptr);
    return engine && engine->running;
}

// The controls are collected before anything is printed, because TransplantLayout adds children to
// this same block. Only controls present at the start are expanded.
void RunEngine::ExpandNestedReports(cabi::LayoutObject* blockLayout) {
    SortedElementList* children = ChildrenOf(blockLayout);
    if (!children) return;
    std::vector<cabi::LayoutObject*> nested;
    SortedElementList all;
    for (int32_t i = 0; i < children->Count(); ++i) {
        cabi::LayoutObject* child = children->At(i);
        AppendHeld(all, child);
        if (child->GetTypeCode() == kNestedReportControl) nested.push_back(child);
    }
    const double startHeight = blockLayout->GetHeight();
    while (!nested.empty()) {
        // The first remaining control is in the cluster, joined by those CanGrowAlone accepts
        // against it; the others wait for a later pass. With A, B and C, where only B is accepted
        // beside A, the passes are {A, B} and then {C}. Each pass uses up at least one control, so
        // the loop ends.
        std::vector<cabi::LayoutObject*> cluster{nested[0]}, rest;
        for (size_t i = 1; i < nested.size(); ++i)
            (CanGrowAlone(nested[i], nested[0], all) ? cluster : rest).push_back(nested[i]);
        nested.swap(rest);
        std::vector<GrownControl> grown;
        GrownControl pivot{nullptr, 0.0};
        double lowest = 0.0;
        SortedElementList layouts;
        for (cabi::LayoutObject* control : cluster) {
            CXString* text = control->GetControlText();
            if (!text || text->IsEmpty()) continue;
            // A copy is needed: the control's text is emptied below, while the name is still used
            // to find the report.
            const CXString name = *text;
            if (IsRunningReport(name)) {
                RaiseError(kReportInItself, name.GetText());
                job->endRequested = 1;
                return;
            }
            *text = u"";
            RunEngine* engine = FindOrOpenNestedReport(name.GetText());
            if (!engine) continue;
            double growth = 0.0;
            PrintNestedReportIntoControl(blockLayout, control, engine, &growth, layouts);
            // The engine is retired, not deleted, and the pending list is already empty by now.
            // ReleasePendingBlocks still matters, because it clears the nested header and footer
            // marks for the next control.
            job->RemoveEngine(engine);
            job->ReleasePendingBlocks();
            grown.push_back({control, growth});
            // The pivot is the control whose report reaches lowest, not the one that grows most.
            // Bottom 50 with growth 10 reaches 60, bottom 40 with growth 30 reaches 70, so the
            // second is the pivot.
            const double reach = RectOf(control).bottom + growth;
            if (reach > lowest) lowest = reach, pivot = grown.back();
        }
        // The pivot alone grows through GrowWithList, which gets the block and its layouts; the
        // other members only have their own bottoms moved. If the pivot did not grow, this step is
        // skipped for the whole cluster.
        if (pivot.growth > 0) {
            for (const GrownControl& member : grown)
                if (member.layout != pivot.layout) GrowBottom(member.layout, member.growth);
            if (auto* item = dynamic_cast<ItemLayout*>(pivot.layout)) item->GrowWithList(pivot.growth, blockLayout, all);
        }
        // The moved layouts join the list only after the cluster has grown, so its own growth does
        // not see them but a later cluster's does.
        for (int32_t i = 0; i < layouts.Count(); ++i) AppendHeld(all, layouts.At(i));
    }
    const uint16_t kind = blockLayout->GetTypeCode();
    // A header may grow as long as it fits the space left on the page, whereas a footer may not
    // grow at all. Either error asks the job to end.
    if (kind == kPageHeaderBlock && blockLayout->GetHeight() > job->spaceLeft) {
        RaiseError(kHeaderGrownByReport);
        job->endRequested = 1;
    }
    if (kind == kPageFooterBlock && blockLayout->GetHeight() > startHeight) {
        RaiseError(kFooterGrownByReport);
        job->endRequested = 1;
    }
}

// After opening, the engine is looked up by the opened report's own name, which may differ from
// the name in the control. Null means the report could not be opened or has no engine, and the
// caller then leaves the control out of the growth.
RunEngine* RunEngine::FindOrOpenNestedReport(const char16_t* name) {
    if (RunEngine* engine = job->FindEngineByName(name, nullptr)) return engine;
    ReportObject* opened = nullptr;
    if (!service || !service->OpenReportForPrintingDefault(name, &opened) || !opened) return nullptr;
    return job->FindEngineByName(opened->GetName(), nullptr);
}

void RunEngine::PrintNestedReportIntoControl(cabi::LayoutObject* blockLayout, cabi::LayoutObject* control,
                                             RunEngine* engine, double* outGrowth, SortedElementList& layouts) {
    const double width = control->GetWidth(), height = control->GetHeight();
    ReportObject* inner = engine->GetReport();
    inner->SetUsableSize(width, height);
    job->RegisterControlFonts(inner);
    // The three measures belong to the outer page and are put back at the end. During the run the
    // control's height is the whole page.
    const double savedWidth = job->pageWidth, savedHeight = job->pageHeight, savedSpace = job->spaceLeft;
    job->pageWidth = width;
    job->pageHeight = height;
    job->spaceLeft = height;
    // This has to be set before Run: it makes AddPlacedBlock fill the pending list and makes
    // EndReportPage return at once.
    job->nestedInControl = 1;
    engine->Run(1);
    engine->CloseSource();

    const double x = control->GetLeft();
    double y = control->GetTop();
    int32_t z = control->GetAltitude();
    double total = 0.0;
    // Blocks are stacked downwards from the control's top. In a control 40 high, two blocks of 25
    // start at offsets 0 and 25 and total 50, so the growth is 10. Each block starts at the
    // highest altitude reached so far.
    while (job->pendingBlocks.Count()) {
        cabi::LayoutObject* placed = LayoutAt(job->pendingBlocks, 0);
        const double placedHeight = placed->GetHeight();
        total += placedHeight;
        const int32_t highest = TransplantLayout(blockLayout, placed, x, y, z, layouts);
        if (highest > z) z = highest;
        y += placedHeight;
        job->pendingBlocks.RemoveAt(0);
        // This drops the pending list's reference. The block's children survive because
        // TransplantLayout took references for them.
        placed->Release();
    }
    *outGrowth = total > height ? total - height : 0.0;
    // The control ends up above everything placed in it.
    control->SetAltitude(z + 1);
    job->pageWidth = savedWidth;
    job->pageHeight = savedHeight;
    job->spaceLeft = savedSpace;
    job->nestedInControl = 0;
}

// The nested block becomes a plain item with its rectangle and attributes, and its children become
// direct children of the outer block. Returns the highest altitude used, or the base unchanged
// when the outer layout is not a BlockLayout or memory runs out; nothing is moved then.
int32_t RunEngine::TransplantLayout(cabi::LayoutObject* blockLayout, cabi::LayoutObject* nested, double x, double y,
                                    int32_t zBase, SortedElementList& list) {
    auto* block = dynamic_cast<BlockLayout*>(blockLayout);
    auto* copy = new (std::nothrow) ItemLayout(BlockNameOf(nested));
    if (!block || !copy) {
        delete copy;
        return zBase;
    }
    copy->FillFromLayout(nested);
    copy->SetAltitude(zBase);
    const cabi::LayoutRect moved{y, y + nested->GetHeight(), x, x + nested->GetWidth()};
    copy->SetRect(&moved);
    AppendHeld(list, copy);
    block->AddChild(copy);
    int32_t highest = zBase;
    SortedElementList* children = ChildrenOf(nested);
    for (int32_t i = 0; children && i < children->Count(); ++i) {
        cabi::LayoutObject* child = children->At(i);
        const cabi::LayoutRect rect = RectOf(child);
        // Child positions are relative to their block. A child at left 5, top 3 in a block placed
        // at x 20, y 100 goes to 25, 103.
        const cabi::LayoutRect shifted{rect.top + y, rect.bottom + y, rect.left + x, rect.right + x};
        child->SetRect(&shifted);
        const int32_t z = child->GetAltitude() + zBase;
        child->SetAltitude(z);
        if (z > highest) highest = z;
        // The outer block needs its own reference, since the nested block still holds one and is
        // released by the caller.
        child->AddRef();
        block->AddChild(child);
        AppendHeld(list, child);
    }
    return highest;
}

}  // namespace report
