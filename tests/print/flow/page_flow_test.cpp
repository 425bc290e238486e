// The page flow over recording destinations: where each layout lands (its
// page and top as the print thread replays it), page breaks, fit tests,
// start and end blocks by report flag, refusals, page totals and the
// layouts' references.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frame/text/xstring.h"
#include "print/engine/flow/page_flow_engine.h"
#include "tests/print/destinations/layout_double.h"
#include "tests/print/print_job_fixture.h"

namespace {

using namespace printtest;
using print::PageFlowSetup;

using Placement = std::pair<int, double>;  // page, top

class PageFlowTest : public PrintJobTest {
protected:
    void SetUp() override {
        PrintJobTest::SetUp();
        Use({1, 2, 3, 4, 6, 9, 10});
        Settings().pageHeight = 100.0;
    }

    LayoutDouble& Make(double height, uint16_t kind = 4, uint32_t breakable = 1) {
        LayoutDouble& layout = layouts.emplace_back();
        layout.rect = {0.0, height, 5.0, 105.0};
        layout.kind = kind;
        layout.breakable = breakable;
        return layout;
    }

    static void Header(void* context, cabi::LayoutObject** out) {
        auto* test = static_cast<PageFlowTest*>(context);
        *out = test->headerHeight > 0.0 ? test->Handed(test->headerHeight) : nullptr;
    }
    static void Footer(void* context, double, cabi::LayoutObject** outFooter, cabi::LayoutObject** outBefore1,
                       cabi::LayoutObject** outBefore2, uint32_t* outInFlow) {
        auto* test = static_cast<PageFlowTest*>(context);
        *outFooter = test->footerHeight > 0.0 ? test->Handed(test->footerHeight) : nullptr;
        *outBefore1 = *outBefore2 = nullptr;
        *outInFlow = 0;
    }
    // A layout handed to the flow with one reference for it.
    LayoutDouble* Handed(double height) {
        LayoutDouble& layout = Make(height, 0);
        layout.AddRef();
        return &layout;
    }

    void Start(uint32_t reportFlags = 0, uint32_t defer = 0) {
        const PageFlowSetup setup{nullptr, nullptr, this, footerHeight, Header, Footer, reportFlags, defer, 0, 0};
        ASSERT_EQ(job->PageFlowStart(setup, u"report", 0.0, 0.0), 1u);
    }
    // As the report engine places a block: a new page first when it does
    // not fit.
    uint32_t Place(LayoutDouble& layout) {
        if (!job->GetPageFlowState(&layout)) job->EndPageFlowPage();
        double spaceLeft = -1.0;
        return job->PlacePageFlowItem(&layout, 1, 0.0, &spaceLeft);
    }
    uint32_t End() { return job->EndPageFlow(nullptr); }

    // Every flow element replayed, with the page it was drawn on.
    std::vector<Placement> Placements(const std::u16string& destination = u"DEF_PRN_VX7") {
        std::vector<Placement> out;
        int page = 0;
        for (const std::string& line : JournalOf(destination)) {
            if (line.rfind("Page(", 0) == 0) page = std::stoi(line.substr(5));
            if (line.rfind("ZoneAt(", 0) == 0) out.emplace_back(page, std::stod(line.substr(7)));
        }
        return out;
    }
    int PageBreaks() {
        int n = 0;
        for (const std::string& line : PrinterJournal()) n += line == "StartPage()";
        return n - 1;
    }
    // Each case of a table on a job of its own.
    void NewJob() {
        ExpectAllReleased();
        TearDown();
        SetUp();
    }
    void ExpectAllReleased() {
        for (const LayoutDouble& layout : layouts) EXPECT_EQ(layout.references, 0);
    }
    // The destination's EndPage blocks until released, so that the print
    // thread's replay of an ended page stays under way; ReleaseLater lets it
    // go 50 ms later from another thread, Unblock waits for that.
    void BlockEndPage() {
        Settings().blockOn = "EndPage";
        Settings().release = release;
        Settings().blocked = blocked;
    }
    void ReleaseLater() {
        releaser = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            released = true;
            SetEvent(release);
        });
    }
    void Unblock() {
        releaser.join();
        Settings().blockOn.clear();
        Settings().release = Settings().blocked = nullptr;
    }
    void TearDown() override {
        if (releaser.joinable()) releaser.join();
        PrintJobTest::TearDown();
    }
    ~PageFlowTest() override {
        CloseHandle(release);
        CloseHandle(blocked);
    }

    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE blocked = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> released{false};
    std::thread releaser;

    std::deque<LayoutDouble> layouts;
    double headerHeight = 10.0;
    double footerHeight = 10.0;
};

TEST_F(PageFlowTest, BodyBlocksFlowOverPagesBetweenHeaderAndFooter) {
    Start();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Place(Make(30.0)), 1u);
    ASSERT_EQ(End(), 1u);
    // 80 mm between header and footer: two blocks a page.
    const std::vector<Placement> expected = {{1, 0},  {1, 10}, {1, 40}, {1, 90}, {2, 0}, {2, 10},
                                             {2, 40}, {2, 90}, {3, 0},  {3, 10}, {3, 90}};
    EXPECT_EQ(Placements(), expected);
    EXPECT_EQ(PageBreaks(), 2) << "a page break before every page but the first";
    EXPECT_EQ(job->PageFlowPagesEnded(), 2);
    ExpectAllReleased();
}

TEST_F(PageFlowTest, FitsWithinATenthOfAMillimetre) {
    headerHeight = footerHeight = 0.0;
    Start();
    ASSERT_EQ(Place(Make(60.0)), 1u);
    const struct {
        double height;
        uint32_t fits;
    } cases[] = {{39.0, 1}, {40.05, 1}, {39.95, 1}, {40.2, 0}};
    for (const auto& c : cases) EXPECT_EQ(job->GetPageFlowState(&Make(c.height)), c.fits) << c.height;
    double spaceLeft = 0.0;
    ASSERT_EQ(job->PlacePageFlowItem(&Make(39.95), 1, 0.0, &spaceLeft), 1u);
    EXPECT_NEAR(spaceLeft, 0.05, 1e-9);
    EXPECT_EQ(job->GetPageFlowState(&Make(0.01)), 0u) << "less than 0.1 mm left: nothing fits";
    End();
    ExpectAllReleased();
}

TEST_F(PageFlowTest, StartAndEndBlocksGoWhereTheReportFlagsSay) {
    const struct {
        uint32_t flags;
        std::vector<Placement> expected;  // start, header, body, end and footer in replay order
    } cases[] = {
        {0, {{1, 0}, {1, 10}, {1, 30}, {1, 75}, {1, 90}}},  // start below the header, end above the footer
        {1, {{1, 0}, {1, 20}, {1, 30}, {1, 75}, {1, 90}}},  // start above the header
        {2, {{1, 0}, {1, 10}, {1, 30}, {1, 75}, {1, 85}}},  // end at the very bottom, footer above it
        {4, {{1, 0}, {1, 10}, {1, 30}, {1, 60}, {1, 90}}},  // end right after the body
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        NewJob();
        Start(c.flags);
        ASSERT_EQ(Place(Make(20.0, print::kFlowStartBlock)), 1u);
        ASSERT_EQ(Place(Make(30.0)), 1u);
        ASSERT_EQ(Place(Make(15.0, print::kFlowEndBlock)), 1u);
        ASSERT_EQ(End(), 1u);
        EXPECT_EQ(Placements(), c.expected);
        EXPECT_EQ(PageBreaks(), 0);
    }
    ExpectAllReleased();
}

TEST_F(PageFlowTest, EndBlockThatFillsThePageDoesNotEndAnotherPage) {
    Start();
    ASSERT_EQ(Place(Make(60.0)), 1u);
    ASSERT_EQ(Place(Make(30.0, print::kFlowEndBlock)), 1u);
    ASSERT_EQ(End(), 1u);
    EXPECT_EQ(PageBreaks(), 1);
    const std::vector<Placement> expected = {{1, 0}, {1, 10}, {1, 90}, {2, 0}, {2, 60}, {2, 90}};
    EXPECT_EQ(Placements(), expected);
}

TEST_F(PageFlowTest, ALayoutTheFlowCannotPlaceIsRefusedAndReleased) {
    Start();
    // Higher than the page: a breakable layout would be left unplaced; one
    // that is not breakable cannot be broken without the report component's
    // layouts.
    EXPECT_EQ(Place(Make(120.0, 4, 1)), 0u);
    EXPECT_EQ(Place(Make(120.0, 4, 0)), 0u);
    ASSERT_EQ(Place(Make(30.0)), 1u);
    End();
    ExpectAllReleased();
}

// A stop refuses every later placement, on a page already started and on
// the page after an ended one, and keeps no reference to the refused layout.
TEST_F(PageFlowTest, AStoppedJobRefusesEveryPlacement) {
    for (bool pageEnded : {false, true}) {
        SCOPED_TRACE(pageEnded);
        NewJob();
        Start();
        ASSERT_EQ(Place(Make(30.0)), 1u);
        if (pageEnded) {
            ASSERT_EQ(job->EndPageFlowPage(), 1u);
        }
        job->Abort(0);
        LayoutDouble& refused = Make(30.0);
        double spaceLeft = -1.0;
        EXPECT_EQ(job->PlacePageFlowItem(&refused, 1, 0.0, &spaceLeft), 0u);
        EXPECT_EQ(spaceLeft, -1.0);
        EXPECT_EQ(refused.references, 0);
        End();
        for (const Placement& p : Placements()) EXPECT_NE(p.second, 30.0) << "the refused layout was placed";
    }
}

// Ending the flow of a job stopped while its thread replays a page waits
// for that replay before the job's commands and destinations go.
TEST_F(PageFlowTest, EndingAStoppedFlowWaitsForTheReplayUnderWay) {
    BlockEndPage();
    Start();
    ASSERT_EQ(Place(Make(30.0)), 1u);
    ASSERT_EQ(job->EndPageFlowPage(), 1u);
    ASSERT_EQ(WaitForSingleObject(blocked, 10000), WAIT_OBJECT_0) << "the ended page is not replayed";
    job->Abort(0);
    ReleaseLater();
    EXPECT_EQ(End(), 1u);
    EXPECT_TRUE(released) << "the job closed under its replaying thread";
    Unblock();
}

// The ended page replays while the report builds the next one, and the next
// page's first placement waits for it and deletes its replayed commands:
// the queue holds about one page.
TEST_F(PageFlowTest, AnEndedPageReplaysUntilTheNextPagesFirstPlacement) {
    BlockEndPage();
    Start();
    LayoutDouble& first = Make(30.0);
    ASSERT_EQ(Place(first), 1u);
    ASSERT_EQ(job->EndPageFlowPage(), 1u);
    ASSERT_EQ(WaitForSingleObject(blocked, 10000), WAIT_OBJECT_0) << "the ended page is not replayed";
    ReleaseLater();
    ASSERT_EQ(Place(Make(30.0)), 1u);
    const std::vector<Placement> placed = Placements();
    ASSERT_GE(placed.size(), 3u);
    EXPECT_EQ(std::vector<Placement>(placed.begin(), placed.begin() + 3),
              (std::vector<Placement>{{1, 0}, {1, 10}, {1, 90}}));
    EXPECT_EQ(PageBreaks(), 1) << "the second page is placed before the first one's replay ended";
    EXPECT_EQ(first.references, 0) << "the replayed page's commands are deleted when the next is placed";
    Unblock();
    ASSERT_EQ(End(), 1u);
    ExpectAllReleased();
}

// A destination whose document does not open starts no flow: the report
// is told, and nothing is placed.
TEST_F(PageFlowTest, ADocumentThatDoesNotOpenStartsNoFlow) {
    Settings().startDocument = 0;
    const PageFlowSetup setup{nullptr, nullptr, this, footerHeight, Header, Footer, 0, 0, 0, 0};
    EXPECT_EQ(job->PageFlowStart(setup, u"report", 0.0, 0.0), 0u);
    EXPECT_EQ(Place(Make(10)), 0u);
    End();
    EXPECT_TRUE(Placements().empty());
    ExpectAllReleased();
}

TEST_F(PageFlowTest, DirectModeFitsEverythingDropsBodyComplementsAndFlowsTheFooter) {
    job->SetDestinationCode(4);  // HTML, kind 3
    Start();
    ASSERT_EQ(Place(Make(30.0)), 1u);
    ASSERT_EQ(Place(Make(30.0, print::kFlowBodyComplement)), 1u);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Place(Make(30.0)), 1u);
    ASSERT_EQ(End(), 1u);
    std::vector<double> tops;
    for (const Placement& p : Placements(u"DEF_HTML_VX7")) tops.push_back(p.second);
    const std::vector<double> expected = {0, 10, 40, 70, 100, 130};
    EXPECT_EQ(tops, expected);
    EXPECT_TRUE(Placements().empty()) << "the printer draws nothing";
    ExpectAllReleased();
}

TEST_F(PageFlowTest, DeferredReplayWritesThePageTotal) {
    for (uint32_t defer : {1u, 0u}) {
        SCOPED_TRACE(defer);
        NewJob();
        CXString text(u"Page 1 / ...");
        LayoutDouble& total = Make(10.0);
        total.pageTotal = 1;
        total.text = &text;
        Start(0, defer);
        ASSERT_EQ(Place(total), 1u);
        for (int i = 0; i < 5; ++i) ASSERT_EQ(Place(Make(30.0)), 1u);
        ASSERT_EQ(End(), 1u);
        EXPECT_EQ(std::u16string(text.GetText()), defer ? u"Page 1 / 3" : u"Page 1 / ...");
        total.text = nullptr;
    }
}

TEST(FillPageTotal, ReplacesTheFirstPlaceholder) {
    const struct {
        const char16_t* text;
        const char16_t* filled;
    } cases[] = {
        {u"...", u"12"}, {u"Page ... of all", u"Page 12 of all"}, {u"a... b...", u"a12 b..."},
        {u"no placeholder", u"no placeholder"}, {u"", u""}, {u"..", u".."},
    };
    for (const auto& c : cases) {
        CXString text(c.text);
        print::FillPageTotal(text, 12);
        EXPECT_EQ(std::u16string(text.GetText() ? text.GetText() : u""), c.filled) << (c.text[0] ? "" : "empty");
    }
}

}  // namespace
