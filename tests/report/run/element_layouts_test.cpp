// Block and item layouts built from a report's elements, and the geometry
// of a control growing inside its block.
#include <gtest/gtest.h>

#include "report/run/element_layouts.h"
#include "tests/report/elements/report_fixture.h"

namespace {

using report::BlockLayout;
using report::ItemLayout;

class ElementLayoutsTest : public ReportFixture {
protected:
    static ItemLayout* At(double top, double bottom, double left = 0, double right = 10) {
        auto* item = new ItemLayout(u"X");
        const cabi::LayoutRect rect{top, bottom, left, right};
        item->SetRect(&rect);
        return item;
    }
};

TEST_F(ElementLayoutsTest, ABlockLayoutHoldsItsVisibleControls) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    block->rect = {0, 30, 0, 190};
    block->wordC = 1;
    block->wordD = 1;
    block->wordG = 1;
    block->breakKey = 7;
    block->transparent = 0;
    block->backgroundColour = 0x123456;
    AddControl(block, u"CACHE", 14)->visible = 0;
    report::ControlObject* shown = AddControl(block, u"Nom", 14);
    shown->altitude = 3;
    shown->valueKind = 18;
    AddControl(block, u"AUSSI", 14)->visible = 0;
    report::ControlObject* nested = AddControl(block, u"SOUS", 25);

    BlockLayout layout(*block, 0, -1);
    ASSERT_EQ(layout.GetItemArray()->Count(), 2);
    EXPECT_EQ(layout.GetHeight(), 30);
    EXPECT_EQ(layout.GetTypeCode(), 4);
    EXPECT_EQ(layout.GetTransparent(), 0u);
    EXPECT_EQ(layout.GetFillColour(), 0x123456u);
    EXPECT_EQ(layout.IsControlLayout(), 0u);
    EXPECT_EQ(std::u16string(layout.Attributes()->name.GetText()), u"CORPS");
    EXPECT_EQ(layout.Attributes()->pageBreakAfter, 1u);
    EXPECT_EQ(layout.Attributes()->adjustHeight, 1u);
    EXPECT_EQ(layout.Attributes()->canGrow, 1u);
    EXPECT_EQ(layout.Attributes()->breakExpression, 7u);
    EXPECT_EQ(layout.Attributes()->hasKind25, 1u);

    auto* child = dynamic_cast<ItemLayout*>(layout.FindChild(u"NOM"));
    ASSERT_NE(child, nullptr) << "names match without case";
    EXPECT_EQ(child->IsControlLayout(), 1u);
    EXPECT_EQ(child->GetAltitude(), 3);
    EXPECT_EQ(child->Attributes()->valueType, 18);
    EXPECT_EQ(child->GetSourceElement(), static_cast<report::PositionedElement*>(shown));
    EXPECT_EQ(layout.FindChild(u"CACHE"), nullptr);
    EXPECT_NE(layout.FindChild(u"sous"), nullptr);
    (void)nested;

    layout.ClearBreakable();
    EXPECT_EQ(layout.GetLayoutWordA(), 0u);
    EXPECT_EQ(child->GetLayoutWordA(), 0u);
}

TEST_F(ElementLayoutsTest, OverlapsAllowTheTolerance) {
    struct Case {
        double aTop, aBottom, bTop, bBottom;
        bool overlaps;
    };
    const Case cases[] = {
        {10, 20, 19.5, 30, false}, {10, 20, 19, 30, true}, {10, 20, 0, 10.5, false},
        {10, 20, 0, 11, true},     {10, 20, 12, 18, true}, {12, 18, 10, 20, true},
    };
    for (const Case& c : cases) {
        ItemLayout* a = At(c.aTop, c.aBottom);
        ItemLayout* b = At(c.bTop, c.bBottom);
        EXPECT_EQ(report::OverlapsVertically(a, b), c.overlaps) << c.bTop << " " << c.bBottom;
        a->Release();
        b->Release();
    }
}

TEST_F(ElementLayoutsTest, GrowingMovesWhatLiesBelow) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    block->rect = {0, 40, 0, 190};
    BlockLayout layout(*block, 0, -1);
    ItemLayout* growing = At(5, 15);
    ItemLayout* touching = At(14.5, 20);   // 0.5 mm above the bottom: below it
    ItemLayout* beside = At(14, 20, 50, 60);  // 1 mm above: not below
    layout.AddChild(growing);
    layout.AddChild(touching);
    layout.AddChild(beside);
    growing->Grow(5, &layout);
    EXPECT_EQ(growing->GetHeight(), 15);
    EXPECT_EQ(layout.GetHeight(), 45);
    EXPECT_EQ(touching->GetTop(), 19.5);
    EXPECT_EQ(beside->GetTop(), 14);
    layout.Grow(2, nullptr);
    EXPECT_EQ(layout.GetHeight(), 47) << "a block only grows its bottom";

    report::SortedElementList list;
    ItemLayout* listed = At(20, 25);
    listed->AddRef();
    list.Append(listed);
    growing->GrowWithList(1, &layout, list);
    EXPECT_EQ(listed->GetTop(), 21);
    EXPECT_EQ(touching->GetTop(), 19.5) << "only the list moves";
    EXPECT_FALSE(report::CanGrowAlone(growing, touching, list)) << "the listed one lies below and overlaps";
    listed->Release();
}

TEST_F(ElementLayoutsTest, CountsAndChildOrder) {
    ItemLayout* layout = At(0, 10);
    EXPECT_EQ(layout->AddRef(), 1);
    EXPECT_EQ(layout->Release(), 1) << "kept while counted";
    EXPECT_EQ(layout->Release(), 0);

    report::BlockObject* block = AddBlock(u"CORPS", 4);
    BlockLayout parent(*block, 0, -1);
    parent.AddChild(At(10, 12, 50));
    parent.AddChild(At(10, 12, 20));
    parent.AddChild(At(5, 8, 90));
    parent.SortItems(1);
    const CXArray* children = parent.GetItemArray();
    auto left = [&](int32_t i) { return (*static_cast<cabi::LayoutObject* const*>(children->At(i)))->GetLeft(); };
    EXPECT_EQ(left(0), 90);
    EXPECT_EQ(left(1), 20) << "equal tops by left";
    EXPECT_EQ(left(2), 50);

    ItemLayout merged(u"FUSION");
    merged.FillFromLayout(&parent);
    EXPECT_EQ(merged.GetTypeCode(), parent.GetTypeCode());
    EXPECT_EQ(merged.GetHeight(), parent.GetHeight());
    EXPECT_EQ(merged.GetItemArray()->Count(), 0) << "the base attributes only";
    EXPECT_EQ(std::u16string(merged.Attributes()->name.GetText()), u"FUSION");
}

}  // namespace
