// The block steps of the run engine: substitutes, the page header's fit,
// where PlaceLayout puts a layout (this page, the next one, split), the
// device's cancel, page breaks after invisible blocks, the adjust-height
// fit, body copies filling the page and reset-after-print controls.
#include <gtest/gtest.h>

#include <string>

#include "report/elements/script_values.h"
#include "report/run/block_kinds.h"
#include "report/run/body_complement_engine.h"
#include "tests/report/elements/report_vm_double.h"
#include "tests/report/run/engine_fixture.h"

namespace {

using report::BlockObject;

TEST_F(EngineTest, ASubstitutePrintsItsControlsWithTheBlocksKind) {
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 10);
    AddControl(body, u"A", 15);
    // The substitute has another kind (30) and height (12) than the body, so the checks below can
    // tell which block supplies what: the kind comes from the body, the controls and the height
    // from the substitute.
    BlockObject* other = Block(u"AUTRE", 30, 12);
    AddControl(other, u"B", 15);
    body->SetSubstitute(other);
    BlockObject* used = nullptr;
    auto* layout = static_cast<report::BlockLayout*>(engine->CreateLayoutByKind(report::kBodyBlock, &used, -1));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(used, other);
    EXPECT_EQ(layout->GetTypeCode(), report::kBodyBlock);
    EXPECT_NE(layout->FindChild(u"B"), nullptr);
    EXPECT_EQ(layout->FindChild(u"A"), nullptr);
    EXPECT_DOUBLE_EQ(layout->GetHeight(), 12);
    layout->Release();
    // With no block of the kind, the result is null and the out parameter is cleared too, so it
    // does not keep the block of the previous call.
    EXPECT_EQ(engine->CreateLayoutByKind(report::kEndBlock, &used, -1), nullptr);
    EXPECT_EQ(used, nullptr);
}

TEST_F(EngineTest, APageHeaderMayExceedTheBodyHeightByATenthOfAMillimetre) {
    Block(u"BAS", report::kPageFooterBlock, 10);  // body height 90
    job->runningEngine = engine;
    BlockObject* header = Block(u"HAUT", report::kPageHeaderBlock, 0);
    // The limit is 90 + 0.1: a header of 90.1 is built, one of 90.2 is refused with an error that
    // stops the job. When an end is already requested the same header is still refused, but
    // without an error or a stop.
    const struct {
        double height;
        uint32_t endRequested;
        bool built;
        uint32_t error;
    } cases[] = {{90.1, 0, true, 0}, {90.2, 0, false, 210044}, {90.2, 1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // The error and the stop flag outlast a case. The second case sets both and the third
        // expects neither, so they are cleared each time.
        service->GetErrorObject()->Clear();
        job->stopping = 0;
        job->endRequested = c.endRequested;
        header->rect.bottom = c.height;
        BlockObject* used = nullptr;
        cabi::LayoutObject* layout = engine->CreatePageBlock(report::kPageHeaderBlock, &used);
        EXPECT_EQ(layout != nullptr, c.built);
        EXPECT_EQ(ErrorId(), c.error);
        EXPECT_EQ(job->stopping, c.error ? 1u : 0u);
        // The flag must be back at 0 after a refusal as well as after a success, or later layouts
        // would be taken for parts of a page header.
        EXPECT_EQ(engine->buildingPageHeader, 0u);
        if (layout) layout->Release();
    }
}

TEST_F(EngineTest, PlaceLayoutKeepsMovesOrOverflowsALayout) {
    // The page body is 100 high. A layout of 30 with 20 left goes to a new page and leaves 70;
    // when it may not move it stays and leaves 20 - 30 = -10. One of 150 fits no page, so it
    // stays, leaves -130, and it and its child lose their breakable word. In the tolerance case
    // the layout is 0.00005 too high, yet it counts as fitting and the space left becomes 0, not a
    // small negative number.
    const struct {
        const char* name;
        double spaceLeft, height;
        uint32_t breakable;
        int pageEnds;
        double spaceAfter;
        uint32_t breakableAfter, childBreakableAfter;
    } cases[] = {
        {"fits", 100, 30, 1, 0, 70, 1, 1},
        {"fits within the job's fit tolerance", 30.00005, 30.0001, 1, 0, 0, 1, 1},
        {"moves whole to the next page", 20, 30, 1, 1, 70, 1, 1},
        {"stays and overflows when it cannot move", 20, 30, 0, 0, -10, 0, 1},
        {"higher than a page: split over pages, children too", 20, 150, 1, 0, -130, 0, 0},
    };
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 0);
    AddControl(body, u"A", 15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        job->spaceLeft = c.spaceLeft;
        device.pageEnds = 0;
        body->rect.bottom = c.height;
        body->layoutWordA = c.breakable;
        BlockObject* used = nullptr;
        cabi::LayoutObject* layout = engine->CreateLayoutByKind(report::kBodyBlock, &used, -1);
        ASSERT_NE(layout, nullptr);
        // Held takes a reference of its own, so the layout can still be examined after the test
        // gives up its reference below. The count of 2 is then Held plus the page list.
        Held held(layout);
        EXPECT_EQ(engine->PlaceLayout(layout, used, 1), 1u);
        layout->Release();
        EXPECT_EQ(device.pageEnds, c.pageEnds);
        EXPECT_NEAR(job->spaceLeft, c.spaceAfter, 1e-9);
        EXPECT_EQ(layout->GetLayoutWordA(), c.breakableAfter);
        auto* child = static_cast<report::BlockLayout*>(layout)->FindChild(u"A");
        EXPECT_EQ(child->GetLayoutWordA(), c.childBreakableAfter);
        ASSERT_EQ(Placed(), 1);
        EXPECT_EQ(PlacedAt(0), layout);
        EXPECT_EQ(held.Count(), 2) << "the page list holds one reference";
        // Empties the page list; otherwise the next case would find two placed layouts.
        job->ReleasePlacedBlocks();
    }
}

TEST_F(EngineTest, ACancelStopsTheJobBeforeTheLayoutIsPlaced) {
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 10);
    // Both codes stop the job with status -2. Only the nonzero one also requests a restart and
    // makes Flush the first operation the device records.
    for (uint32_t code : {0u, 7u}) {
        SCOPED_TRACE(code);
        job->stopping = 0;
        job->restartRequested = 0;
        device.lines.clear();
        // Makes the device report the cancel at the first poll, before PlaceLayout has put
        // anything on the page.
        device.pollsBeforeStop = 0;
        device.stopCode = code;
        cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(body, -1);
        Held held(layout);
        EXPECT_EQ(engine->PlaceLayout(layout, body, 1), 0u);
        layout->Release();
        EXPECT_EQ(held.Count(), 1) << "nothing else holds it";
        EXPECT_EQ(Placed(), 0);
        EXPECT_EQ(job->stopping, 1u);
        EXPECT_EQ(job->status, -2);
        EXPECT_EQ(job->restartRequested, code ? 1u : 0u);
        // The emptiness test comes first because a cancel with code 0 may leave no recorded line
        // to index.
        EXPECT_EQ(!device.lines.empty() && device.lines[0].operation == u"Flush", code != 0);
    }
}

TEST_F(EngineTest, AnEndRequestSendsThePageAndStopsBeforeTheNextLayout) {
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 10);
    // This block is only on the page list so far. The end request makes the next PlaceLayout send
    // that page and then refuse its own layout, so the device gets one block, not two.
    EXPECT_EQ(engine->PrintBlockOfKind(report::kBodyBlock), 1u);
    job->endRequested = 1;
    cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(body, -1);
    Held held(layout);
    EXPECT_EQ(engine->PlaceLayout(layout, body, 1), 0u);
    layout->Release();
    EXPECT_EQ(device.placed.size(), 1u) << "the page placed so far reaches the device";
    EXPECT_EQ(held.Count(), 1);
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(job->stopping, 1u);
}

// An end asked by the record's after-print event (a failed one asks) takes
// the same step: the record's page reaches the device before the stop.
TEST_F(EngineTest, AnEndAskedAfterARecordSendsItsPageAsWell) {
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 10);
    // The id and the double's answer are in place before ResolveEvents connects the block's events
    // to the double.
    body->SetUniqueId(1);
    ReportVMDouble vm;
    vm.Answer(1, 0x5000D, 1, 0);
    report->executionObject = &vm;
    report->printJob = job;
    body->ResolveEvents(&vm);
    EXPECT_EQ(engine->PrintRecord(1), 1u);
    // The double is a local, so the report must let go of it before the test ends. This is done
    // ahead of the ASSERT, which could leave the function early.
    report->executionObject = nullptr;
    report->printJob = nullptr;
    ASSERT_EQ(device.placed.size(), 1u) << "the record printed reaches the device";
    EXPECT_EQ(device.placed[0].kind, report::kBodyBlock);
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(job->stopping, 1u);
    // The request is used up by the stop: endRequested is back at 0 and only stopping remains set.
    EXPECT_EQ(job->endRequested, 0u);
}

TEST_F(EngineTest, AnInvisibleBlockBreaksThePageOnlyBeforeAnotherRecord) {
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 10);
    BlockObject* start = Block(u"DEBUT", report::kStartBlock, 10);
    for (BlockObject* block : {body, start}) {
        block->visible = 0;
        block->wordA = 1;  // page break after
    }
    EXPECT_EQ(engine->PrintBlockOfKind(report::kBodyBlock), 1u);
    EXPECT_EQ(device.pageEnds, 0) << "the last record leaves no empty page";
    // The start block's break takes effect although the body's, with the same settings, did not:
    // only the body's break depends on another record following.
    EXPECT_EQ(engine->PrintBlockOfKind(report::kStartBlock), 1u);
    EXPECT_EQ(device.pageEnds, 1);
    EXPECT_EQ(Placed(), 0);
}

TEST_F(EngineTest, AnAdjustedBlockFillsTheSpaceLeft) {
    // A block of 20 grows to the 60 left. With 0.5 left it takes a whole page body, 100, instead
    // of a sliver. A block of 80 does not fit in 60, so it gets 60 + 100 = 160 and is marked
    // unbreakable, which keeps it on this page to be split.
    const struct {
        double spaceLeft, height;
        double bottom;
        uint32_t breakable;
    } cases[] = {
        {60, 20, 60, 1},
        {0.5, 20, 100, 1},    // under 1 mm left: the whole page body
        {60, 80, 160, 0},     // higher: this page and a whole one more
    };
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 0);
    body->wordC = 1;  // adjust height
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        job->spaceLeft = c.spaceLeft;
        body->rect.bottom = c.height;
        cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(body, -1);
        ASSERT_NE(layout, nullptr);
        cabi::LayoutRect rect{};
        layout->GetRect(&rect);
        EXPECT_DOUBLE_EQ(rect.bottom, c.bottom);
        EXPECT_EQ(layout->GetLayoutWordA(), c.breakable);
        layout->Release();
    }
    // The body still has height 80 with 60 left from the last case, which gave 160; here the
    // height must stay 80.
    job->pageDescriptionDestination = 1;
    cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(body, -1);
    EXPECT_DOUBLE_EQ(layout->GetHeight(), 80) << "a page description is never adjusted";
    layout->Release();
}

TEST_F(EngineTest, BodyCopiesFillThePageAfterTheLastRecord) {
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 20);
    body->wordE = 1;  // fill the page
    report::BodyComplementRunEngine variant(job, service, report, &device, nullptr, nullptr);
    // With 50 left, two copies of 20 fit and 10 remains. With 39.99995, the first copy leaves
    // 19.99995: the plain comparison refuses a second copy, while the fit test accepts a shortfall
    // of 0.00005.
    const struct {
        report::RunEngine* engine;
        double spaceLeft;
        int32_t copies;
    } cases[] = {
        {engine, 50, 2},
        {engine, 39.99995, 1},    // the plain engine compares with the space left
        {&variant, 39.99995, 2},  // the variant uses the job's fit test
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spaceLeft);
        job->spaceLeft = c.spaceLeft;
        EXPECT_EQ(c.engine->PrintFooterBlocks(), uint32_t(c.copies));
        EXPECT_EQ(Placed(), c.copies);
        // Filling stops when no further copy fits and does not itself end the page.
        EXPECT_EQ(device.pageEnds, 0);
        job->ReleasePlacedBlocks();
    }
    job->spaceLeft = 50;
    // A copy of height 0 would use up no space, so a loop that waits for the space to run out
    // needs this case excluded.
    body->rect.bottom = 0;
    EXPECT_EQ(engine->PrintFooterBlocks(), 0u) << "a line without height fills nothing";
    body->rect.bottom = 20;
    body->wordE = 0;
    EXPECT_EQ(engine->PrintFooterBlocks(), 0u);
}

TEST_F(EngineTest, BodyCopiesThatFillThePageShowNoRecordValues) {
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 20);
    body->wordE = 1;  // fill the page
    report::ControlObject* item = AddControl(body, u"NOM", 15);
    report::ControlObject* caption = AddControl(body, u"TITRE", 14);
    CXValue value;
    report::SetStringValue(&value, u"Dupont");
    item->SetValue(&value);
    report::SetStringValue(&value, u"Nom :");
    caption->SetValue(&value);
    BlockObject* used = nullptr;
    cabi::LayoutObject* line = engine->CreateLayoutByKind(report::kBodyBlock, &used, -1);
    // Shows first that an ordinary line carries the value, so that the empty texts further down
    // can only come from the filling.
    ASSERT_EQ(std::u16string(static_cast<report::BlockLayout*>(line)->FindChild(u"NOM")->GetControlText()->GetText()),
              u"Dupont");
    line->Release();
    job->spaceLeft = 50;
    // An ASSERT, because with no copies placed the loop below would check nothing and pass.
    ASSERT_EQ(engine->PrintFooterBlocks(), 2u);
    for (int32_t i = 0; i < Placed(); ++i) {
        auto* copy = static_cast<report::BlockLayout*>(PlacedAt(i));
        EXPECT_TRUE(copy->FindChild(u"NOM")->GetControlText()->IsEmpty());
        EXPECT_EQ(std::u16string(copy->FindChild(u"TITRE")->GetControlText()->GetText()), u"Nom :");
    }
    job->ReleasePlacedBlocks();
}

TEST_F(EngineTest, AResetAfterPrintControlShowsZeroOnceItsBlockIsPrinted) {
    BlockObject* body = Block(u"CORPS", report::kBodyBlock, 10);
    report::ControlObject* control = AddControl(body, u"A", 15);
    // This flag marks the control for reset after printing. The reset stores the number 0 even
    // though the control held a text.
    control->optionFlags[1] = 1;
    CXValue text;
    report::SetStringValue(&text, u"abc");
    control->SetValue(&text);
    EXPECT_EQ(engine->PrintBlockOfKind(report::kBodyBlock), 1u);
    CXValue shown;
    control->GetValue(&shown);
    EXPECT_EQ(Integer(shown), 0);
    EXPECT_EQ(Placed(), 1);
    job->ReleasePlacedBlocks();
}

}  // namespace
