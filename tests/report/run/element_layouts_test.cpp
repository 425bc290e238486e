// Block and item layouts built from a report's elements, and the geometry
// of a control growing inside its block.
#include <gtest/gtest.h>

#include <vector>

#include "report/elements/picture_data_holder_base.h"
#include "report/run/element_layouts.h"
#include "report/run/running_calculation.h"
#include "tests/report/elements/report_fixture.h"

namespace {

using report::BlockLayout;
using report::ItemLayout;

// Each test gets its blocks and controls from ReportFixture's AddBlock and AddControl, builds
// layouts from them, and compares what the layout answers with the fields set on the element. The
// geometry tests skip the elements and place bare items with At.
class ElementLayoutsTest : public ReportFixture {
protected:
    // Makes a bare item whose edges are given as top, bottom, left, right, with one reference that
    // belongs to the caller. A test either releases it or passes it on to a parent or child array,
    // which then drops it.
    static ItemLayout* At(double top, double bottom, double left = 0, double right = 10) {
        auto* item = new ItemLayout(u"X");
        const cabi::LayoutRect rect{top, bottom, left, right};
        item->SetRect(&rect);
        return item;
    }
};

// Four controls are added and two are hidden, so two children are expected. The block's own fields
// are read back from the layout under other names: breakKey 7 as breakExpression, wordC as
// adjustHeight.
TEST_F(ElementLayoutsTest, ABlockLayoutHoldsItsVisibleControls) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    // The order is top, bottom, left, right, so the height expected below is 30 - 0 = 30 and 190
    // is the right edge.
    block->rect = {0, 30, 0, 190};
    block->wordA = 1;  // page break after
    block->wordC = 1;  // adjust height
    block->breakKey = 7;
    block->transparent = 0;
    block->backgroundColour = 0x123456;
    AddControl(block, u"CACHE", 14)->visible = 0;
    report::ControlObject* shown = AddControl(block, u"Nom", 14);
    shown->altitude = 3;
    shown->valueKind = 18;
    AddControl(block, u"AUSSI", 14)->visible = 0;
    // This control's kind, 25, is what hasKind25 reports for the whole block.
    report::ControlObject* nested = AddControl(block, u"SOUS", 25);

    // The last argument is a line number. Here it is -1; a later test passes 7 and finds it in the
    // child's mode word.
    BlockLayout layout(*block, 0, -1);
    // Asserted rather than expected, because the rest of the test relies on the visible children
    // being there.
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
    // The cast turns the control's address into that of its PositionedElement base, so both sides
    // of the comparison have the same type.
    EXPECT_EQ(child->GetSourceElement(), static_cast<report::PositionedElement*>(shown));
    EXPECT_EQ(layout.FindChild(u"CACHE"), nullptr);
    EXPECT_NE(layout.FindChild(u"sous"), nullptr);
    (void)nested;

    // One call on the block reaches down to its children as well, so both words are read back.
    layout.ClearBreakable();
    EXPECT_EQ(layout.GetLayoutWordA(), 0u);
    EXPECT_EQ(child->GetLayoutWordA(), 0u);
}

// The shared height must reach the tolerance before two items count as overlapping. These cases
// place the limit above 0.5 mm and at most at 1 mm.
TEST_F(ElementLayoutsTest, OverlapsAllowTheTolerance) {
    struct Case {
        double aTop, aBottom, bTop, bBottom;
        bool overlaps;
    };
    // Worked through: 10-20 against 19.5-30 shares 0.5 and does not overlap, while 19-30 shares 1
    // and does. The next two repeat this at the upper edge, and the last two put one item wholly
    // inside the other, each way round.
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

// Growing an item pushes its bottom down, makes the block taller by the same amount and shifts the
// children that lie below. The bottom starts at 15, so tops of 14.5 and 14 fall on either side of
// the tolerance.
TEST_F(ElementLayoutsTest, GrowingMovesWhatLiesBelow) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    block->rect = {0, 40, 0, 190};
    BlockLayout layout(*block, 0, -1);
    ItemLayout* growing = At(5, 15);
    ItemLayout* touching = At(14.5, 20);   // 0.5 mm above the bottom: below it
    ItemLayout* beside = At(14, 20, 50, 60);  // 1 mm above: not below
    // The block takes over the reference At returned, which is why these three are not released by
    // the test.
    layout.AddChild(growing);
    layout.AddChild(touching);
    layout.AddChild(beside);
    // By 5: the item goes from 10 to 15 high, the block from 40 to 45, and the touching item's top
    // from 14.5 to 19.5.
    growing->Grow(5, &layout);
    EXPECT_EQ(growing->GetHeight(), 15);
    EXPECT_EQ(layout.GetHeight(), 45);
    EXPECT_EQ(touching->GetTop(), 19.5);
    EXPECT_EQ(beside->GetTop(), 14);
    layout.Grow(2, nullptr);
    EXPECT_EQ(layout.GetHeight(), 47) << "a block only grows its bottom";

    report::SortedElementList list;
    // The growing item now ends at 5 + 15 = 20, exactly where this one starts, so it counts as
    // lying below.
    ItemLayout* listed = At(20, 25);
    // The second reference is for the list. The Release at the end gives up only the test's own,
    // so the item is not destroyed while the list still holds its pointer.
    listed->AddRef();
    list.Append(listed);
    // With a list given, the items to move come from it and not from the block's children: the
    // listed top goes from 20 to 21, and the touching child stays where it was.
    growing->GrowWithList(1, &layout, list);
    EXPECT_EQ(listed->GetTop(), 21);
    EXPECT_EQ(touching->GetTop(), 19.5) << "only the list moves";
    // The listed item now starts at 21, level with the growing item's new bottom and within the
    // height of the touching one, which starts at 19.5. That is enough to refuse growth on its
    // own.
    EXPECT_FALSE(report::CanGrowAlone(growing, touching, list)) << "the listed one lies below and overlaps";
    listed->Release();
}

TEST_F(ElementLayoutsTest, CountsAndChildOrder) {
    ItemLayout* layout = At(0, 10);
    // AddRef returns the count before the call and Release the count left after it. A new layout
    // has one reference, so the sequence reads 1, 1, 0.
    EXPECT_EQ(layout->AddRef(), 1);
    EXPECT_EQ(layout->Release(), 1) << "kept while counted";
    EXPECT_EQ(layout->Release(), 0);

    report::BlockObject* block = AddBlock(u"CORPS", 4);
    BlockLayout parent(*block, 0, -1);
    // Only top and left matter here. The left edge is different for each child, so it also serves
    // to identify them after sorting.
    parent.AddChild(At(10, 12, 50));
    parent.AddChild(At(10, 12, 20));
    parent.AddChild(At(5, 8, 90));
    // Top decides first, so the child at 5 leads although it was added last and lies furthest
    // right. The two at 10 then swap, 20 before 50.
    parent.SortItems(1);
    const CXArray* children = parent.GetItemArray();
    // The array stores pointers and At gives the address of a slot, so the slot has to be
    // dereferenced once to reach the layout.
    auto left = [&](int32_t i) { return (*static_cast<cabi::LayoutObject* const*>(children->At(i)))->GetLeft(); };
    EXPECT_EQ(left(0), 90);
    EXPECT_EQ(left(1), 20) << "equal tops by left";
    EXPECT_EQ(left(2), 50);

    ItemLayout merged(u"FUSION");
    // Type code and height are taken from the parent, while the target keeps its own name and
    // receives none of the three children.
    merged.FillFromLayout(&parent);
    EXPECT_EQ(merged.GetTypeCode(), parent.GetTypeCode());
    EXPECT_EQ(merged.GetHeight(), parent.GetHeight());
    EXPECT_EQ(merged.GetItemArray()->Count(), 0) << "the base attributes only";
    EXPECT_EQ(std::u16string(merged.Attributes()->name.GetText()), u"FUSION");
}

// The attribute record lives in the layout: released, it drops its
// children at once; a content part made afterwards goes with the layout.
TEST_F(ElementLayoutsTest, AReleasedContentPartDropsEachChildOnce) {
    // Both kinds of layout are driven through the common base, so the same steps check each of
    // them.
    report::LayoutObjectBase* layouts[] = {new ItemLayout(u"X"), new BlockLayout(u"CORPS")};
    for (report::LayoutObjectBase* layout : layouts) {
        ItemLayout* first = At(0, 1);
        // The array takes over a reference without adding one. The extra one keeps the child alive
        // for the check: 2 after this line, 1 once the content part is gone, 0 after the test's
        // Release.
        first->AddRef();
        report::ChildrenOf(layout)->Append(first);
        layout->ReleaseContentPart();
        EXPECT_EQ(layout->GetContentPart(), nullptr);
        EXPECT_EQ(first->Release(), 0) << "the content part dropped its reference";

        // This second content part is not released explicitly, so the layout's last Release has to
        // drop it and the child it holds.
        layout->CreateContentPart();
        ItemLayout* second = At(0, 1);
        second->AddRef();
        report::ChildrenOf(layout)->Append(second);
        EXPECT_EQ(layout->Release(), 0);
        EXPECT_EQ(second->Release(), 0) << "the new content part went with the layout";
    }
}

// An item layout starts with its control's text, stream, words and a
// reference on its picture; copies and clones carry them.
TEST_F(ElementLayoutsTest, ItemLayoutsCarryTheirControlsFields) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    report::ControlObject* control = AddControl(block, u"NOM", 15);
    control->caption = u"Dupont";
    control->multiline = 1;
    control->layoutWordQ = 2;
    control->fontNumber = 1003;
    control->secondText = u"second";
    control->transparent = 1;
    control->controlTransparent = 0;
    control->controlBackground = 0xE0E0E0;
    report::ControlObject::WriteTextStore(control->textStore, CXString(u"flux"));
    CXValue bytes;
    control->picture = report::PictureDataHolderBase::FromBinaryValue(&bytes);
    // The picture is held through a type of its own; the cast reaches the counting base so that
    // the test can read the number of references.
    auto* counted = dynamic_cast<CXRefCounted*>(control->picture);
    ASSERT_NE(counted, nullptr);
    // Taken before any layout exists. Later checks are relative to it: plain and alternate make +
    // 2, the copy makes + 3.
    const int32_t alone = counted->RefCount();

    // The second argument selects the source of the background: 0 reads the control's transparent,
    // here 1, and 1 reads controlTransparent and controlBackground, here 0 and 0xE0E0E0.
    auto* plain = new ItemLayout(*control, 0);
    auto* alternate = new ItemLayout(*control, 1);
    EXPECT_EQ(std::u16string(plain->GetControlText()->GetText()), u"Dupont");
    EXPECT_EQ(plain->GetMultiline(), 1u);
    EXPECT_EQ(plain->GetModeWord(), 2u);
    EXPECT_EQ(plain->GetLayoutWordC(), 1003u) << "the job's font number";
    EXPECT_EQ(std::u16string(plain->secondText.GetText()), u"second");
    EXPECT_EQ(plain->GetSharedObject(), control->picture);
    EXPECT_EQ(plain->GetTransparent(), 1u);
    EXPECT_EQ(alternate->GetTransparent(), 0u);
    EXPECT_EQ(alternate->GetFillColour(), 0xE0E0E0u);
    CXString streamed;
    // Reads the text back out of the layout's own stream, so the content is checked and not just
    // the length.
    report::ControlObject::ReadTextStore(*plain->CreateStream(), streamed);
    EXPECT_EQ(std::u16string(streamed.GetText()), u"flux");
    EXPECT_EQ(counted->RefCount(), alone + 2);

    auto* copy = new report::ControlLayout();
    copy->CreateContentPart();
    copy->CopyFrom(plain);
    EXPECT_EQ(std::u16string(copy->GetControlText()->GetText()), u"Dupont");
    EXPECT_EQ(copy->GetModeWord(), 2u);
    EXPECT_EQ(copy->CreateStream()->GetLength(), plain->CreateStream()->GetLength());
    EXPECT_EQ(counted->RefCount(), alone + 3);

    // The control's own layoutWordQ is 2, so finding 7 in the child shows that the line number
    // wins.
    BlockLayout numbered(*block, 0, 7);
    auto* child = dynamic_cast<ItemLayout*>(numbered.FindChild(u"NOM"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetModeWord(), 7u) << "a line number replaces the mode word";
    auto* clone = new report::ControlLayout();
    clone->CreateContentPart();
    // Fills the clone with its own copies of the numbered block's children, which must still
    // answer as control layouts and carry the text.
    clone->AddItems(numbered.GetContentPart());
    ASSERT_EQ(clone->GetItemArray()->Count(), 1);
    cabi::LayoutObject* cloned = *static_cast<cabi::LayoutObject**>(clone->GetItemArray()->At(0));
    EXPECT_EQ(cloned->IsControlLayout(), 1u);
    EXPECT_EQ(std::u16string(cloned->GetControlText()->GetText()), u"Dupont");

    plain->Release();
    alternate->Release();
    copy->Release();
    clone->Release();
    // The block is a local and lives until the end of the test, so its child would still hold the
    // picture when the count is read. Releasing the content part first lets the count come back to
    // its starting value.
    numbered.ReleaseContentPart();
    EXPECT_EQ(counted->RefCount(), alone) << "every layout dropped its reference";
}

// A released item layout serves the next one: refilled from another
// control, it answers as a new layout of that control does, with nothing
// left of its first use.
TEST_F(ElementLayoutsTest, AReusedItemLayoutComesOutAsANewOne) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    report::ControlObject* first = AddControl(block, u"NOM", 15);
    CXValue bytes;
    first->picture = report::PictureDataHolderBase::FromBinaryValue(&bytes);
    first->caption = u"Dupont";
    first->secondText = u"second";
    first->multiline = first->layoutWordQ = 1;
    report::ControlObject::WriteTextStore(first->textStore, CXString(u"flux"));
    auto* counted = dynamic_cast<CXRefCounted*>(first->picture);
    ASSERT_NE(counted, nullptr);
    const int32_t alone = counted->RefCount();
    report::ControlObject* second = AddControl(block, u"PRENOM", 15);
    second->caption = u"Li";
    second->rect = {5, 9, 20, 60};

    // Make, unlike a plain new, is the entry that can hand out the storage of a layout released
    // earlier.
    ItemLayout* used = ItemLayout::Make(*first, 0);
    // From here to the release, the first use leaves traces wherever it can: edges, transparency,
    // text, stream mode, an extra reference and a child. Any of them surviving the refill would
    // show in the comparisons below.
    const cabi::LayoutRect moved{40, 80, 1, 2};
    used->SetRect(&moved);
    used->SetTransparent(1);
    used->GetControlText()->Assign(u"texte du premier enregistrement");
    used->CreateStream()->SetKeyMode(1);
    used->AddRef();
    // The child's only reference goes to the content part, so it disappears with it on the next
    // line.
    report::ChildrenOf(used)->Append(At(0, 1));
    used->ReleaseContentPart();  // as the page flow does once the layout is placed
    EXPECT_EQ(used->Release(), 1);
    EXPECT_EQ(used->Release(), 0);
    EXPECT_EQ(counted->RefCount(), alone) << "the released layout let its picture go";

    ItemLayout* reused = ItemLayout::Make(*second, 0);
    // Only the address of the released layout is compared; it is not read through the old pointer.
    EXPECT_EQ(reused, used) << "the released layout's storage served again";
    // Made while the reused layout is still held, so it is a separate object and can serve as the
    // model for each answer.
    auto* fresh = new ItemLayout(*second, 0);
    EXPECT_EQ(std::u16string(reused->Attributes()->name.GetText()), u"PRENOM");
    EXPECT_EQ(std::u16string(reused->GetControlText()->GetText()), fresh->GetControlText()->GetText());
    EXPECT_EQ(std::u16string(reused->secondText.GetText()), fresh->secondText.GetText());
    const cabi::LayoutRect a = report::RectOf(reused), b = report::RectOf(fresh);
    // As vectors, the four edges are compared together and a failure prints all of them.
    EXPECT_EQ(std::vector<double>({a.top, a.bottom, a.left, a.right}),
              std::vector<double>({b.top, b.bottom, b.left, b.right}));
    EXPECT_EQ(reused->GetTransparent(), fresh->GetTransparent());
    EXPECT_EQ(reused->GetMultiline(), fresh->GetMultiline());
    EXPECT_EQ(reused->GetModeWord(), fresh->GetModeWord());
    EXPECT_EQ(reused->GetSharedObject(), nullptr);
    // The first use ended with its content part released, so the refill has to provide a new,
    // empty one.
    ASSERT_NE(reused->GetContentPart(), nullptr);
    EXPECT_EQ(reused->GetItemArray()->Count(), 0);
    EXPECT_EQ(reused->CreateStream()->GetLength(), fresh->CreateStream()->GetLength());
    EXPECT_EQ(reused->CreateStream()->KeyMode(), 0u) << "the stream is plain again";
    EXPECT_EQ(reused->Release(), 0) << "one reference, as a new layout has";
    EXPECT_EQ(fresh->Release(), 0);
}

// The same for a block layout: its flags and children are the new block's.
TEST_F(ElementLayoutsTest, AReusedBlockLayoutComesOutAsANewOne) {
    report::BlockObject* first = AddBlock(u"ENTETE", 4);
    // Gives the first block the kind 25 flag and, with TITRE below, two children. The second block
    // has neither, so leftovers are easy to tell apart.
    AddControl(first, u"SOUS", 25);
    AddControl(first, u"TITRE", 14);
    report::BlockObject* second = AddBlock(u"CORPS", 4);
    second->rect = {0, 12, 0, 190};
    AddControl(second, u"NOM", 15);

    BlockLayout* used = BlockLayout::Make(*first, 0, -1);
    ASSERT_EQ(used->Attributes()->hasKind25, 1u);
    // Altitude and the breakable words are changed after building, so the refill must set them
    // again from the second block.
    used->SetAltitude(3);
    used->ClearBreakable();
    EXPECT_EQ(used->Release(), 0);

    BlockLayout* reused = BlockLayout::Make(*second, 0, -1);
    EXPECT_EQ(reused, used) << "the released layout's storage served again";
    // A local built directly by the constructor, as the model to compare with.
    BlockLayout fresh(*second, 0, -1);
    EXPECT_EQ(std::u16string(reused->Attributes()->name.GetText()), u"CORPS");
    EXPECT_EQ(reused->Attributes()->hasKind25, 0u);
    EXPECT_EQ(reused->GetAltitude(), fresh.GetAltitude());
    EXPECT_EQ(reused->GetLayoutWordA(), fresh.GetLayoutWordA());
    EXPECT_EQ(reused->GetHeight(), 12);
    ASSERT_EQ(reused->Content()->Count(), 1);
    EXPECT_NE(reused->FindChild(u"NOM"), nullptr);
    EXPECT_EQ(reused->FindChild(u"TITRE"), nullptr);
    EXPECT_EQ(reused->Release(), 0);
    fresh.ReleaseContentPart();
}

// The first half tells a page number from a page total, both of kind 20. The second sets a control
// layout's attributes from a plain record.
TEST_F(ElementLayoutsTest, PageNumberControlsAndControlAttributes) {
    report::BlockObject* block = AddBlock(u"PIED", 11);
    report::ControlObject* page = AddControl(block, u"PAGE", 20);
    report::ControlObject* total = AddControl(block, u"TOTAL", 20);
    total->subKind = 18;
    report::RunningCalculationSettings settings{};
    settings.kind = 19;
    report::RunningCalculation pageNumber(page, settings);
    // Attached before the layouts are built, since the page control is recognised through its
    // running calculation of kind 19. The total has none and is told by its subKind 18.
    page->runningCalculation = &pageNumber;
    ItemLayout pageLayout(*page, 0);
    ItemLayout totalLayout(*total, 0);
    EXPECT_EQ(pageLayout.IsPageNumberControl(), 1u);
    EXPECT_EQ(pageLayout.GetLateValue(), 1u);
    EXPECT_EQ(totalLayout.IsPageNumberControl(), 0u);
    EXPECT_EQ(totalLayout.GetStreamWord(), 1u) << "the page total is filled at the end";
    EXPECT_EQ(pageLayout.GetStreamWord(), 0u);
    // The calculation is a local of this test while the control comes from the fixture, so the
    // pointer is cleared before it can outlive its target.
    page->runningCalculation = nullptr;

    CXMemoryStream stream(0, 0, 64);
    report::ControlObject::WriteTextStore(stream, CXString(u"abc"));
    // The values are matched by position. The late 9 comes back as captionIndex, and the 0 and 8
    // near the end as control words X and Y, so inserting a field in the record shifts what these
    // checks read.
    const cabi::ControlLayoutAttributes fields = {
        1, &stream, 4, {5, 6}, 1, 2, 5, 0xFF, u"texte", nullptr, u"url", u"second", 1, 2, 3, 4, 9, 2, 3, 1, 0, 8,
        nullptr};
    report::ControlLayout set;
    set.SetControlAttributes(&fields);
    EXPECT_EQ(std::u16string(set.GetControlText()->GetText()), u"texte");
    EXPECT_EQ(set.GetStreamWord(), 1u);
    EXPECT_EQ(set.CreateStream()->GetLength(), stream.GetLength());
    EXPECT_EQ(set.GetControlWordX(), 0);
    EXPECT_EQ(set.GetControlWordY(), 8);
    EXPECT_EQ(set.captionIndex, 9u);
    EXPECT_EQ(set.GetLateValue(), 1u);
    const CXString changed(u"autre");
    // Replaces the text set from the record, with the new string passed by address.
    set.SetControlText(&changed);
    EXPECT_EQ(std::u16string(set.GetControlText()->GetText()), u"autre");
}

}  // namespace
