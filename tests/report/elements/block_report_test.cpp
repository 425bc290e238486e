// Blocks and the report as their elements' container: events against a
// double of the VM's report object, altitudes, widths, break links,
// lookups, groups and path relocation.
#include <gtest/gtest.h>

#include "abi/vm_counted_object.h"
#include "frame/component/execution_link.h"
#include "frame/errors/xerror.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/control_group.h"
#include "report/elements/item_description.h"
#include "report/run/break_key.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/report/elements/report_vm_double.h"
#include "vm/binding/vm_settings.h"

namespace {

using report::BlockObject;
using report::ControlObject;

// Each test builds blocks and controls on the fixture's report, drives them, then compares the
// results with values worked out by hand. For events the double records calls as text, such as
// has:1/12 for a question and run:1/12 for a run, where 12 is the low word of 0x5000C. Answers
// must be given before ResolveEvents, and the report reaches the double through executionObject,
// which a test sets itself. Tests that change VM settings bind a new execution link afterwards and
// put the settings back at their end.
class BlockReportTest : public ReportFixture {
protected:
    void TearDown() override {
        // The base teardown still works on the report, and removing elements is reported to
        // executionObject, so the link to the double is cut first. The report is null here when a
        // test has released it itself, as DetachedGroupsActEmpty does.
        if (report) report->executionObject = nullptr;
        ReportFixture::TearDown();
    }
    ReportVMDouble vm;
};

// The block is asked about events 12 and 13, its controls about 12 and 19. Just the two controls
// that answered for 12 enter eventControls; the third has event 19 alone, which sets its own flag
// and the report's.
TEST_F(BlockReportTest, EventsResolveOnceAndRunAgainstTheVM) {
    BlockObject* block = AddBlock(u"CORPS", 4);
    block->SetUniqueId(1);
    ControlObject* first = AddControl(block, u"A", 14);
    first->SetUniqueId(2);
    ControlObject* unnamed = AddControl(block, u"B", 14);
    unnamed->SetUniqueId(0);
    ControlObject* third = AddControl(block, u"C", 14);
    third->SetUniqueId(3);
    vm.Answer(1, 0x5000C, 1, 1);
    vm.Answer(1, 0x5000D, 1, 1);
    vm.Answer(2, 0x5000C, 1, 1);
    vm.Answer(0, 0x5000C, 1, 1);
    vm.Answer(3, 0x50013, 1, 1);
    report->executionObject = &vm;
    block->ResolveEvents(&vm);
    EXPECT_EQ(vm.Joined(), "has:1/12 has:1/13 has:2/12 has:2/19 has:0/12 has:0/19 has:3/12 has:3/19");
    EXPECT_EQ(block->eventControls.size(), 2u);
    EXPECT_EQ(third->hasEvent19, 1u);
    EXPECT_EQ(report->event19Flag, 1u);
    vm.Forget();
    // The first pass keeps its answers in the elements, so a second pass puts no question to the
    // VM.
    block->ResolveEvents(&vm);
    EXPECT_TRUE(vm.Calls().empty());

    CXError error;
    block->RunBeforePrintEvents(&error);
    // The unnamed control has an identifier of 0: its event never runs.
    EXPECT_EQ(vm.Joined(), "current:CORPS run:1/12 current:A run:2/12");
    vm.Forget();
    block->RunAfterPrintEvent(&error);
    EXPECT_EQ(vm.Joined(), "current:CORPS run:1/13");
    // Running events may take references on the elements; both counts must be back at 1, or the
    // elements would outlive their report.
    EXPECT_EQ(block->RefCount(), 1);
    EXPECT_EQ(first->RefCount(), 1);
}

// The last argument of Answer is the result of the run, and 0 means failure. A failed block event
// keeps the controls from running, and a failed control keeps the controls after it from running.
TEST_F(BlockReportTest, AFailedEventStopsTheRestWithoutAJob) {
    BlockObject* block = AddBlock(u"CORPS", 4);
    block->SetUniqueId(0);
    ControlObject* a = AddControl(block, u"A", 14);
    a->SetUniqueId(5);
    ControlObject* b = AddControl(block, u"B", 14);
    b->SetUniqueId(6);
    vm.Answer(0, 0x5000C, 1, 0);
    vm.Answer(0, 0x5000D, 1, 1);
    vm.Answer(5, 0x5000C, 1, 0);
    vm.Answer(6, 0x5000C, 1, 1);
    report->executionObject = &vm;
    block->ResolveEvents(&vm);
    // Forget drops the recorded calls but keeps the answers, so the runs below still get the
    // results set above.
    vm.Forget();
    CXError error;
    block->RunBeforePrintEvents(&error);
    EXPECT_EQ(vm.Joined(), "current:CORPS run:0/12");  // the block's own event runs whatever its identifier
    // Now the block's event succeeds and control A is the one that fails: A runs, B with
    // identifier 6 does not. No new ResolveEvents is needed, since the result is asked for at the
    // run itself.
    vm.Answer(0, 0x5000C, 1, 1);
    vm.Forget();
    block->RunBeforePrintEvents(&error);
    EXPECT_EQ(vm.Joined(), "current:CORPS run:0/12 current:A run:5/12");
    vm.Forget();
    block->RunAfterPrintEvent(&error);
    EXPECT_TRUE(vm.Calls().empty());  // a block of identifier 0 has no after-print run
}

// The event object stays set on the control while its event runs only.
class CountedEventObject final : public cabi::VMCountedObject {
public:
    uintptr_t Query() override { return 0; }
    // Gives the count before the increase, while Release gives the count after the decrease. The
    // object lives on the test's stack, so Release must not delete it; the test reads count
    // directly.
    int32_t AddRef() override { return count++; }
    int32_t Release() override { return --count; }
    int32_t count = 1;
};

TEST_F(BlockReportTest, Event19RunsWithTheEventObjectSet) {
    BlockObject* block = AddBlock(u"CORPS", 4);
    ControlObject* control = AddControl(block, u"A", 14);
    control->SetUniqueId(7);
    vm.Answer(7, 0x50013, 1, 1);
    CountedEventObject event;
    CXError error;
    control->RunEvent19(&vm, &event, &error);
    EXPECT_EQ(vm.Joined(), "current:A run:7/19");
    // A count back at its starting 1 shows that whatever the control took while the event ran was
    // given back, and the pointer below is cleared with it.
    EXPECT_EQ(event.count, 1);
    EXPECT_EQ(control->GetEventObject(), nullptr);
    EXPECT_EQ(control->RefCount(), 1);
    // As with the before-print events, an identifier of 0 on a control suppresses the run, even
    // though the caller passes the VM and an event object.
    control->SetUniqueId(0);
    vm.Forget();
    control->RunEvent19(&vm, &event, &error);
    EXPECT_TRUE(vm.Calls().empty());
}

TEST_F(BlockReportTest, SubstituteAndBreakLinkLiveInRunTimeWords) {
    BlockObject* opening = AddBlock(u"H", 6);
    BlockObject* other = AddBlock(u"S", 4);
    opening->SetSubstitute(other);
    EXPECT_EQ(opening->Substitute(), other);
    EXPECT_EQ(opening->runTime[report::kSubstituteWord], reinterpret_cast<uintptr_t>(other));
    // Both links are stored in the same runTime array, so equal indexes would let a substitute
    // overwrite the break link.
    EXPECT_NE(report::kSubstituteWord, report::kBreakLinkWord);
}

// Kind 6 opens and kind 7 closes. Block 0 closes key 1 before any opener exists and gets its own
// link; block 1 opens key 1 and gets another; block 2 opens key 2; block 3 closes key 2 and joins
// block 2's link. Four blocks thus make three links.
TEST_F(BlockReportTest, BreakLinksPairBlocksByKey) {
    // A closing block read first makes its own link; an opening block never
    // searches.
    const uint16_t kinds[] = {7, 6, 6, 7};
    const uint32_t keys[] = {1, 1, 2, 2};
    std::vector<BlockObject*> blocks;
    for (int i = 0; i < 4; ++i) {
        auto* block = new BlockObject(report);
        block->typeCode = kinds[i];
        block->breakKey = keys[i];
        CXMemoryStream stream(1, 0, 64);
        block->WriteRecord(stream);
        // Writing leaves the position at the end of the record, so the stream is rewound before
        // reading. Each block is read and appended before the next is made, which makes the array
        // order the order of pairing.
        stream.Seek(0, 0);
        ASSERT_EQ(block->ReadRecord(stream), 1u);
        report->AppendBlock(block);
        blocks.push_back(block);
    }
    ASSERT_EQ(report->BreakLinkCount(), 3);
    EXPECT_EQ(blocks[0]->BreakLink()->footerBlock, blocks[0]);
    EXPECT_NE(blocks[1]->BreakLink(), blocks[0]->BreakLink());
    EXPECT_EQ(blocks[1]->BreakLink()->headerBlock, blocks[1]);
    EXPECT_EQ(blocks[3]->BreakLink(), blocks[2]->BreakLink());
    EXPECT_EQ(blocks[3]->BreakLink()->headerBlock, blocks[2]);
    EXPECT_EQ(blocks[3]->BreakLink()->footerBlock, blocks[3]);
}

// The rect fields run top, bottom, left, right. B spans 30 to 50 across and C 40 to 60, and they
// share heights 5 to 10, so C goes up to 2. D begins at 60, exactly where C ends, and a shared
// edge is no overlap.
TEST_F(BlockReportTest, AltitudesNumberOnlyOverlappingControls) {
    BlockObject* block = AddBlock(u"CORPS", 4);
    AddControl(block, u"A", 14)->rect = {0, 10, 0, 20};
    AddControl(block, u"B", 14)->rect = {0, 10, 30, 50};
    AddControl(block, u"C", 14)->rect = {5, 15, 40, 60};
    AddControl(block, u"D", 14)->rect = {0, 10, 60, 70};  // touches C's edge only
    block->AssignAltitudes();
    const int32_t expected[] = {1, 1, 2, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(block->ControlAt(i)->altitude, expected[i]) << i;
}

// A control may pass the new width by a small tolerance: 100.05 against 100 is accepted, 100.2 is
// refused with error 210021.
TEST_F(BlockReportTest, WidthKeepsControlsInside) {
    BlockObject* block = AddBlock(u"CORPS", 4);
    ControlObject* control = AddControl(block, u"A", 14);
    const struct {
        double right, width;
        uint32_t result;
    } cases[] = {{100.05, 100, 1}, {100.2, 100, 0}};
    for (const auto& c : cases) {
        control->rect.right = c.right;
        CXValue width;
        CXValue::SetType12(&width, c.width);
        // A new error object for each case keeps the identifier of one call from being read as the
        // result of another.
        CXError error;
        EXPECT_EQ(block->SetWidth(&width, &error), c.result);
        EXPECT_EQ(error.GetErrorId(), c.result ? 0u : 210021u);
        EXPECT_EQ(block->Width(), 100.0);
    }
}

TEST_F(BlockReportTest, Lookups) {
    report->SetName(u"ETAT");
    BlockObject* header = AddBlock(u"ENTETE", 2);
    BlockObject* end = AddBlock(u"FIN", 12);
    ControlObject* a = AddControl(header, u"Total", 14);
    ControlObject* b = AddControl(end, u"B", 14);
    ControlObject* c = AddControl(end, u"C", 14);
    // Names match without regard to case, and the search covers the report itself, its blocks and
    // their controls.
    EXPECT_EQ(report->FindElementByName(u"etat"), report);
    EXPECT_EQ(report->FindElementByName(u"fin"), end);
    EXPECT_EQ(report->FindElementByName(u"c"), c);
    EXPECT_EQ(report->FindElementByName(u"nothing"), nullptr);
    // 268 is 0x10C, and the search for it finds the block of kind 12, the value of its low byte.
    EXPECT_EQ(report->FindBlockOfKind(268), end);
    EXPECT_EQ(report->FindBlockOfKind(2), header);
    EXPECT_EQ(report->FindBlockOfKind(4), nullptr);
    EXPECT_EQ(report->FindControlByName(u"TOTAL"), a);
    // Positions count from 1 and run on through the blocks in order: 1 is Total in the first
    // block, 2 and 3 are B and C in the second. 0 and anything past the last control give null.
    EXPECT_EQ(report->GetControlAt(0), nullptr);
    EXPECT_EQ(report->GetControlAt(1), a);
    EXPECT_EQ(report->GetControlAt(3), c);
    EXPECT_EQ(report->GetControlAt(4), nullptr);
    report->groupNames = u"total,g";
    b->groupNames = u"g";
    c->groupNames = u"x,G";
    // A control that carries a group's name hides the group.
    EXPECT_EQ(report->FindElementByName(u"Total"), a);
    EXPECT_EQ(report->HasGroup(u"G"), 1u);
    // HasGroup looks at the report's own list; x is named by control C alone and so does not count
    // as a group.
    EXPECT_EQ(report->HasGroup(u"x"), 0u);
    auto* first = static_cast<report::ControlGroup*>(report->FindElementByName(u"g"));
    auto* second = report->FindGroup(u"G");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->MemberCount(), 2);
    EXPECT_EQ(second->MemberCount(), 2);
    EXPECT_EQ(first->GetElementKind(), 10u);
    // Each lookup makes a new group object with a count of 0, which belongs to the caller. That is
    // why both are deleted here and why the two pointers differ.
    EXPECT_EQ(first->RefCount(), 0);
    delete first;
    delete second;
}

// A group handed out by a lookup can outlive its members and even the report. Reading a property
// then fails with an error, while setting one succeeds with nothing to act on.
TEST_F(BlockReportTest, DetachedGroupsActEmpty) {
    BlockObject* block = AddBlock(u"CORPS", 4);
    ControlObject* a = AddControl(block, u"A", 14);
    a->groupNames = u"g";
    report->groupNames = u"g";
    report->executionObject = &vm;
    cabi::ElementAdapter* group = report->FindGroup(u"g")->Adapter();
    CXValue value;
    CXError error;
    ASSERT_EQ(group->GetPropertyByIndex(6, &value, &error), 1u);
    report->DeleteControl(a);
    EXPECT_EQ(vm.Joined(), "removed:A");
    EXPECT_EQ(block->ControlCount(), 0);
    // The deleted control was the sole member, so the group must have let go of it; a pointer left
    // behind would be read here after the control is gone.
    EXPECT_EQ(group->GetPropertyByIndex(6, &value, &error), 0u);
    EXPECT_EQ(error.GetErrorId(), 210041u);
    EXPECT_EQ(group->SetPropertyByIndex(6, &value, &error), 1u);
    cabi::ElementAdapter* survivor = report->FindGroup(u"g")->Adapter();
    // The double is detached before the report goes, and the member is nulled after the release so
    // that TearDown does not touch a destroyed report.
    report->executionObject = nullptr;
    report->Release();
    report = nullptr;
    EXPECT_EQ(survivor->GetPropertyByIndex(6, &value, &error), 0u);
    EXPECT_EQ(survivor->GetAdapterOfElement(u"A"), nullptr);
    EXPECT_EQ(survivor->Release(), 0);
    EXPECT_EQ(group->Release(), 0);
}

// The folder of savedDescriptionPath is swapped for the folder of descriptionPath, keeping the
// rest: \Projet\Etats\img\a.bmp becomes \Carte\Etats\img\a.bmp. The folder matches without regard
// to case. Paths outside it, an empty path, and settings other than 1 give 0 and an empty result.
TEST_F(BlockReportTest, RelocatePathFollowsVMSetting4) {
    report->savedDescriptionPath = u"\\Projet\\Etats\\liste.wde";
    report->descriptionPath = u"\\Carte\\Etats\\liste.wde";
    const struct {
        uintptr_t setting;
        const char16_t* path;
        uint32_t result;
        const char16_t* out;
    } cases[] = {
        {1, u"\\projet\\etats\\logo.bmp", 1, u"\\Carte\\Etats\\logo.bmp"},
        {1, u"\\Projet\\Etats\\img\\a.bmp", 1, u"\\Carte\\Etats\\img\\a.bmp"},
        {1, u"\\Ailleurs\\logo.bmp", 0, u""},
        {1, u"", 0, u""},
        {0, u"\\Projet\\Etats\\logo.bmp", 0, u""},
        {2, u"\\Projet\\Etats\\logo.bmp", 0, u""},
    };
    for (const auto& c : cases) {
        // The answer goes in before the link is bound, and each case binds a new link, so a case
        // runs under its own setting.
        vm::SetVMSettingAnswer(4, c.setting);
        frame::CXExecution link;
        ASSERT_EQ(link.Bind(vm::ThisModule()), 1u);
        CXString out;
        EXPECT_EQ(report->RelocatePath(CXString(c.path), out), c.result);
        EXPECT_EQ(std::u16string(out.GetText()), c.out);
    }
    BlockObject* block = AddBlock(u"CORPS", 4);
    block->image = u"\\Projet\\Etats\\fond.bmp";
    AddControl(block, u"A", 14)->image = u"\\Projet\\Etats\\a.bmp";
    vm::SetVMSettingAnswer(4, 1);
    frame::CXExecution link;
    link.Bind(vm::ThisModule());
    report->savedDescriptionPath = u"\\Projet\\Etats\\liste.wde";
    // Rewrites the image paths in place, for the block as well as for the control inside it.
    report->ResolveImagePaths();
    EXPECT_TRUE(block->image.EqualsNoCaseText(u"\\Carte\\Etats\\fond.bmp"));
    EXPECT_TRUE(block->ControlAt(0)->image.EqualsNoCaseText(u"\\Carte\\Etats\\a.bmp"));
    // The VM's answers and the frame's settings are two separate states; both are put back so that
    // later tests do not run with setting 4 at 1.
    vm::ResetVMSettingAnswers();
    frame::ResetVMSettings();
}

TEST_F(BlockReportTest, ItemDescriptionOlderLayoutsAndKinds) {
    // Runs the field writers in list order, so a list reads like the record's layout, then rewinds
    // and returns the reader's result.
    auto read = [](std::initializer_list<std::function<void(CXMemoryStream&)>> fields, report::CXItemDescription& d) {
        CXMemoryStream stream(1, 0, 64);
        for (const auto& field : fields) field(stream);
        stream.Seek(0, 0);
        return d.ReadRecord(stream);
    };
    // The value is captured by copy, because the returned writer runs after this call's parameter
    // is gone.
    auto u32 = [](uint32_t v) { return [v](CXMemoryStream& s) { s.WriteUInt32(v); }; };
    auto text = [](const char16_t* t) { return [t](CXMemoryStream& s) { s.WriteString(t); }; };
    auto reals = [](CXMemoryStream& s) { for (int i = 0; i < 4; ++i) s.WriteUInt64(0); };
    // No version word: three entries, old kind 4 makes one entry of 2 pairs.
    report::CXItemDescription old;
    ASSERT_EQ(read({u32(3), u32(10), text(u"a"), u32(1), u32(11), text(u"b"), u32(2), u32(12), text(u"c"), u32(3),
                    text(u"A"), text(u"B"), u32(6), u32(4), u32(7), text(u"C"), text(u"D"), text(u"E"), text(u"PIED"),
                    u32(8), u32(9), reals},
                   old),
              1u);
    EXPECT_EQ(old.kind, 4u);
    EXPECT_EQ(old.wordF, 0u);
    EXPECT_EQ(old.wordG, 1u);
    ASSERT_EQ(old.EntryCount(), 1);
    EXPECT_EQ(old.EntryAt(0)->word, 10u);
    // Each old entry becomes one pair of the new entry: pair 0 comes from a with 1 and pair 1 from
    // b with 2. The entry's word 10 is that of the first old entry.
    EXPECT_EQ(old.EntryAt(0)->PairAt(1)->value, 2u);
    EXPECT_TRUE(old.blockName.EqualsNoCaseText(u"PIED"));
    // Version 56: word A present; old kind 6 is kind 5 with F kept.
    report::CXItemDescription v56;
    ASSERT_EQ(read({u32(56), u32(1), u32(10), text(u"a"), u32(1), text(u"A"), u32(5), text(u"B"), u32(6), u32(6),
                    u32(7), text(u"C"), text(u"D"), text(u"E"), text(u"PIED"), u32(8), u32(9), reals},
                   v56),
              1u);
    EXPECT_EQ(v56.kind, 5u);
    EXPECT_EQ(v56.wordA, 5u);
    EXPECT_EQ(v56.wordF, 1u);
    // Version 59 kind 5: a number past 2 reads as 0; no marker keeps the text.
    for (const auto& [stored, textE, number] : {std::tuple{u" \u00A47", u"", 0}, std::tuple{u"Total", u"Total", 0},
                                                  std::tuple{u"Total \u00A41", u"Total", 1}}) {
        report::CXItemDescription d;
        ASSERT_EQ(read({u32(59), u32(0), u32(5), text(u"A"), u32(0), text(u"B"), u32(0), u32(0), text(u"C"),
                        text(u"D"), text(stored), text(u"CORPS"), u32(0), u32(0), reals, u32(1), u32(1)},
                       d),
                  1u);
        EXPECT_EQ(std::u16string(d.textE.GetText()), textE);
        EXPECT_EQ(d.kind5Number, number);
    }
    report::CXItemDescription kinds;
    // The kind is set before the count, because new entries get as many pairs as the kind calls
    // for, four for kind 6.
    kinds.kind = 6;
    kinds.SetEntryCount(3);
    EXPECT_EQ(kinds.EntryAt(2)->pairs.size(), 4u);
    kinds.SetEntryCount(0);
    EXPECT_EQ(kinds.EntryCount(), 0);
    EXPECT_EQ(report::CXItemDescription::PairsOfKind(4), 2u);
    EXPECT_EQ(report::CXItemDescription::PairsOfKind(7), 4u);
    EXPECT_EQ(report::CXItemDescription::PairsOfKind(2), 1u);
    report::CXItemDescription huge;
    // The record claims 0x7FFFFFFF entries but ends after one more word, so the read must fail and
    // return 0.
    EXPECT_EQ(read({u32(59), u32(0x7FFFFFFF), u32(5)}, huge), 0u);
}

}  // namespace
