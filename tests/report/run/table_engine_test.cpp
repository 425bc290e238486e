// The table engine on the page-flow model of the engine fixture (pages of
// 100 mm): the column header printed again above the rows of each page
// (option bit 1) and moved to the next page with a row that does not fit
// below it (bit 0); which table reports get the complement variant.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/element_layouts.h"
#include "report/run/table_engine.h"
#include "tests/report/run/engine_fixture.h"

namespace {

constexpr uint32_t kKeepWithRow = 1, kRepeat = 2;

class TableEngineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        report->reportKind = 2;
        delete engine;
        engine = nullptr;
    }
    // The table engine over the report's blocks as they are now.
    report::TableRunEngine* Table() {
        delete engine;
        auto* table = new report::TableRunEngine(job, service, report, &device, nullptr, nullptr);
        engine = table;
        return table;
    }
    void Place(report::BlockObject* block) {
        cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(block, -1);
        ASSERT_NE(layout, nullptr);
        if (block->typeCode == report::kBodyBlock) engine->BeforePlaceBody(layout);
        engine->PlaceLayout(layout, block, 1);
        layout->Release();
    }
    // The kinds each page received, in order.
    std::map<int, std::vector<uint16_t>> Pages() {
        engine->EndReportPage(0, 1);
        std::map<int, std::vector<uint16_t>> pages;
        for (const FlowDevice::Placed& placed : device.placed) pages[placed.page].push_back(placed.kind);
        return pages;
    }
    report::BlockObject* Header(uint16_t kind) {
        report::BlockObject* header = Block(u"ENTETE", kind, 10);
        header->layoutWordC = 1;
        return header;
    }
};

TEST_F(TableEngineTest, WithTheRepeatOptionEachPageHoldingRowsBeginsWithTheColumnHeader) {
    for (const uint32_t options : {0u, kRepeat}) {
        SCOPED_TRACE(options);
        device.placed.clear();
        device.page = 1;
        job->spaceLeft = 100;
        report->ClearBlocks();
        report->descriptionCode = uint16_t(options);
        report::BlockObject* header = Header(report::kStartBlock);
        report::BlockObject* row = Block(u"LIGNE", report::kBodyBlock, 20);
        ASSERT_EQ(Table()->columnHeader, header);
        engine->PrintBlockOfKind(report::kStartBlock);
        for (int i = 0; i < 12; ++i) Place(row);
        const auto pages = Pages();
        ASSERT_EQ(pages.size(), 3u) << "4 rows under a header, 5 without: 4 + 4 + 4 or 4 + 5 + 3";
        int headers = 0, rows = 0;
        for (const auto& [page, kinds] : pages) {
            EXPECT_EQ(kinds.front() == report::kStartBlock, options == kRepeat || page == 1) << page;
            for (uint16_t kind : kinds) (kind == report::kBodyBlock ? rows : headers) += 1;
        }
        EXPECT_EQ(rows, 12);
        EXPECT_EQ(headers, options == kRepeat ? 3 : 1);
    }
}

TEST_F(TableEngineTest, AColumnHeaderWhoseRowDoesNotFitMovesWithIt) {
    const struct {
        const char* name;
        uint32_t options;
        int rowsBefore;
        std::vector<uint16_t> first, second;
    } cases[] = {
        {"kept with its row", kKeepWithRow, 4, {4, 4, 4, 4}, {6, 4}},
        {"left alone without the option", 0, 4, {4, 4, 4, 4, 6}, {4}},
        {"rows already below it", kKeepWithRow, 0, {6, 4, 4, 4, 4}, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.placed.clear();
        device.page = 1;
        job->spaceLeft = 100;
        report->ClearBlocks();
        report->descriptionCode = uint16_t(c.options);
        report::BlockObject* header = Header(report::kGroupHeaderBlock);
        report::BlockObject* row = Block(u"LIGNE", report::kBodyBlock, 20);
        Table();
        for (int i = 0; i < c.rowsBefore; ++i) Place(row);
        Place(header);
        for (int i = 0; i < (c.rowsBefore ? 1 : 5); ++i) Place(row);
        auto pages = Pages();
        EXPECT_EQ(pages[1], c.first);
        EXPECT_EQ(pages[2], c.second);
    }
}

// The column header's children sit below the page header's by its height,
// each layout one z-order higher than in its own block.
TEST_F(TableEngineTest, ThePageHeaderMergesWithTheColumnHeaderIntoOneFusionLayout) {
    report::BlockObject* page = Block(u"HAUT", report::kPageHeaderBlock, 12);
    report::ControlObject* title = AddControl(page, u"TITRE", 14);
    title->rect = {2, 8, 0, 100};
    Table();
    cabi::LayoutObject* alone = engine->CreateLayoutOfBlock(page, -1);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(engine->MergeWithColumnHeader(alone), alone) << "no column header: the page header unchanged";
    report::BlockObject* header = Header(report::kNamedBlock);
    report::ControlObject* caption = AddControl(header, u"C_NOM", 14);
    caption->rect = {1, 7, 5, 60};
    Table();
    const int32_t before = report::ChildrenOf(alone)->At(0)->GetAltitude();
    cabi::LayoutObject* merged = engine->MergeWithColumnHeader(alone);
    ASSERT_NE(merged, alone);
    auto* attributes = dynamic_cast<report::BlockAttributes*>(report::ChildrenOf(merged));
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(std::u16string(attributes->name.GetText()), u"fusion");
    EXPECT_DOUBLE_EQ(merged->GetHeight(), 12 + 10);
    EXPECT_EQ(merged->GetTypeCode(), report::kPageHeaderBlock);
    const struct {
        double top, bottom, left;
    } children[] = {{0, 12, 0}, {2, 8, 0}, {12, 22, 0}, {13, 19, 5}};
    ASSERT_EQ(attributes->Count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        const cabi::LayoutRect rect = report::RectOf(attributes->At(i));
        EXPECT_DOUBLE_EQ(rect.top, children[i].top) << i;
        EXPECT_DOUBLE_EQ(rect.bottom, children[i].bottom) << i;
        EXPECT_DOUBLE_EQ(rect.left, children[i].left) << i;
    }
    EXPECT_EQ(attributes->At(1)->GetAltitude(), before + 1);
    merged->Release();
}

// Without a complement block, a body with the complement flag gives the
// "CC" layout: its controls' frames, without their texts, spanning the
// complement's whole height.
TEST_F(TableEngineTest, ABodyWithTheComplementFlagGivesTheFramesOfItsControls) {
    report::BlockObject* body = Block(u"LIGNE", report::kBodyBlock, 6);
    for (const char16_t* name : {u"NOM", u"VILLE"}) {
        report::ControlObject* control = AddControl(body, name, 14);
        control->rect = {1, 5, 0, 50};
        control->caption = u"texte";
    }
    Table();
    report::BlockObject* block = nullptr;
    EXPECT_EQ(engine->BuildBodyComplement(30, &block), nullptr) << "no complement flag";
    body->wordG = 1;
    cabi::LayoutObject* frames = engine->BuildBodyComplement(30, &block);
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(block, nullptr);
    auto* attributes = dynamic_cast<report::BlockAttributes*>(report::ChildrenOf(frames));
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(std::u16string(attributes->name.GetText()), u"CC");
    EXPECT_DOUBLE_EQ(frames->GetHeight(), 30);
    EXPECT_EQ(frames->GetHalfWordH(), 3);
    ASSERT_EQ(attributes->Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(attributes->At(i)->GetHeight(), 30) << i;
        EXPECT_TRUE(attributes->At(i)->GetControlText()->IsEmpty()) << i;
    }
    frames->Release();
}

TEST_F(TableEngineTest, ATableWithABodyComplementGetsTheComplementVariant) {
    report::BlockObject* body = Block(u"LIGNE", report::kBodyBlock, 20);
    const struct {
        uint32_t flag;
        bool complementBlock, variant;
    } cases[] = {{0, false, false}, {1, false, true}, {0, true, true}};
    for (const auto& c : cases) {
        body->wordG = c.flag;
        if (c.complementBlock) Block(u"COMPLEMENT", report::kBodyComplementBlock, 5);
        report::RunEngine* made = report::CreateRunEngine(job, service, report, &device, nullptr, nullptr);
        ASSERT_NE(dynamic_cast<report::TableRunEngine*>(made), nullptr);
        EXPECT_EQ(dynamic_cast<report::TableComplementRunEngine*>(made) != nullptr, c.variant) << c.flag;
        delete made;
    }
}

}  // namespace
