// Control growth measured on the device: controls of one row grow
// together, the 0.6 mm rule of what moves down, numbers too wide for their
// controls, rich text measured as no text, label reports and page footers
// that never grow, and the future height of a control.
#include <gtest/gtest.h>

#include <string>

#include "report/elements/script_values.h"
#include "report/run/block_kinds.h"
#include "tests/report/run/engine_fixture.h"

namespace {

using report::BlockObject;
using report::ControlObject;

class ControlGrowthTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        report->furtherLengthX = 1;    // 38 mm of text in a 40 mm control: 19 characters a line
        report->furtherLengthY = 0.5;
        block = Block(u"CORPS", report::kBodyBlock, 30);
        layout = new report::BlockLayout(*block, 0, -1);
    }
    void TearDown() override {
        // The layout goes first, since it was built over a block that the base fixture provides.
        layout->Release();
        EngineTest::TearDown();
    }
    // A control's layout with its text, added to the block's layout.
    report::ItemLayout* Item(cabi::LayoutRect rect, std::u16string text, uint16_t kind = 15, uint32_t extensible = 1) {
        ControlObject* control = AddControl(block, u"C", kind);
        // The rectangle is written top, bottom, left, right: {10, 21, 0, 40} is 11 mm high and 40
        // mm wide.
        control->rect = rect;
        control->extensible = extensible;
        auto* item = NewTextItem(*control, text.c_str());
        layout->AddChild(item);
        return item;
    }
    static cabi::LayoutRect Rect(cabi::LayoutObject* l) {
        cabi::LayoutRect r{};
        l->GetRect(&r);
        return r;
    }
    static std::u16string Letters(int n) { return std::u16string(size_t(n), u'a'); }

    BlockObject* block = nullptr;
    report::BlockLayout* layout = nullptr;
};

TEST_F(ControlGrowthTest, ControlsOfOneRowGrowTogetherAndTheBlockOnce) {
    // Both controls are 11 mm high, so their needs of 16 and 21 mm mean 5 and 10 mm more. As one
    // row they both take the larger growth, 10 mm: 21 becomes 31 and 21.2 becomes 31.2. The block
    // adds those 10 mm once, not 15 or 20.
    report::ItemLayout* three = Item({10, 21, 0, 40}, Letters(57));   // needs 16 mm: 5 more
    report::ItemLayout* four = Item({10.2, 21.2, 50, 90}, Letters(76));  // needs 21 mm: 10 more
    engine->GrowBlock(layout);
    EXPECT_DOUBLE_EQ(Rect(three).bottom, 31);
    EXPECT_DOUBLE_EQ(Rect(four).bottom, 31.2);
    EXPECT_DOUBLE_EQ(Rect(layout).bottom, 40);
}

TEST_F(ControlGrowthTest, WhatLiesBelowAGrowingControlMovesDownWithIt) {
    report::ItemLayout* growing = Item({10, 20, 0, 40}, Letters(57));  // 6 more
    // The limit is the growing control's old bottom less 0.6 mm, here 19.4. A top at 19.5 counts
    // as below and moves by the full 6 mm to 25.5, while a top at 19.3 counts as beside it and
    // stays. Neither neighbour is extensible, so the 6 mm come from the first control alone.
    report::ItemLayout* near = Item({19.5, 24, 50, 90}, u"x", 15, 0);   // 0.5 mm above its bottom
    report::ItemLayout* above = Item({19.3, 24, 100, 140}, u"x", 15, 0);  // 0.7 mm above it
    engine->GrowBlock(layout);
    EXPECT_DOUBLE_EQ(Rect(growing).bottom, 26);
    EXPECT_DOUBLE_EQ(Rect(near).top, 25.5);
    EXPECT_DOUBLE_EQ(Rect(above).top, 19.3);
    EXPECT_DOUBLE_EQ(Rect(layout).bottom, 36);
}

TEST_F(ControlGrowthTest, ASingleLineTextOrAPageFooterDoesNotGrow) {
    report::ItemLayout* item = Item({10, 20, 0, 40}, Letters(57));
    item->multiline = 0;  // one line: fits
    engine->GrowBlock(layout);
    EXPECT_DOUBLE_EQ(Rect(item).bottom, 20);
    // With several lines allowed again the text would need 6 mm more, so the unchanged bottom now
    // comes from the block's type alone.
    item->multiline = 1;
    layout->SetTypeCode(report::kPageFooterBlock);
    engine->GrowBlock(layout);
    EXPECT_DOUBLE_EQ(Rect(item).bottom, 20);
}

TEST_F(ControlGrowthTest, ANumberWiderThanItsControlShowsPlusSigns) {
    const struct {
        double margin;
        uint16_t kind;
        int32_t maskKind;
        const char16_t* shown;
    } cases[] = {
        {1.0, 15, 1, u"1234567890123456789"},   // 38 mm in 38 mm
        {1.05, 15, 1, u"+++++"},                 // 0.1 mm wider
        {1.05, 16, 1, u"+++++"},
        {1.05, 15, 0, u"1234567890123456789"},  // not a numeric mask
        {1.05, 14, 1, u"1234567890123456789"},  // a caption
    };
    for (const auto& c : cases) {
        // The margin counts on both sides: 1.05 leaves 40 - 2.1 = 37.9 mm for 19 characters of 38
        // mm, which is 0.1 mm too little.
        report->furtherLengthX = c.margin;
        report::ItemLayout* item = Item({10, 20, 0, 40}, u"1234567890123456789", c.kind);
        item->Attributes()->valueType = c.maskKind;
        engine->MarkNumberOverflow(layout);
        EXPECT_EQ(std::u16string(item->text.GetText()), c.shown) << c.margin << " " << c.kind;
        // The item stays in the layout during the later passes, so its own text is put back.
        item->text = u"1234567890123456789";
    }
}

TEST_F(ControlGrowthTest, RichTextIsMeasuredAsNoTextAndLabelsNeverGrow) {
    // No text leaves just the two margins, 2 * 5 = 10 mm. The 4 mm control therefore grows to 10,
    // and the 12 mm one already has room.
    report->furtherLengthY = 5;  // rich text needs 10 mm
    BlockObject* body = Block(u"CORPS2", report::kBodyBlock, 30);
    ControlObject* low = AddControl(body, u"RTF", 19);
    low->rect = {0, 4, 0, 40};
    ControlObject* high = AddControl(body, u"RTF2", 19);
    high->rect = {0, 12, 50, 90};
    for (uint32_t kind : {1u, 4u}) {
        report->reportKind = kind;
        auto* built = static_cast<report::BlockLayout*>(engine->CreateLayoutOfBlock(body, -1));
        ASSERT_NE(built, nullptr);
        EXPECT_DOUBLE_EQ(Rect(built->FindChild(u"RTF")).bottom, kind == 1 ? 10 : 4) << kind;
        EXPECT_DOUBLE_EQ(Rect(built->FindChild(u"RTF2")).bottom, 12);
        EXPECT_DOUBLE_EQ(Rect(built).bottom, 30) << "the higher control holds the growth";
        built->Release();
    }
}

TEST_F(ControlGrowthTest, TheFutureHeightIsMeasuredOnTheJobsDevice) {
    ControlObject* caption = AddControl(block, u"TITRE", 14);
    caption->caption = Letters(57).c_str();
    caption->multiline = 1;
    ControlObject* item = AddControl(block, u"NOM", 15);
    CXValue text;
    report::SetStringValue(&text, Letters(76).c_str());
    item->SetValue(&text);
    item->multiline = 1;
    ControlObject* picture = AddControl(block, u"IMAGE", 18);
    // Heights follow the 5n + 1 rule when the report has a running engine. Without one, or for a
    // picture, the answer is the control's present height, 10 mm.
    const struct {
        ControlObject* control;
        bool onJob;
        double height;
    } cases[] = {{caption, true, 16}, {caption, false, 10}, {item, true, 21}, {picture, true, 10}};
    for (const auto& c : cases) {
        report->runEngine = c.onJob ? engine : nullptr;
        CXValue value;
        EXPECT_EQ(c.control->GetPropFutureHeight(&value, service->GetErrorObject()), 1u);
        EXPECT_DOUBLE_EQ(Real(value), c.height) << c.onJob;
    }
    // The last case leaves the engine attached to the report, so it is detached here.
    report->runEngine = nullptr;
}

}  // namespace
