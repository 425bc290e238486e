// Page ends: the page's blocks sent in order and each released once
// whatever stops the sending (a refused layout, a cancel), a repeated group
// header carrying the rest over, an overflowing last body, the body
// complement and its errors, blocks printed by name.
#include <gtest/gtest.h>

#include <vector>

#include "report/run/block_kinds.h"
#include "report/run/body_complement_engine.h"
#include "tests/report/run/engine_fixture.h"

namespace {

using report::BlockObject;

// Puts layouts straight onto the job's page, runs a page end or a complement, then looks at three
// places: what the device received, what is still on the page, and how many references each layout
// has. The test's own reference in held keeps a layout readable after the job has dropped it.
class PageEndsTest : public EngineTest {
protected:
    // A block's layout put on the page; the test keeps a reference to it.
    cabi::LayoutObject* Put(uint16_t kind, double height, uint32_t breakable = 1) {
        // The new layout comes with one reference, which passes to the job when it is placed; the
        // AddRef before that makes the test's own. A layout on the page therefore has two, and one
        // that was sent has one.
        BlockObject* block = Block(u"B", kind, height);
        block->layoutWordA = breakable;
        cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(block, -1);
        layout->AddRef();
        job->AddPlacedBlock(layout);
        held.push_back(layout);
        return layout;
    }
    std::vector<int32_t> Counts() {
        std::vector<int32_t> out;
        for (cabi::LayoutObject* layout : held) {
            // AddRef returns the count as it was before the call: 1 when only the test holds the
            // layout, 2 while the job does too. The Release puts the count back.
            out.push_back(layout->AddRef());
            layout->Release();
        }
        return out;
    }
    // The kinds still on the job's page, in order; SentKinds gives those the device has received,
    // which stay recorded after the page has ended.
    std::vector<uint16_t> PlacedKinds() {
        std::vector<uint16_t> out;
        for (int32_t i = 0; i < Placed(); ++i) out.push_back(PlacedAt(i)->GetTypeCode());
        return out;
    }
    std::vector<uint16_t> SentKinds() {
        std::vector<uint16_t> out;
        for (const auto& placed : device.placed) out.push_back(placed.kind);
        return out;
    }
    void TearDown() override {
        // The job's references go first, then the test's, so a layout left on the page by a failed
        // check is freed as well.
        job->ReleasePlacedBlocks();
        for (cabi::LayoutObject* layout : held) layout->Release();
        EngineTest::TearDown();
    }
    std::vector<cabi::LayoutObject*> held;
};

TEST_F(PageEndsTest, APageEndSendsTheBlocksInOrderAndTurnsThePage) {
    for (double height : {10.0, 20.0, 30.0}) Put(report::kBodyBlock, height);
    job->spaceLeft = 40;
    EXPECT_EQ(engine->PageBreak(), 1u);
    ASSERT_EQ(device.placed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(device.placed[i].page, 1);
        EXPECT_DOUBLE_EQ(device.placed[i].height, 10.0 * double(i + 1));
    }
    EXPECT_EQ(device.pageEnds, 1);
    EXPECT_EQ(Placed(), 0);
    // Back to the full page height of 100, whatever was left on the page before.
    EXPECT_DOUBLE_EQ(job->spaceLeft, 100);
    EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 1, 1}));
}

// The cancel is asked for after a block is sent: with no poll before it one block has gone, with
// one poll two have. A refusal raises an error and requests the end, a cancel only stops the job,
// and code 4 also asks for a restart. In none of the three does the page end on the device.
TEST_F(PageEndsTest, ARefusalOrACancelReleasesEveryLayoutOnce) {
    const struct {
        const char* name;
        int refuseAt, pollsBeforeCancel;
        uint32_t cancelCode;
        size_t sent;
        uint32_t error, endRequested, stopping, restart;
    } cases[] = {
        {"refused", 1, -1, 0, 1, 210003, 1, 0, 0},
        {"cancelled", -1, 0, 0, 1, 0, 0, 1, 0},
        {"cancelled for a restart", -1, 1, 4, 2, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The layouts of the case before are let go first. The job is then replaced because its
        // end and stop requests would carry over, and the engine must be pointed at the new one
        // since the old is deleted. The device is kept, so its record and settings are reset by
        // hand.
        for (cabi::LayoutObject* layout : held) layout->Release();
        held.clear();
        delete job;
        job = new report::PrintJob(service, &device);
        job->pageHeight = 100;
        engine->job = job;
        service->GetErrorObject()->Clear();
        device.placed.clear();
        device.placeCalls = 0;
        device.refuseAt = c.refuseAt;
        device.pollsBeforeStop = c.pollsBeforeCancel;
        device.stopCode = c.cancelCode;
        for (int i = 0; i < 3; ++i) Put(report::kBodyBlock, 10);
        engine->PageBreak();
        EXPECT_EQ(device.placed.size(), c.sent);
        EXPECT_EQ(ErrorId(), c.error);
        EXPECT_EQ(job->endRequested, c.endRequested);
        EXPECT_EQ(job->stopping, c.stopping);
        EXPECT_EQ(job->restartRequested, c.restart);
        EXPECT_EQ(Placed(), 0);
        EXPECT_EQ(device.pageEnds, 0);
        EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 1, 1}));
    }
}

TEST_F(PageEndsTest, ARepeatedGroupHeaderBeginsTheNextPageWithTheBlocksAfterIt) {
    // Heights run from 5 to 10, so the header at index 3 is 8 high and the two bodies after it 9
    // and 10. Those three stay for the next page and leave 100 - 27 = 73.
    for (int i = 0; i < 6; ++i) Put(i == 3 ? report::kGroupHeaderBlock : report::kBodyBlock, 5.0 + i);
    engine->repeatHeaderIndex = 3;
    job->spaceLeft = 10;
    engine->PageBreak();
    ASSERT_EQ(device.placed.size(), 3u);
    EXPECT_EQ(device.pageEnds, 1);
    EXPECT_EQ(PlacedKinds(), (std::vector<uint16_t>{report::kGroupHeaderBlock, report::kBodyBlock, report::kBodyBlock}));
    // The very same layout is carried over, not a new one built from the block, and so the job
    // still holds its reference to the last three.
    EXPECT_EQ(PlacedAt(0), held[3]);
    EXPECT_DOUBLE_EQ(job->spaceLeft, 100 - (8 + 9 + 10));
    // The index is used up by the page end; left at 3 it would point into the new page's list.
    EXPECT_EQ(engine->repeatHeaderIndex, -1);
    EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 1, 1, 2, 2, 2}));
}

TEST_F(PageEndsTest, AnOverflowingLastBodyBlockIsSentAfterTheFooterIsPrepared) {
    Put(report::kBodyBlock, 60);
    // The two bodies take 120 of a page of 100, which gives the -20 below. The second, with its
    // layout word at 0, still goes out on this page, and the overflow is noted in bodyOverflowed,
    // which the complement at a page end takes into account.
    Put(report::kBodyBlock, 60, 0);
    job->spaceLeft = -20;
    engine->PageBreak();
    EXPECT_EQ(device.placed.size(), 2u);
    EXPECT_EQ(engine->bodyOverflowed, 1u);
    EXPECT_EQ(device.pageEnds, 1);
    EXPECT_DOUBLE_EQ(job->spaceLeft, 100);
}

TEST_F(PageEndsTest, TheBodyComplementRefusesWhatDoesNotFit) {
    const struct {
        const char* name;
        bool complementBlock, inHeader;
        double height;
        uint32_t error;
    } cases[] = {
        {"no complement block", false, false, 10, 210051},
        {"higher than the space left", true, false, 40.2, 210052},
        {"negative", true, false, -3, 210052},
        {"in a page header", true, true, 10, 210046},
        {"within a tenth of a millimetre", true, false, 40.05, 0},
    };
    BlockObject* complement = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made only when a case first needs it, so the case without a complement block has to stay
        // first in the table.
        if (c.complementBlock && !complement) complement = Block(u"CC", report::kBodyComplementBlock, 5);
        service->GetErrorObject()->Clear();
        // With 40 left, 40.05 is accepted and 40.2 refused. A height of -3 is refused too, while
        // -1 is the special value that fills the page.
        job->spaceLeft = 40;
        engine->buildingPageHeader = c.inHeader;
        engine->PrintBodyComplement(c.height);
        EXPECT_EQ(ErrorId(), c.error);
        EXPECT_EQ(Placed(), c.error ? 0 : 1);
        // A refused complement places nothing but lets the job go on, unlike a block printed by a
        // wrong name, which stops it.
        EXPECT_EQ(job->stopping, 0u);
        job->ReleasePlacedBlocks();
    }
}

TEST_F(PageEndsTest, AForcedComplementFillsThePageWhichThenEnds) {
    BlockObject* complement = Block(u"CC", report::kBodyComplementBlock, 5);
    AddControl(complement, u"TRAIT", 23);
    Put(report::kBodyBlock, 60);
    job->spaceLeft = 40;
    // With -1 the complement takes all that is left, 40 here instead of the block's own 5, and the
    // page is then sent at once.
    engine->PrintBodyComplement(-1.0);
    EXPECT_EQ(SentKinds(), (std::vector<uint16_t>{report::kBodyBlock, report::kBodyComplementBlock}));
    EXPECT_DOUBLE_EQ(device.placed[1].height, 40);
    EXPECT_EQ(device.pageEnds, 1);
    EXPECT_DOUBLE_EQ(job->spaceLeft, 100);
}

TEST_F(PageEndsTest, TheFlagWordPlacesTheComplementAtAPageEnd) {
    Block(u"CC", report::kBodyComplementBlock, 5);
    using K = std::vector<uint16_t>;
    const uint16_t body = report::kBodyBlock, start = report::kStartBlock, end = report::kEndBlock,
                   cc = report::kBodyComplementBlock;
    // With no flag the complement follows the last body, and needs a body on the page or one that
    // overflowed into it, in which case it goes first. Flag 8 moves it behind the end block but
    // still needs a body; flag 16 lifts that need.
    const struct {
        uint32_t flags;
        K page, after;
        uint32_t overflowed = 0;
    } cases[] = {
        {0, {body, body, end}, {body, body, cc, end}},   // just after the last body
        {0, {start}, {start}},                           // no body on the page
        {0, {end}, {cc, end}, 1},                        // the page began inside a body
        {16, {start}, {start, cc}},
        {8, {start}, {start}},                           // at the end, but not without a body
        {8, {body, end}, {body, end, cc}},
        {8 | 16, {start}, {start, cc}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        report->wordH1 = c.flags;
        for (uint16_t kind : c.page) Put(kind, 10);
        job->spaceLeft = 30;
        engine->bodyOverflowed = c.overflowed;
        engine->PrintBodyComplementAtPageEnd();
        EXPECT_EQ(PlacedKinds(), c.after);
        // The space left changes only when a complement was added; the blocks themselves stay on
        // the page, as this call does not send them.
        EXPECT_DOUBLE_EQ(job->spaceLeft, c.after.size() > c.page.size() ? 100 : 30);
        job->ReleasePlacedBlocks();
    }
    // Flag 16 would add a complement even to a page without a body, so an empty page here can only
    // come from the destination.
    report->wordH1 = 16;
    job->pageDescriptionDestination = 1;
    engine->PrintBodyComplementAtPageEnd();
    EXPECT_EQ(Placed(), 0) << "never on a page description";
}

TEST_F(PageEndsTest, TheComplementVariantFillsBelowTheLastBodyBeforeThePageEnds) {
    Block(u"CC", report::kBodyComplementBlock, 5);
    report::BodyComplementRunEngine variant(job, service, report, &device, nullptr, nullptr);
    Put(report::kBodyBlock, 10);
    job->spaceLeft = 90;
    // Its own PageBreak adds the complement without a separate call, sized to the 90 that are
    // left, before the page is sent.
    variant.PageBreak();
    EXPECT_EQ(SentKinds(), (std::vector<uint16_t>{report::kBodyBlock, report::kBodyComplementBlock}));
    EXPECT_DOUBLE_EQ(device.placed[1].height, 90);
    EXPECT_EQ(device.pageEnds, 1);
}

TEST_F(PageEndsTest, ABlockPrintedByNameIsOfKindFive) {
    // The block is of kind 30, yet its layout comes out as kNamedBlock: printing by name sets the
    // kind.
    Block(u"TOTAL", 30, 10);
    EXPECT_EQ(engine->PrintBlockByName(u"TOTAL", 0), 1u);
    EXPECT_EQ(PlacedKinds(), (std::vector<uint16_t>{report::kNamedBlock}));
    const struct {
        const char16_t* name;
        uint32_t inHeader;
        uint32_t error;
    } cases[] = {{u"total", 0, 210011}, {nullptr, 0, 210011}, {u"TOTAL", 1, 210012}};
    for (const auto& c : cases) {
        service->GetErrorObject()->Clear();
        // Each failure stops the job, so the flag is cleared for the next case to show its own
        // stop.
        job->stopping = 0;
        engine->buildingPageHeader = c.inHeader;
        EXPECT_EQ(engine->PrintBlockByName(c.name, 0), 0u);
        EXPECT_EQ(ErrorId(), c.error);
        EXPECT_EQ(job->stopping, 1u);
    }
    EXPECT_EQ(Placed(), 1);
}

}  // namespace
