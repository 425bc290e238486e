// The print job's page lists, stops and page geometry: which list a placed
// block joins, every layout released once by a stop or by the job's end,
// what each stop asks of the device, and the footer reserve and fit test.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/screen.h"
#include "report/component/report_interfaces.h"

#include "report/run/layout_object_base.h"
#include "report/run/print_job.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/recording_print_service.h"

namespace {

// A layout the test keeps a reference to, so its count can be read.
struct HeldLayout {
    // The layout starts with the creator's reference and the constructor adds a second. One is for
    // the job to take over, the other keeps the object alive for counting, so a holder whose
    // layout is never given to a job would leak it.
    report::LayoutObjectBase* layout = new report::LayoutObjectBase();
    HeldLayout() { layout->AddRef(); }
    ~HeldLayout() { layout->Release(); }
    // Reads the count by adding a reference and dropping it at once. The number taken from AddRef
    // leaves out that temporary one: 2 while the job still holds the layout, 1 once only the
    // holder does.
    int32_t Count() {
        const int32_t count = layout->AddRef();
        layout->Release();
        return count;
    }
};

// Joins the operation names in the order received, so one comparison covers order, repeats and
// missing calls, and an empty result means the device was not called.
std::u16string Sent(const RecordingPrintService& device) {
    std::u16string out;
    for (const auto& line : device.lines) out += line.operation + u";";
    return out;
}

TEST(ReportPrintJobTest, PlacedBlocksGoToTheNestedListInsideAControl) {
    RecordingPrintService device;
    report::PrintJob job(nullptr, &device);
    // Declared after the job, so the holders are destroyed before it; the job's end then drops the
    // last reference to the layouts still in its lists.
    HeldLayout first, second, third;
    job.AddPlacedBlock(first.layout);
    job.nestedInControl = 1;
    job.AddPlacedBlock(second.layout);
    // Inserting ignores the nested flag: the third layout goes to the head of the page's own list,
    // while the second, added under the same flag, joined the pending list.
    job.InsertPlacedBlock(third.layout, 0);
    ASSERT_EQ(job.placedBlocks.Count(), 2);
    // At answers the address of the slot, not the stored pointer, hence the extra level of
    // indirection.
    EXPECT_EQ(*static_cast<report::LayoutObjectBase**>(job.placedBlocks.At(0)), third.layout);
    EXPECT_EQ(job.pendingBlocks.Count(), 1);
    // Both flags are raised first so that the zero sum at the end shows they were cleared along
    // with the pending list.
    job.nestedHeaderDone = job.nestedFooterDone = 1;
    job.ReleasePendingBlocks();
    EXPECT_EQ(second.Count(), 1);
    // Still 2: releasing the pending blocks must leave the placed ones alone.
    EXPECT_EQ(first.Count(), 2);
    EXPECT_EQ(job.nestedHeaderDone + job.nestedFooterDone, 0u);
}

TEST(ReportPrintJobTest, EndingTheJobReleasesEveryLayoutOnce) {
    RecordingPrintService device;
    HeldLayout placed, pending, header, footer;
    {
        // The inner scope ends the job while the holders live on, so the counts can be read after
        // its destructor has run.
        report::PrintJob job(nullptr, &device);
        job.AddPlacedBlock(placed.layout);
        job.nestedInControl = 1;
        job.AddPlacedBlock(pending.layout);
        // Plain assignment adds no reference; the job takes over the one the holder made for it,
        // and its destructor must release it.
        job.pageHeaderLayout = header.layout;
        job.pageFooterLayout = footer.layout;
    }
    for (HeldLayout* held : {&placed, &pending, &header, &footer}) EXPECT_EQ(held->Count(), 1);
    // Destroying a job is silent: it closes no page flow on the device.
    EXPECT_TRUE(device.lines.empty());
}

TEST(ReportPrintJobTest, EachStopSetsItsStatusAndActsOnce) {
    struct Case {
        const char* name;
        int32_t status;
        const char16_t* sent;
        bool placedKept, pendingKept, headerKept;
        uint32_t restart;
    };
    // The rows differ in what they let go. An error keeps all three layouts for the job's end, a
    // cancel releases all three, a stop after the end keeps only the header, and a restart drops
    // just the placed blocks and sends nothing, leaving a request flag instead.
    const Case cases[] = {
        {"error", -1, u"EndPageFlow;", true, true, true, 0},
        {"cancel", -2, u"EndPageFlow;", false, false, false, 0},
        {"after end", -2, u"Flush;", false, false, true, 0},
        {"restart", -2, u"", false, true, true, 1},
    };
    for (const Case& c : cases) {
        RecordingPrintService device;
        HeldLayout placed, pending, header;
        {
            report::PrintJob job(nullptr, &device);
            job.AddPlacedBlock(placed.layout);
            job.nestedInControl = 1;
            job.AddPlacedBlock(pending.layout);
            job.pageHeaderLayout = header.layout;
            const std::string name = c.name;
            // Each stop is called twice. A second call that acted again would repeat the device
            // operation or release a layout once too often.
            for (int pass = 0; pass < 2; ++pass) {
                if (name == "error") {
                    EXPECT_EQ(job.StopOnError(), 1u);
                } else if (name == "cancel") {
                    EXPECT_EQ(job.StopOnCancel(), 1u);
                } else if (name == "after end") {
                    job.StopAfterEnd();
                } else {
                    EXPECT_EQ(job.InterruptForRestart(), -2);
                }
            }
            EXPECT_EQ(job.stopping, 1u) << c.name;
            EXPECT_EQ(job.status, c.status) << c.name;
            EXPECT_EQ(job.restartRequested, c.restart) << c.name;
            EXPECT_EQ(Sent(device), c.sent) << c.name;
            EXPECT_EQ(placed.Count(), c.placedKept ? 2 : 1) << c.name;
            EXPECT_EQ(pending.Count(), c.pendingKept ? 2 : 1) << c.name;
            EXPECT_EQ(header.Count(), c.headerKept ? 2 : 1) << c.name;
        }
        // Whatever a stop kept is released by the job's destructor, and whatever it released is
        // not released again, so each count comes down to the holder's own reference.
        EXPECT_EQ(placed.Count(), 1) << c.name;
        EXPECT_EQ(pending.Count(), 1) << c.name;
        EXPECT_EQ(header.Count(), 1) << c.name;
    }
}

TEST(ReportPrintJobTest, AJobWithoutEnginesHasNoReport) {
    report::PrintJob job(nullptr, nullptr);
    EXPECT_EQ(job.CurrentEngine(), nullptr);
    EXPECT_EQ(job.CurrentReport(), nullptr);
    EXPECT_EQ(job.OuterReport(), nullptr);
    // The first page is 1, and the call returns the number after stepping it.
    EXPECT_EQ(job.NextPageNumber(), 2);
    EXPECT_EQ(job.pageNumber, 2);
    // With no device to tell, the answer is 0 instead of the 1 given when there is one, yet the
    // status still becomes -1.
    EXPECT_EQ(job.StopOnError(), 0u);
    EXPECT_EQ(job.status, -1);
}

}  // namespace

namespace {

TEST(ReportPrintJobTest, TheDeviceTakesAPreparedHeaderAndFooterOnce) {
    RecordingPrintService device;
    report::PrintJob job(nullptr, &device);
    HeldLayout header, footer;
    job.pageHeaderLayout = header.layout;
    job.pageFooterLayout = footer.layout;
    // A layout set on the job is handed out only once its ready flag is up.
    job.pageHeaderReady = job.pageFooterReady = 1;
    EXPECT_EQ(job.TakePageHeader(), header.layout);
    // The first call gave the layout away, and with no engine there is no report to build another
    // from.
    EXPECT_EQ(job.TakePageHeader(), nullptr);
    cabi::LayoutObject* taken = nullptr;
    uint32_t before1 = 9, before2 = 9, sticks = 9;
    EXPECT_EQ(job.TakePageFooter(0, 0, &taken, &before1, &before2, &sticks), 1u);
    EXPECT_EQ(taken, footer.layout);
    // The sticking flag comes back 0, as there is no report to ask for it.
    EXPECT_EQ(before1 + before2 + sticks, 0u);
    // While a footer is being laid out, a further request gets 0 and a null layout.
    job.inPageFooter = 1;
    EXPECT_EQ(job.TakePageFooter(0, 0, &taken, &before1, &before2, &sticks), 0u);
    EXPECT_EQ(taken, nullptr);
    // Two requests have been made but the number moved only once, from 1 to 2: the refused one
    // does not turn the page.
    EXPECT_EQ(job.pageNumber, 2);
    job.lastPage = 1;
    job.TakePageFooter(0, 0, &taken, &before1, &before2, &sticks);
    EXPECT_EQ(job.pageNumber, 2);
    // The device releases the references the job handed over.
    header.layout->Release();
    footer.layout->Release();
    EXPECT_EQ(header.Count(), 1);
    EXPECT_EQ(footer.Count(), 1);
}

}  // namespace

namespace {

class PrintJobGeometryTest : public ReportFixture {};

TEST_F(PrintJobGeometryTest, TheFooterReserveFollowsItsVisibility) {
    report::BlockObject* footer = AddBlock(u"BAS", 11);
    // The height is 270 less 250, so 20, which is the amount reserved whenever the footer counts.
    footer->rect = {250, 270, 0, 190};
    struct Case {
        uint32_t visible, reserveHidden;
        int32_t page;
        double height;
    };
    // Visibility 2 reserves nothing on page 1 and 20 on page 2; 4 reserves on page 1. With
    // reserveHidden set, even a footer that does not print keeps its 20.
    const Case cases[] = {
        {1, 0, 1, 20}, {0, 0, 2, 0}, {2, 0, 1, 0}, {2, 0, 2, 20}, {4, 0, 1, 20}, {0, 1, 1, 20}, {2, 1, 1, 20},
    };
    for (const Case& c : cases) {
        // No report is pushed: both measures work from the report passed in and from the job's
        // page number and height.
        report::PrintJob job(nullptr, nullptr);
        job.pageHeight = 280;
        job.pageNumber = c.page;
        footer->visible = c.visible;
        report->reserveHiddenFooter = c.reserveHidden;
        EXPECT_DOUBLE_EQ(job.PageFooterHeight(report), c.height) << c.visible << " " << c.reserveHidden << " " << c.page;
        EXPECT_DOUBLE_EQ(job.PageSpace(report), 280 - c.height);
    }
    report::PrintJob job(nullptr, nullptr);
    // A null report counts as having no footer.
    EXPECT_DOUBLE_EQ(job.PageFooterHeight(nullptr), 0);
}

TEST(ReportPrintJobTest, BlockFitsWithinATenThousandth) {
    report::PrintJob job(nullptr, nullptr);
    job.SetSpaceLeft(10.0);
    // 10.00005 is over by 0.00005, within the tolerance of 0.0001; 10.001 is over by ten times
    // that tolerance and does not fit.
    EXPECT_EQ(job.BlockFits(10.00005), 1u);
    EXPECT_EQ(job.BlockFits(10.001), 0u);
    job.pageDescriptionDestination = 1;
    // For this destination the space left is not a limit, so 500 fits where only 10 remain.
    EXPECT_EQ(job.BlockFits(500), 1u);
}

TEST(ReportPrintJobTest, BodySpaceLeavesOutAPreparedHeader) {
    report::PrintJob job(nullptr, nullptr);
    job.pageHeight = 280;
    HeldLayout header;
    cabi::LayoutRect rect{0, 15, 0, 190};
    header.layout->rect = rect;
    job.pageHeaderLayout = header.layout;
    // The header layout is set but not marked ready, so its 15 is not yet taken from the 280.
    EXPECT_DOUBLE_EQ(job.BodySpace(), 280);
    job.pageHeaderReady = 1;
    EXPECT_DOUBLE_EQ(job.BodySpace(), 265);
}

}  // namespace

namespace {

LOGFONTW Font(LONG height, LONG weight, BYTE italic, const char16_t* face) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfCharSet = 1;
    // At most LF_FACESIZE - 1 characters are copied, and the zeroed structure supplies the
    // terminator, so a longer name is cut rather than left open.
    for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) font.lfFaceName[i] = face[i];
    return font;
}

TEST(ReportPrintJobTest, FontsAreCreatedOncePerDistinctFont) {
    // Font heights depend on the screen resolution: at 96 dots per inch a height of -16 becomes 16
    // * 72 / 96 = 12 points. The positive heights used further down are sent unchanged.
    platform::gdi::SetScreenDpi(96, 96);
    RecordingPrintService device;
    report::PrintJob job(nullptr, &device);
    LOGFONTW italic = Font(-16, 700, 1, u"Arial");
    italic.lfUnderline = 1;
    // Tenths of a degree; the device gets whole degrees with the rest cut off, so 455 is sent as
    // 45.
    italic.lfEscapement = 455;
    EXPECT_EQ(job.RegisterFont(&italic, 255, 0), 1001);
    LOGFONTW wider = italic;
    // Width is not part of what is sent, so a font that differs only there gets the existing
    // number back and no second call.
    wider.lfWidth = 9;
    EXPECT_EQ(job.RegisterFont(&wider, 255, 0), 1001);
    // The extra style makes it a different font: the style sent is 15 for bold, italic and
    // underline, plus 64, giving 79.
    EXPECT_EQ(job.RegisterFont(&italic, 255, 64), 1002);
    const LOGFONTW plain = Font(10, 400, 0, u"Courier New");
    EXPECT_EQ(job.RegisterFont(&plain, 0, 0), 1003);
    // The print component's charset override, set through interface 90.
    report::PrintJobInterfaceBase options;
    options.SetGlobalFontOption(2);
    // The height of 11 makes this a new font, so it is sent and shows the charset 2 replacing its
    // own 1.
    const LOGFONTW other = Font(11, 400, 0, u"Courier New");
    EXPECT_EQ(job.RegisterFont(&other, 0, 0), 1004);
    // The option reaches a job that was never given this object, so it is shared state; left at 2
    // it would change the fonts of later tests in the same process.
    options.SetGlobalFontOption(127);
    std::u16string sent;
    for (const auto& line : device.lines) sent += line.text + u";";
    EXPECT_EQ(sent, u"1001 12 15 Arial 255 45 1;1002 12 79 Arial 255 45 1;1003 10 1 Courier New 0 0 1;"
                    u"1004 11 1 Courier New 0 0 2;");
}

}  // namespace
