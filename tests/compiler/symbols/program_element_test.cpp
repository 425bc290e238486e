/*
 * Checks reference-counted program elements, the ring nodes they are linked through, and the list
 * that sums several of them up. A new element starts with no counted reference, so one AddRef
 * followed by one Release returns 0, and Release on an element nobody counted destroys it too. The
 * tests therefore create with new and end with Release. Kind words lead to categories, names are
 * built up in place, and a mark changes how lines are placed.
 */
#include "compiler/symbols/program_element.h"

#include <gtest/gtest.h>

#include <string>

using namespace compiler;

namespace {

TEST(ProgramElementTest, CategoryOfKindWords) {
    // The cases sit on both sides of each boundary: 0x20000000 to 0x3FFFFFFF gives 0, 0x40000000
    // to 0x5FFFFFFF gives 1, and the words outside those two ranges, 0 included, give 2.
    struct Case {
        uint32_t kind;
        uint32_t category;
    };
    for (const Case& c : {Case{0, 2}, Case{0x1FFFFFFF, 2}, Case{0x20000000, 0}, Case{0x3FFFFFFF, 0},
                          Case{0x40000000, 1}, Case{0x5FFFFFFF, 1}, Case{0x60000000, 2}, Case{0x80000001, 2},
                          Case{0xFFFFFFFF, 2}})
        EXPECT_EQ(CategoryOfKind(c.kind), c.category) << std::hex << c.kind;
    // Levels 0 and 1 keep their number as category; from 2 up they share category 2.
    for (uint32_t level : {0u, 1u, 2u, 7u}) EXPECT_EQ(CategoryOfKind(KindOfLevel(level)), level < 2 ? level : 2);
}

TEST(ProgramElementTest, FieldsAndNames) {
    auto* element = new ProgramElement(5);
    element->AddRef();
    EXPECT_EQ(element->GetWordI(), 2u);
    EXPECT_EQ(element->OwnerKind(), 5u);
    element->SetKindFromLevel(1);
    EXPECT_EQ(element->GetKindWord(), 0x40000001u);
    EXPECT_EQ(element->GetCategory(), 1u);
    EXPECT_EQ(element->IsCategory2(), 0u);
    element->SetNameJoined(u"Fen", u"\u00eatre");
    // A null or empty second part adds nothing.
    element->AppendToName(u".", nullptr);
    element->PrependToName(u"Ma", u"");
    EXPECT_EQ(std::u16string(element->GetName()), u"MaFen\u00eatre.");
    element->SetPairB(3, 4);
    // The second value fills the upper 32 bits and the first the lower.
    EXPECT_EQ(element->GetPair(), int64_t(4) << 32 | 3);
    element->SetWordQ(9);
    element->SetWordP(1);
    element->SetWordQ(0);
    // The two words are not independent: P was set to 1, yet reads 0 once Q is back at 0.
    EXPECT_EQ(element->GetWordP(), 0u);
    EXPECT_EQ(element->Release(), 0);
}

TEST(ProgramElementTest, PlaceLinesOnlyWithoutAMark) {
    auto* element = new ProgramElement(0);
    const cabi::ElementPosition position{1, 10, 4, 11};
    element->SetPosition(&position);
    EXPECT_EQ(element->PlaceLines(42), -1);
    cabi::ElementPosition got;
    element->GetPosition(&got);
    EXPECT_EQ(got.startLine, 42);
    EXPECT_EQ(got.endLine, 42);
    const cabi::MarkedPosition marked{{1, 10, 4, 11}, 7};
    element->SetMarkedPosition(&marked);
    EXPECT_EQ(element->PlaceLines(42), 7);
    element->GetPosition(&got);
    EXPECT_EQ(got.startLine, 10);
    EXPECT_EQ(got.endLine, 11);
    element->Release();
}

TEST(ProgramElementTest, RingNodesUnlinkWhenDestroyed) {
    RingNode head;
    auto* a = new ProgramElement(0);
    auto* b = new ProgramElement(0);
    head.InsertAfter(a);
    a->InsertAfter(b);
    EXPECT_EQ(head.Next(), a);
    a->Release();
    EXPECT_EQ(head.Next(), b);
    EXPECT_EQ(b->Previous(), &head);
    b->Release();
    // An empty ring points back at its own head.
    EXPECT_EQ(head.Next(), &head);
}

TEST(ElementListTest, SummarisesItsElements) {
    auto* list = new ElementList;
    list->AddRef();
    EXPECT_EQ(std::u16string(list->GetName()), u"");
    EXPECT_EQ(list->GetCategory(), 0u);
    EXPECT_EQ(list->IsCategory2(), 0u);
    ProgramElement* elements[3];
    const uint32_t levels[3] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        elements[i] = new ProgramElement(0);
        elements[i]->AddRef();
        elements[i]->SetKindFromLevel(levels[i]);
        elements[i]->SetName(i == 0 ? u"premier" : u"autre");
        list->Add(elements[i]);
    }
    // Category 2 matches the element of level 2, while the name comes from the first element
    // added.
    EXPECT_EQ(list->GetCategory(), 2u);
    EXPECT_EQ(list->IsCategory2(), 1u);
    EXPECT_EQ(std::u16string(list->GetName()), u"premier");
    list->SetWordE(8);
    EXPECT_EQ(elements[2]->GetWordE(), 8u);
    EXPECT_EQ(list->GetKindWord(), 0x10000000u);
    // The list's references go with it; the callers' stay.
    list->Release();
    for (ProgramElement* element : elements) EXPECT_EQ(element->Release(), 0);
}

}  // namespace
