// Reports printed into kind-25 controls: the nested report runs in the
// control's rectangle (its page sized to it, the job's geometry given back),
// its blocks move into the outer block at the control's place with their
// z-orders, the block grows by what they need beyond the control, and the
// nested engine retires. A Python model predicts the rectangles and
// z-orders. Reports already running, and page blocks grown beyond what they
// may take, end the report with their errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/run/block_kinds.h"
#include "report/run/element_layouts.h"
#include "tests/report/run/engine_fixture.h"
#include "tests/support/python_judge.h"

namespace {

using report::BlockObject;
using report::ControlObject;
using report::ReportObject;

constexpr uint16_t kCaption = 14, kNested = 25;

class NestedReportsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        report->SetName(u"A");
        report->sourceKind = 0;
        job->pageWidth = 190;
    }
    void TearDown() override {
        EngineTest::TearDown();
        for (ReportObject* other : others) other->Release();
        others.clear();
    }
    ReportObject* Inner(const char16_t* name, double usableWidth) {
        auto* inner = new ReportObject();
        inner->descriptionVersion = report::kDescriptionVersion;
        inner->SetName(name);
        inner->sourceKind = 0;
        inner->pageWidth = usableWidth;
        inner->pageHeight = 280;
        others.push_back(inner);
        return inner;
    }
    static BlockObject* BlockOf(ReportObject* owner, uint16_t kind, double height) {
        auto* block = new BlockObject(owner);
        block->typeCode = kind;
        block->SetName(kind == report::kBodyBlock ? u"CORPS" : u"BLOC");
        block->rect = {0, height, 0, owner->pageWidth};
        owner->AppendBlock(block);
        return block;
    }
    static ControlObject* ControlOf(ReportObject* owner, BlockObject* block, uint16_t kind, cabi::LayoutRect rect,
                                    int32_t altitude, const char16_t* caption) {
        auto* control = new ControlObject(owner, block);
        control->SetName(kind == kNested ? u"SOUS" : u"TEXTE");
        control->typeCode = kind;
        control->rect = rect;
        control->altitude = altitude;
        control->caption = caption;
        block->AppendControl(control);
        return control;
    }
    // Stacked as the service stacks it; with no procedures, no read-data or
    // filter code.
    uint32_t Push(ReportObject* inner) {
        if (!job->PushReport(inner, nullptr)) return 0;
        inner->runEngine->readDataCode = inner->runEngine->filterCode = 0;
        return 1;
    }

    std::vector<ReportObject*> others;
};

std::string Rect(const cabi::LayoutRect& r) {
    return "[" + std::to_string(r.top) + "," + std::to_string(r.bottom) + "," + std::to_string(r.left) + "," +
           std::to_string(r.right) + "]";
}

TEST_F(NestedReportsTest, TheNestedBlocksTakeTheControlsPlaceAndTheBlockGrowsByWhatTheyNeed) {
    BlockObject* body = BlockOf(report, report::kBodyBlock, 50);
    ControlOf(report, body, kCaption, {0, 8, 0, 60}, 1, u"avant");
    const cabi::LayoutRect place{10, 30, 20, 120};
    ControlOf(report, body, kNested, place, 4, u"b");  // names match without case
    ControlOf(report, body, kCaption, {35, 45, 0, 60}, 2, u"apr\u00e8s");

    // B's page is 200 mm wide: in a control of 100 mm it is scaled by half.
    ReportObject* inner = Inner(u"B", 200);
    struct InnerBlock {
        uint16_t kind;
        double height;
        std::vector<std::pair<cabi::LayoutRect, int32_t>> children;
    };
    const std::vector<InnerBlock> blocks = {
        {report::kStartBlock, 12, {{{0, 10, 0, 80}, 1}}},
        {report::kBodyBlock, 16, {{{2, 12, 0, 100}, 2}, {{2, 12, 100, 200}, 5}}},
        {report::kEndBlock, 20, {{{5, 15, 40, 120}, 3}}},
    };
    for (const InnerBlock& b : blocks) {
        BlockObject* block = BlockOf(inner, b.kind, b.height);
        for (const auto& [rect, z] : b.children) ControlOf(inner, block, kCaption, rect, z, u"x");
    }
    ASSERT_EQ(Push(inner), 1u);
    EXPECT_FALSE(engine->RefusesReport()) << "kind-25 controls are printed";
    job->spaceLeft = 70;
    job->pageHeight = 100;

    cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(body, -1);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(ErrorId(), 0u);
    EXPECT_EQ(job->engines.Count(), 0) << "the nested engine retired";
    EXPECT_EQ(job->retiredEngines.Count(), 1);
    EXPECT_EQ(job->pendingBlocks.Count(), 0);
    EXPECT_DOUBLE_EQ(job->pageWidth, 190);
    EXPECT_DOUBLE_EQ(job->pageHeight, 100);
    EXPECT_DOUBLE_EQ(job->spaceLeft, 70);
    EXPECT_EQ(job->nestedInControl, 0u);

    // The model's case: the nested blocks as the scaled report places them
    // (start and end blocks too), then what the engine built.
    const double f = (place.right - place.left) / 200;
    std::string placed;
    for (const InnerBlock& b : blocks) {
        std::string children;
        for (const auto& [rect, z] : b.children) {
            const cabi::LayoutRect scaled{rect.top * f, rect.bottom * f, rect.left * f, rect.right * f};
            children += std::string(children.empty() ? "" : ",") + "{\"rect\":" + Rect(scaled) +
                        ",\"z\":" + std::to_string(z) + "}";
        }
        placed += std::string(placed.empty() ? "" : ",") + "{\"height\":" + std::to_string(b.height * f) +
                  ",\"width\":" + std::to_string(place.right - place.left) + ",\"children\":[" + children + "]}";
    }
    report::SortedElementList* children = report::ChildrenOf(layout);
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Count(), 3 + 3 + 4) << "the three own children, three blocks and their four children";
    std::string items;
    for (int32_t i = 3; i < children->Count(); ++i)
        items += std::string(items.empty() ? "" : ",") + "{\"rect\":" + Rect(report::RectOf(children->At(i))) +
                 ",\"z\":" + std::to_string(children->At(i)->GetAltitude()) + "}";
    cabi::LayoutObject* control = children->At(1);
    EXPECT_TRUE(control->GetControlText()->IsEmpty()) << "the name is not printed";
    const std::string input =
        "{\"control\":" + Rect(place) + ",\"controlZ\":4,\"placed\":[" + placed +
        "],\"others\":[[0,8,0,60],[35,45,0,60]],\"blockHeight\":50,\"built\":{\"items\":[" + items +
        "],\"controlBottom\":" + std::to_string(report::RectOf(control).bottom) +
        ",\"controlZ\":" + std::to_string(control->GetAltitude()) +
        ",\"blockHeight\":" + std::to_string(layout->GetHeight()) + ",\"others\":[" +
        Rect(report::RectOf(children->At(0))) + "," + Rect(report::RectOf(children->At(2))) + "]}}";
    const judge::Run run = judge::RunPythonFile("tests/report/run/nested_model.py", {}, input);
    EXPECT_EQ(run.status, 0) << run.out << input;
    layout->Release();
}

// A report printed in itself, directly or through others, and page blocks
// grown beyond their room: the error, and the report ends.
TEST_F(NestedReportsTest, RunningReportsAndOvergrownPageBlocksEndTheReport) {
    const struct {
        const char* what;
        uint16_t outerKind;
        std::vector<const char16_t*> chain;  // the reports each names in turn
        uint32_t error;
        const char16_t* insert;
    } cases[] = {
        {"the report itself", report::kBodyBlock, {u"A"}, 210058, u"A"},
        {"A in B in A", report::kBodyBlock, {u"B", u"A"}, 210058, u"A"},
        {"A in B in C in A", report::kBodyBlock, {u"B", u"C", u"A"}, 210058, u"A"},
        {"a page header grown beyond the space left", report::kPageHeaderBlock, {u"B"}, 210070, nullptr},
        {"a page footer grown", report::kPageFooterBlock, {u"B"}, 210069, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        BlockObject* outer = BlockOf(report, c.outerKind, 20);
        ControlOf(report, outer, kNested, {0, 20, 0, 100}, 1, c.chain[0]);
        // The outer report runs: it is stacked first, with its engine running.
        ASSERT_EQ(Push(report), 1u);
        report::RunEngine* running = report->runEngine;
        running->running = 1;
        for (size_t i = 0; i < c.chain.size(); ++i) {
            if (std::u16string(c.chain[i]) == u"A") continue;
            ReportObject* inner = Inner(c.chain[i], 100);
            BlockObject* body = BlockOf(inner, report::kBodyBlock, 60);
            if (i + 1 < c.chain.size()) ControlOf(inner, body, kNested, {0, 20, 0, 100}, 1, c.chain[i + 1]);
            ASSERT_EQ(Push(inner), 1u);
        }
        job->spaceLeft = 40;
        cabi::LayoutObject* layout = running->CreateLayoutOfBlock(outer, -1);
        // Asked to end; a nested run that met the request stopped the job.
        EXPECT_TRUE(job->endRequested || job->stopping);
        EXPECT_EQ(ErrorId(), c.error);
        if (layout) layout->Release();
        running->running = 0;
        job->ReleasePageObjects();
    }
}

TEST_F(NestedReportsTest, AControlNamingAMissingReportPrintsNothingThere) {
    BlockObject* body = BlockOf(report, report::kBodyBlock, 30);
    ControlOf(report, body, kNested, {0, 20, 0, 100}, 1, u"ABSENT");
    cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(body, -1);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(report::ChildrenOf(layout)->Count(), 1);
    EXPECT_DOUBLE_EQ(layout->GetHeight(), 30);
    EXPECT_EQ(job->nestedInControl, 0u);
    layout->Release();
}

}  // namespace
