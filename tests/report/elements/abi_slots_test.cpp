// The layout, element adapter and control adapter interfaces as another
// library sees them: each operation stands at its slot, and each slot
// answers what it must when called through the interface alone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "abi/control_adapter.h"
#include "abi/element_adapter.h"
#include "abi/layout_object.h"
#include "frame/errors/xerror.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/control_adapter_base.h"
#include "report/run/layout_object_base.h"
#include "report/run/sorted_element_list.h"
#include "tests/report/elements/report_fixture.h"

namespace {

// The slot of a virtual operation (from 0): a pointer to a virtual member
// holds 1 plus its offset in the table.
template <typename F>
uint32_t SlotOf(F member) {
    // A pointer to a virtual member takes two words here, and the first one holds the table
    // position. With 8-byte pointers a first word of 17 means offset 16, which is slot 2. The
    // static_assert stops the build where member pointers have another size and this reading would
    // not apply.
    uintptr_t words[2];
    static_assert(sizeof(member) == sizeof(words));
    std::memcpy(words, &member, sizeof words);
    return uint32_t((words[0] - 1) / sizeof(void*));
}

TEST(AbiSlots, LayoutOperationsStandAtTheirSlots) {
    using L = cabi::LayoutObject;
    // SlotOf turns member pointers of different types into plain numbers, which lets them share
    // one table. Grow belongs to the derived GrowingLayout interface and comes right after the
    // last LayoutObject slot listed, 128 then 129, so a virtual inserted before it would shift it.
    const struct {
        const char* name;
        uint32_t slot;
        uint32_t expected;  // from 1
    } slots[] = {
        {"CreateContentPart", SlotOf(&L::CreateContentPart), 1}, {"Init", SlotOf(&L::Init), 2},
        {"CopyFrom", SlotOf(&L::CopyFrom), 3}, {"IsControlLayout", SlotOf(&L::IsControlLayout), 5},
        {"GetHeight", SlotOf(&L::GetHeight), 7}, {"TestFlag4", SlotOf(&L::TestFlag4), 14},
        {"GetLayoutWordD", SlotOf(&L::GetLayoutWordD), 20}, {"SetRect", SlotOf(&L::SetRect), 21},
        {"GetTypeCode", SlotOf(&L::GetTypeCode), 27}, {"SetFillColour", SlotOf(&L::SetFillColour), 31},
        {"GetImageNameRef", SlotOf(&L::GetImageNameRef), 32}, {"GetContentPart", SlotOf(&L::GetContentPart), 34},
        {"GetItems", SlotOf(&L::GetItems), 41}, {"SetRecordK", SlotOf(&L::SetRecordK), 48},
        {"AddItems", SlotOf(&L::AddItems), 49}, {"SortItems", SlotOf(&L::SortItems), 50},
        {"AddRef", SlotOf(&L::AddRef), 51}, {"Release", SlotOf(&L::Release), 52},
        {"ReleaseContentPart", SlotOf(&L::ReleaseContentPart), 53}, {"GetLayoutValueF", SlotOf(&L::GetLayoutValueF), 57},
        {"GetAttachedObject", SlotOf(&L::GetAttachedObject), 58},
        {"SetControlAttributes", SlotOf(&L::SetControlAttributes), 70},
        {"CreateStream", SlotOf(&L::CreateStream), 75}, {"ControlGet97", SlotOf(&L::ControlGet97), 97},
        {"GetSourceElement", SlotOf(&L::GetSourceElement), 116}, {"GetControlWordX", SlotOf(&L::GetControlWordX), 118},
        {"GetControlWordY", SlotOf(&L::GetControlWordY), 119}, {"DeleteThis", SlotOf(&L::DeleteThis), 127},
        {"IsPageNumberControl", SlotOf(&L::IsPageNumberControl), 128},
        {"Grow", SlotOf(&cabi::GrowingLayout::Grow), 129},
    };
    // SlotOf counts from 0 and this table from 1, hence the added 1.
    for (const auto& s : slots) EXPECT_EQ(s.slot + 1, s.expected) << s.name;
}

TEST(AbiSlots, AdapterOperationsStandAtTheirSlots) {
    using E = cabi::ElementAdapter;
    using C = cabi::ControlAdapter;
    // The two interfaces have separate tables, so the count starts again at 0 with GetLevel.
    // Reordering or inserting a virtual in either header moves the operations behind it and fails
    // here by name.
    const struct {
        const char* name;
        uint32_t slot;
        uint32_t expected;  // from 0
    } slots[] = {
        {"Destroy", SlotOf(&E::Destroy), 0}, {"AddRef", SlotOf(&E::AddRef), 1}, {"Release", SlotOf(&E::Release), 2},
        {"GetElement", SlotOf(&E::GetElement), 3}, {"RenewUniqueId", SlotOf(&E::RenewUniqueId), 7},
        {"GetAdapterOfElement", SlotOf(&E::GetAdapterOfElement), 11}, {"GetSelfAdapter", SlotOf(&E::GetSelfAdapter), 15},
        {"GetObjectFamily", SlotOf(&E::GetObjectFamily), 20}, {"GetEventObject", SlotOf(&E::GetEventObject), 24},
        {"SetUniqueId", SlotOf(&E::SetUniqueId), 25}, {"SetPropertyByIndex", SlotOf(&E::SetPropertyByIndex), 35},
        {"GetPropertyByIndex", SlotOf(&E::GetPropertyByIndex), 36}, {"HasSourceOptions", SlotOf(&E::HasSourceOptions), 41},
        {"DeleteThis", SlotOf(&E::DeleteThis), 42},
        {"GetLevel", SlotOf(&C::GetLevel), 0}, {"GetKindCode", SlotOf(&C::GetKindCode), 3},
        {"GetInnerRect", SlotOf(&C::GetInnerRect), 8}, {"GetDisplayText", SlotOf(&C::GetDisplayText), 17},
        {"GetNeutralColour", SlotOf(&C::GetNeutralColour), 18},
    };
    for (const auto& s : slots) EXPECT_EQ(s.slot, s.expected) << s.name;
}

// Calls go through the interface pointer, while base and the other concrete objects serve for
// setup. The steps build on each other: values set early are copied into another layout near the
// end, and the last Release must come after the final use of l.
TEST(AbiSlots, EveryLayoutSlotAnswers) {
    auto* base = new report::LayoutObjectBase();
    cabi::LayoutObject* l = base;
    EXPECT_EQ(l->GetContentPart(), nullptr);
    l->SortItems(1);  // no content part: no effect
    // Before CreateContentPart the getters still answer, here with a height of 0.
    EXPECT_EQ(l->GetHeight(), 0.0);
    EXPECT_EQ(l->CreateContentPart(), 1u);
    ASSERT_NE(l->GetContentPart(), nullptr);
    // The order is top, bottom, left, right: the height is 25 - 10 = 15 and the width 45 - 5 = 40.
    cabi::LayoutRect rect{10, 25, 5, 45}, out{};
    l->SetRect(&rect);
    l->GetRect(&out);
    EXPECT_EQ(out.bottom, 25.0);
    EXPECT_EQ(l->GetHeight(), 15.0);
    EXPECT_EQ(l->GetWidth(), 40.0);
    EXPECT_EQ(l->GetLeft(), 5.0);
    EXPECT_EQ(l->GetTop(), 10.0);
    l->SetFlags(0x000C);
    EXPECT_EQ(l->GetFlags(), 0x000C);
    EXPECT_EQ(l->TestFlag1(), 0u);
    EXPECT_EQ(l->TestFlag2(), 0u);
    // The tests return the masked bit and not 1: 0x000C holds bits 4 and 8, so these two give 4
    // and 8 while the lower two give 0.
    EXPECT_EQ(l->TestFlag4(), 4u);
    EXPECT_EQ(l->TestFlag8(), 8u);
    // From here to the type code the values are those of a new content part. The setters below
    // then store different ones, so a setter without effect would show.
    EXPECT_EQ(l->GetLayoutWordA(), 1u);
    EXPECT_EQ(l->GetLayoutWordD(), 1u);
    EXPECT_EQ(l->GetFillColour(), 0xFFFFFFu);
    EXPECT_EQ(l->GetTypeCode(), 4u);
    l->SetLayoutPair(1.5);
    l->SetLayoutWordC(3);
    l->SetLayoutWordD(4);
    l->SetLayoutWordA(0);
    l->SetTypeCode(14);
    l->SetTransparent(1);
    l->SetFillColour(0x123456);
    EXPECT_EQ(l->GetLayoutPair(), 1.5);
    EXPECT_EQ(l->GetLayoutWordC(), 3u);
    EXPECT_EQ(l->GetLayoutWordD(), 4u);
    EXPECT_EQ(l->GetLayoutWordA(), 0u);
    EXPECT_EQ(l->GetTypeCode(), 14u);
    EXPECT_EQ(l->GetTransparent(), 1u);
    EXPECT_EQ(l->GetFillColour(), 0x123456u);
    CXString name(u"a.bmp"), copy;
    l->SetImageName(&name);
    // CopyImageName fills the caller's string, while GetImageNameRef hands out a pointer to a
    // string.
    l->CopyImageName(&copy);
    EXPECT_TRUE(copy.EqualsNoCaseText(u"a.bmp"));
    EXPECT_TRUE(l->GetImageNameRef()->EqualsNoCaseText(u"a.bmp"));
    l->SetHalfWordG(7);
    l->SetHalfWordH(8);
    EXPECT_EQ(l->GetHalfWordG(), 7u);
    EXPECT_EQ(l->GetHalfWordH(), 8u);
    cabi::LayoutRecord j{{1, 2, 3, 4, 5, 6, 7, 8}}, k{{9}}, jOut{};
    l->SetRecordJ(&j);
    l->SetRecordK(&k);
    l->CopyRecordJ(&jOut);
    EXPECT_EQ(jOut.words[7], 8u);
    EXPECT_EQ(l->GetRecordJRef()->words[0], 1u);
    EXPECT_EQ(l->GetRecordKRef()->words[0], 9u);
    // Two slots lead to the same array, so a caller may use either.
    EXPECT_EQ(l->GetItemArray(), l->GetItems());
    l->SetAltitude(5);
    EXPECT_EQ(l->GetAltitude(), 5);
    l->SetLayoutValueE(2.25);
    l->SetLayoutValueF(-3.5);
    EXPECT_EQ(l->GetLayoutValueE(), 2.25);
    EXPECT_EQ(l->GetLayoutValueF(), -3.5);
    EXPECT_EQ(l->GetAttachedObject(), nullptr);
    EXPECT_EQ(l->IsControlLayout(), 0u);
    EXPECT_EQ(l->GetSourceElement(), nullptr);
    // The spare and control slots of the base.
    l->Spare59(); l->Spare60(); l->Spare61(); l->Spare62(); l->Spare63(); l->Spare64(); l->Spare65();
    // These calls show that the slots can be called on a plain layout, including with null
    // arguments. The base keeps nothing from them: SetMultiline gets 1 here, yet GetMultiline is
    // expected to be 0 below.
    l->Spare66(); l->Spare67(); l->Spare68(); l->Spare69(); l->SetControlAttributes(nullptr);
    l->SetStreamWord(1); l->SetControlText(nullptr); l->SetMultiline(1); l->SetModeWord(1); l->ControlSet86(1);
    l->ControlSet87(1); l->ControlSet88(1); l->ControlSet89(1); l->ControlSet90(1); l->ControlSet91(1);
    l->ControlSet92(1); l->ControlSet99(1); l->ControlSet100(1); l->ControlSet101(1); l->ControlSet102(1);
    l->ControlSet103(1); l->ControlSet104(1); l->ControlSet106(1); l->ControlSet109(1); l->ControlSet110(1);
    l->ControlSet112(1); l->ControlSet114(1); l->SetControlWordY(3);
    l->Spare121(); l->Spare122(); l->Spare123(); l->Spare124(); l->Spare125(); l->Spare126();
    // Pointers and numbers are widened to one integer type so that a single loop can check them
    // all.
    const uintptr_t zeros[] = {l->GetStreamWord(), l->GetMultiline(), uintptr_t(l->GetControlText()), uintptr_t(l->GetSharedObject()),
                               l->GetModeWord(), l->GetLateValue(), l->ControlGet79(), l->ControlGet81(),
                               l->ControlGet82(), l->ControlGet83(), l->ControlGet93(), l->ControlGet94(),
                               l->ControlGet95(), l->ControlGet96(), uintptr_t(l->ControlGet97()),
                               l->ControlGet98(), l->ControlGet105(), l->ControlGet107(), l->ControlGet108(),
                               l->ControlGet111(), l->ControlGet113(), l->ControlGet115(),
                               uintptr_t(l->GetSecondSharedObject()), l->IsPageNumberControl()};
    for (uintptr_t zero : zeros) EXPECT_EQ(zero, 0u);
    EXPECT_EQ(l->GetControlWordX(), 1);
    // Still -1 although SetControlWordY was given 3 above. This getter and the one before it are
    // the control slots whose base answer is not 0.
    EXPECT_EQ(l->GetControlWordY(), -1);
    CXMemoryStream* first = l->CreateStream();
    CXMemoryStream* second = l->CreateStream();
    // Both streams are alive at this point, so different addresses prove different objects. The
    // caller owns what CreateStream returns and deletes it.
    EXPECT_NE(first, second);
    delete first;
    delete second;

    // Children: cloned from another content part, sorted both ways.
    auto* source = new report::LayoutObjectBase();
    source->CreateContentPart();
    // Pairs of top and left. The altitudes count down from 3, so the child at (12, 0) gets 3, (10,
    // 80) gets 2 and (10, 50) gets 1.
    const double tops[][2] = {{12, 0}, {10, 80}, {10, 50}};
    int32_t altitude = 3;
    for (const auto& at : tops) {
        auto* child = new report::LayoutObjectBase();
        child->CreateContentPart();
        child->rect = {at[0], at[0] + 5, at[1], at[1] + 10};
        child->SetAltitude(altitude--);
        source->Content()->Append(child);
    }
    l->AddItems(source->GetContentPart());
    ASSERT_EQ(l->GetItems()->Count(), 3);
    // At returns the address of the array entry, which itself holds a pointer, hence the cast to a
    // double pointer and the dereference.
    auto child = [&](int i) { return *static_cast<cabi::LayoutObject**>(l->GetItems()->At(i)); };
    // The source children are plain LayoutObjectBase objects, which answer 0 here. The clones made
    // by AddItems answer 1, so cloning changes the kind of layout.
    EXPECT_EQ(child(0)->IsControlLayout(), 1u);
    // With 1 the order is by top, then by left: the two children at top 10 come first, left 50
    // before left 80, and top 12 is last.
    l->SortItems(1);
    EXPECT_EQ(child(0)->GetLeft(), 50.0);
    EXPECT_EQ(child(1)->GetLeft(), 80.0);
    EXPECT_EQ(child(2)->GetTop(), 12.0);
    // With 0 the order is by altitude, lowest first.
    l->SortItems(0);
    EXPECT_EQ(child(0)->GetAltitude(), 1);
    EXPECT_EQ(child(2)->GetAltitude(), 3);
    source->Release();

    // Copies, attributes at once, growth, counting.
    report::LayoutObjectBase other;
    other.CreateContentPart();
    other.Assign(l);
    EXPECT_EQ(other.GetTypeCode(), 14u);
    EXPECT_EQ(other.GetHalfWordH(), 8u);
    EXPECT_EQ(other.GetAltitude(), 5);
    EXPECT_EQ(other.GetLayoutValueF(), -3.5);
    // Filled by position, so the order of the fields in LayoutAttributes matters. The records are
    // passed as pointers to j and k, which are still in scope when Init reads them.
    cabi::LayoutAttributes attributes{{1, 2, 3, 4}, 6, 0, 1, 2, 3, 0.5, 0, 0xFF, u"b.bmp", 1, 2, &j, &k, 7, 8};
    other.Init(&attributes);
    EXPECT_EQ(other.GetHeight(), 1.0);
    EXPECT_EQ(other.GetTypeCode(), 6u);
    EXPECT_EQ(other.GetRecordKRef()->words[0], 9u);
    static_cast<cabi::GrowingLayout&>(other).Grow(5, nullptr);
    // Init left a height of 2 - 1 = 1, and growing by 5 makes it 6.
    EXPECT_EQ(other.GetHeight(), 6.0);
    // AddRef returns the count before the call and Release the count after it. From a count of 1,
    // AddRef gives 1, the next Release gives 1, and the last one below gives 0.
    EXPECT_EQ(l->AddRef(), 1);
    EXPECT_EQ(l->Release(), 1);
    l->ReleaseContentPart();
    EXPECT_EQ(l->GetContentPart(), nullptr);
    // The altitude of 5 went with the content part, and the getter falls back to 0 instead of
    // failing.
    EXPECT_EQ(l->GetAltitude(), 0);
    EXPECT_EQ(l->Release(), 0);
    cabi::LayoutObject* standalone = new report::StandaloneLayout();
    EXPECT_EQ(standalone->GetTypeCode(), 4u);
    EXPECT_EQ(standalone->Release(), 0);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class AdapterSlotsTest : public ReportFixture {};

TEST_F(AdapterSlotsTest, EveryElementAdapterSlotAnswers) {
    report->SetName(u"ETAT");
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    report::ControlObject* control = AddControl(block, u"TEXTE", 14);
    cabi::ElementAdapter* a = control->Adapter();
    ASSERT_NE(a, nullptr);
    // The adapter has no count of its own: its references are counted on the control. The first
    // Adapter call takes the count from 1 to 2, the second to 3, and the Release below returns it
    // to 2.
    EXPECT_EQ(control->RefCount(), 2);
    EXPECT_EQ(control->Adapter(), a);  // the same adapter, one more reference
    EXPECT_EQ(a->Release(), 2);
    EXPECT_EQ(a->AddRef(), 2);
    EXPECT_EQ(a->Release(), 2);
    EXPECT_EQ(a->GetElement(), static_cast<void*>(control));
    EXPECT_EQ(std::u16string(a->GetName()), u"TEXTE");
    a->SetName(u"AUTRE");
    EXPECT_TRUE(control->Name().EqualsNoCaseText(u"AUTRE"));
    a->SetUniqueId(0x11223344, 0x55667788);
    // The first argument is the low half and the second the high half of the 64-bit id.
    EXPECT_EQ(a->GetUniqueId(), 0x5566778811223344ull);
    uint64_t renewed = a->RenewUniqueId();
    EXPECT_NE(renewed, 0x5566778811223344ull);
    EXPECT_EQ(a->GetUniqueId(), renewed);
    EXPECT_EQ(a->GetDatabaseManager(), nullptr);
    CXError error;
    EXPECT_EQ(a->FailOnElement(0, &error), 0u);
    // The call returns 0 and reports the failure through the error object, so a caller has to read
    // the id there.
    EXPECT_EQ(error.GetErrorId(), 210006u);
    EXPECT_EQ(a->GetExecutionObject(), nullptr);
    // The name is looked up without regard to case, and a block can be found from a control's
    // adapter. A found adapter carries a reference that the caller releases; an unknown name gives
    // null and leaves nothing to release.
    cabi::ElementAdapter* blockAdapter = a->GetAdapterOfElement(u"corps");
    ASSERT_NE(blockAdapter, nullptr);
    EXPECT_EQ(blockAdapter->GetElement(), static_cast<void*>(block));
    blockAdapter->Release();
    EXPECT_EQ(a->GetAdapterOfElement(u"nothing"), nullptr);
    EXPECT_EQ(a->ReservedQuery1() + a->ReservedQuery2() + a->ReservedQuery3() + a->ReservedQuery4() +
                  a->ReservedQuery5() + a->ReservedQuery6() + a->ReservedQuery7() + a->ReservedQuery8(),
              0u);
    cabi::ElementAdapter* self = a->GetSelfAdapter();
    EXPECT_EQ(self, a);
    // GetSelfAdapter returns the same pointer with one more reference, which has to be given back.
    self->Release();
    EXPECT_EQ(a->GetSourceName(), nullptr);
    EXPECT_EQ(a->GetObjectFamily(), 2u);
    EXPECT_EQ(a->QueryElementKind(), 2u);
    EXPECT_EQ(a->GetElementKind(), 2u);
    EXPECT_EQ(a->GetEventObject(), nullptr);
    a->Spare26(); a->Spare27(); a->Spare28(); a->Spare29(); a->Spare30(); a->Spare31(); a->Spare32();
    a->Spare33(); a->Spare34();
    CXValue value;
    EXPECT_EQ(a->GetPropertyByIndex(16, &value, &error), 1u);
    CXValue::SetType12(&value, 30.0);
    // Index 6 reaches the left edge of the control's rect. The value read through index 16 is
    // overwritten first, so only the success of that read is checked.
    EXPECT_EQ(a->SetPropertyByIndex(6, &value, &error), 1u);
    EXPECT_EQ(control->rect.left, 30.0);
    EXPECT_EQ(a->GetDrawingDC(), nullptr);  // not a drawing control
    EXPECT_EQ(a->GetDrawingObject(), nullptr);
    cabi::ElementAdapter* reportAdapter = a->GetReportAdapter();
    ASSERT_NE(reportAdapter, nullptr);
    // The kind tells elements apart: 0 for the report, 2 for the control above.
    EXPECT_EQ(reportAdapter->QueryElementKind(), 0u);
    EXPECT_EQ(std::u16string(reportAdapter->GetName()), u"ETAT");
    reportAdapter->Release();
    EXPECT_EQ(a->HasSourceOptions(), 0u);
    // Gives back the reference from the first Adapter call; the others were released along the
    // way.
    a->Release();
}

TEST_F(AdapterSlotsTest, EveryControlAdapterSlotAnswers) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    report::ControlObject* control = AddControl(block, u"T28", 28);
    report->furtherLengthX = 1;
    report->furtherLengthY = 0.5;
    control->rect = {0, 10, 0, 20};
    control->type28Word = 1;
    control->type28Text = u"1234567.5";
    control->caption = u"avant";
    control->type28TextColour = 0xFF;
    control->type28Background = 0xC0C0C0;
    control->type28Margins = {{100, 200, -5, 300}};
    control->type28Option = 4;
    control->textColour = 0x10;
    control->transparent = 1;
    control->multiline = 1;
    // The sizes are in bytes and include the closing null: 6 characters of 2 bytes make 12, and 8
    // make 16.
    std::memcpy(control->font.lfFaceName, u"Arial", 12);
    std::memcpy(control->type28Font.lfFaceName, u"Courier", 16);
    CXValue::SetType18(&control->inputMask, u"999 999 999,99");
    // The adapter is created between two sets of values on purpose. The caption and text colour
    // changed right after it show which fields are copied at construction and which are read on
    // each call.
    cabi::ControlAdapter* c = new report::ControlAdapterBase(control);
    control->caption = u"apres";
    control->textColour = 0x20;
    EXPECT_EQ(c->GetLevel(), 3u);
    EXPECT_EQ(c->AddRef(), 1);
    // Unlike the element adapter, this one keeps its own count starting at 1, so the last Release
    // below reaches 0 while the control lives on.
    EXPECT_EQ(c->Release(), 1);
    // The kind code is not the control's type: a control of type 28 answers 14 here.
    EXPECT_EQ(c->GetKindCode(), 14u);
    EXPECT_EQ(c->GetFormatKind(), 1u);
    EXPECT_EQ(std::u16string(c->GetMaskText()), u"999 999 999,99");
    EXPECT_EQ(std::u16string(c->GetCaption()), u"avant");  // a copy
    EXPECT_EQ(std::u16string(c->GetValueText()), u"1234567.5");
    int32_t inner[4] = {};
    c->GetInnerRect(inner);
    EXPECT_EQ(inner[0], 100);
    EXPECT_EQ(inner[1], 200);
    // The width of 20 less twice furtherLengthX is 18, times 1000 is 18000. The height of 10 less
    // twice 0.5 gives 9000 in the same way, and the fourth margin takes 300 from it.
    EXPECT_EQ(inner[2], 18000);  // a negative m2 counts as 0
    EXPECT_EQ(inner[3], 9000 - 300);
    // The option is translated, not passed through: the field holds 4 and the code is 1.
    EXPECT_EQ(c->GetOptionCode(), 1u);
    EXPECT_EQ(c->GetForeColour(), 0xFFu);
    EXPECT_EQ(c->GetBackColour(), 0xC0C0C0u);
    LOGFONTW font{};
    c->GetTypeFont(&font);
    EXPECT_EQ(std::u16string(font.lfFaceName), u"Courier");
    EXPECT_EQ(c->GetTextColour(), 0x20u);  // read when called
    // The control is transparent, and this all-ones value stands in place of a colour.
    EXPECT_EQ(c->GetBackgroundColour(), 0xFFFFFFFFu);
    c->GetFont(&font);
    EXPECT_EQ(std::u16string(font.lfFaceName), u"Arial");
    EXPECT_EQ(c->GetMultiline(), 1u);
    // The value is stored with a point and no grouping. The mask adds the spaces and the comma,
    // fills the decimals up to two places and leaves unused leading positions out.
    EXPECT_EQ(std::u16string(c->GetDisplayText()), u"1 234 567,50");
    EXPECT_EQ(c->GetNeutralColour(), 0xC0C0C0u);
    EXPECT_EQ(c->Release(), 0);

    // Dates and times in storage form through the date and time masks; an
    // empty mask or another format kind gives the value text unchanged.
    const struct {
        // The kind selects how the value is read: 2 takes year, month, day and 3 takes hours,
        // minutes, seconds. With HH:mm the value 140509 shows as 14:05, dropping the seconds the
        // mask has no place for.
        uint32_t kind;
        const char16_t* mask;
        const char16_t* value;
        const char16_t* shown;
    } cases[] = {
        {2, u"JJ/MM/AAAA", u"20261231", u"31/12/2026"}, {3, u"HH:mm", u"140509", u"14:05"},
        {2, u"", u"20261231", u"20261231"},            {7, u"JJ/MM/AAAA", u"20261231", u"20261231"},
    };
    for (const auto& k : cases) {
        control->type28Word = k.kind;
        control->type28Text = k.value;
        CXValue::SetType18(&control->inputMask, k.mask);
        // Created after the fields are set, because construction already copies some of them. Each
        // pass uses a new adapter and releases it at the end.
        cabi::ControlAdapter* adapter = new report::ControlAdapterBase(control);
        EXPECT_EQ(std::u16string(adapter->GetDisplayText()), k.shown);
        adapter->Release();
    }
}

}  // namespace
