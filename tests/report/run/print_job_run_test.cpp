// The print job's report stack and document: names listed once, reports
// found by name or description path ignoring case, a nested report popped
// with the enclosing report's footer reserve given back, a document the
// device refuses, margins raised to the device's minimum, and the page
// header and footer's visibility words on the first page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "abi/layout_object.h"
#include "frame/errors/xerror.h"
#include "report/elements/control_object.h"
#include "report/run/block_kinds.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/recording_print_service.h"

namespace {

// Drives a print job over reports whose blocks are built by hand, with a recording device in place
// of a printer, and checks both the job's own fields and the calls the device received. A test
// pushes its reports outermost first, since each push makes that report the current one, then
// either runs one by name or starts the document directly to look at the state before anything is
// popped. Page and status fields are often set by hand to put the job in mid-document without
// printing up to that point. The fixture owns the job and the extra reports, and a test that needs
// a fresh job deletes the old one and stores the new one in the same member.
class PrintJobRunTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        report->SetName(u"EXTERNE");
        report->sourceKind = 0;
    }
    // The job goes first, while the reports its engines refer to are still alive; only then are
    // the extra reports released, and the base fixture's teardown comes last.
    void TearDown() override {
        delete job;
        for (report::ReportObject* other : others) other->Release();
        ReportFixture::TearDown();
    }
    // The reference made by new belongs to the vector and is given up in TearDown, so callers must
    // not release the pointer they get. Nothing is pushed here; the test decides the nesting
    // order.
    report::ReportObject* Other(const char16_t* name) {
        auto* other = new report::ReportObject();
        other->descriptionVersion = report::kDescriptionVersion;
        other->SetName(name);
        others.push_back(other);
        return other;
    }
    // The first two numbers of a rect are its vertical extent, so {0, 12, 0, 100} is a footer 12
    // high. The test keeps no reference to the block once it is appended.
    static report::BlockObject* Footer(report::ReportObject* owner, double height) {
        auto* block = new report::BlockObject(owner);
        block->typeCode = report::kPageFooterBlock;
        block->rect = {0, height, 0, 100};
        owner->AppendBlock(block);
        return block;
    }
    // Without a text, a call of that name matches whatever it carried; with one, the text must be
    // equal to the last character.
    bool Sent(const char16_t* operation, const char16_t* text = nullptr) {
        for (const auto& line : device.lines)
            if (line.operation == operation && (!text || line.text == text)) return true;
        return false;
    }

    RecordingPrintService device;
    report::PrintJob* job = new report::PrintJob(nullptr, &device);
    // Kept in order of creation, so others[0] is the first report a test asked Other for.
    std::vector<report::ReportObject*> others;
};

TEST_F(PrintJobRunTest, ReportsAreListedOnceAndFoundByNameOrPathIgnoringCase) {
    report->descriptionPath = u"\\Etats\\externe.etat";
    ASSERT_EQ(job->PushReport(report, nullptr), 1u);
    ASSERT_EQ(job->PushReport(Other(u"INTERNE"), nullptr), 1u);
    ASSERT_EQ(job->PushReport(Other(u"externe"), nullptr), 1u);
    ASSERT_EQ(job->reportNames.Count(), 3);  // exact comparison: "externe" is another name
    // 7 is an answer the search does not give, so reading 1 or 0 afterwards proves that the call
    // wrote it.
    uint32_t outermost = 7;
    // Both EXTERNE and externe match when case is ignored. The outer report's engine is the one
    // expected, so the outermost match wins over the later push.
    EXPECT_EQ(job->FindEngineByName(u"Externe", &outermost), report->runEngine);
    EXPECT_EQ(outermost, 1u);
    EXPECT_EQ(job->FindEngineByName(u"\\ETATS\\EXTERNE.ETAT", &outermost), report->runEngine);
    EXPECT_EQ(job->FindEngineByName(u"interne", &outermost), others[0]->runEngine);
    EXPECT_EQ(outermost, 0u);
    EXPECT_EQ(job->FindReportByName(u"autre"), 0u);
    // Other gives its reports no description path, so an empty name must not count as a match for
    // an unset path.
    EXPECT_EQ(job->FindReportByName(u""), 0u);
    EXPECT_EQ(job->CurrentReport(), others[1]);
    EXPECT_EQ(job->OuterReport(), report);
    EXPECT_EQ(report->printJob, job);
}

// The space left is worked out from the two reserves: 100 left plus the inner footer's 20 given
// back is 120, and the outer footer's 12 taken again leaves 108.
TEST_F(PrintJobRunTest, ANestedReportIsPoppedAndTheOuterFooterReserveComesBack) {
    Footer(report, 12);
    report::ReportObject* inner = Other(u"INTERNE");
    Footer(inner, 20);
    ASSERT_EQ(job->PushReport(report, nullptr), 1u);
    ASSERT_EQ(job->PushReport(inner, nullptr), 1u);
    job->pageHeight = 200;
    job->spaceLeft = 100;
    job->footerReserve = 20;  // the inner report's, as its start set it
    // Status 0 is what a successful StartDocument leaves, so the inner report runs inside a
    // document that counts as open already.
    job->status = 0;
    ASSERT_EQ(job->RunReport(u"INTERNE"), 1u);
    EXPECT_EQ(job->engines.Count(), 1);
    EXPECT_EQ(job->CurrentReport(), report);
    EXPECT_DOUBLE_EQ(job->footerReserve, 12);
    EXPECT_DOUBLE_EQ(job->spaceLeft, 108);
    // The outer report is still on the stack, so popping the inner one must not end the document.
    EXPECT_FALSE(Sent(u"EndPageFlowWithCode"));
    EXPECT_EQ(inner->runEngine, nullptr);
}

// RunReport answers 1 even here, so its result does not tell a refused document from a printed
// one. The failure shows in the stopping flag and status -1, and the report is popped all the
// same.
TEST_F(PrintJobRunTest, ADocumentTheDeviceRefusesStopsTheJob) {
    ASSERT_EQ(job->PushReport(report, nullptr), 1u);
    // The device refuses a call by its text, and the text StartPageFlow carries is the report's
    // name.
    device.refuse.insert(u"EXTERNE");
    EXPECT_EQ(job->RunReport(u"EXTERNE"), 1u);
    EXPECT_EQ(job->stopping, 1u);
    EXPECT_EQ(job->status, -1);
    EXPECT_TRUE(Sent(u"EndPageFlow"));
    EXPECT_EQ(job->engines.Count(), 0);
}

TEST_F(PrintJobRunTest, MarginsBelowTheDevicesMinimumAreRaised) {
    report->wordH3 = 1;
    // One margin of each kind against a minimum of 5: 2 and 4 are below and get raised, 9 is above
    // and 5 is equal, and both of those stay.
    report->leftMargin = 2, report->rightMargin = 9, report->topMargin = 4, report->bottomMargin = 5;
    report->pageWidth = 210;
    report->pageHeight = 297;
    device.minimumMargin = 5;
    ASSERT_EQ(job->PushReport(report, nullptr), 1u);
    // Started directly rather than through RunReport, which would pop the report before its engine
    // and the job's page fields could be read.
    ASSERT_EQ(job->StartDocument(report), 1u);
    EXPECT_EQ(job->status, 0);
    EXPECT_DOUBLE_EQ(report->leftMargin, 5);
    EXPECT_DOUBLE_EQ(report->rightMargin, 9);
    EXPECT_DOUBLE_EQ(report->topMargin, 5);
    EXPECT_DOUBLE_EQ(report->bottomMargin, 5);
    EXPECT_DOUBLE_EQ(job->minHorizontalMargin, 5);
    EXPECT_DOUBLE_EQ(job->minVerticalMargin, 5);
    // The report takes the device's printable size.
    EXPECT_DOUBLE_EQ(report->pageWidth, 5 + 9 + device.pageWidth);
    // The report has no page footer block, so nothing is held back and the whole printable height
    // is free.
    EXPECT_DOUBLE_EQ(job->spaceLeft, device.pageHeight);
    EXPECT_TRUE(Sent(u"StartPageFlow", u"EXTERNE"));
}

// A report with a body image hands the device the body block's image and
// the four reals of its frame record (low word first), then no block keeps
// an image of its own; the document of a restart links the same image.
// Each control's font is created with its style word.
TEST_F(PrintJobRunTest, TheBodyImageGoesToTheDeviceAndTheStyleWordsToTheFonts) {
    report::BlockObject* header = AddBlock(u"ENTETE", report::kPageHeaderBlock);
    report::BlockObject* body = AddBlock(u"CORPS", report::kBodyBlock);
    header->image = u"logo.bmp";
    body->image = u"fond.bmp";
    const double frame[4] = {10, 20, 190, 277};
    for (int i = 0; i < 4; ++i) {
        uint64_t bits = 0;
        std::memcpy(&bits, &frame[i], sizeof bits);
        // Real i fills words 2i and 2i+1. For 20, whose bits are 0x4034000000000000, word 2 gets 0
        // and word 3 gets 0x40340000.
        body->recordK.words[2 * i] = uint32_t(bits);
        body->recordK.words[2 * i + 1] = uint32_t(bits >> 32);
    }
    report::ControlObject* styled = AddControl(body, u"NOM", 14);
    styled->extraStyle = 0x40;
    // The order matters: the pass without a body image leaves both blocks' images in place, while
    // the other empties them. Run the other way round, the second pass would start with no images
    // to keep.
    for (const bool bodyImage : {false, true}) {
        SCOPED_TRACE(bodyImage);
        report->secondText = bodyImage ? u"fond.bmp" : u"";
        device.lines.clear();
        // Font numbers start at 1001 in each job, so a new job is needed for both passes to expect
        // the same font line.
        delete job;
        job = new report::PrintJob(nullptr, &device);
        ASSERT_EQ(job->PushReport(report, nullptr), 1u);
        ASSERT_EQ(job->StartDocument(report), 1u);
        EXPECT_EQ(Sent(u"LinkReportImages", u"fond.bmp 10 20 190 277"), bodyImage);
        EXPECT_EQ(header->image.IsEmpty() != 0, bodyImage);
        EXPECT_EQ(body->image.IsEmpty() != 0, bodyImage);
        EXPECT_TRUE(Sent(u"CreateFontEx", u"1001 0 65  0 0 0")) << "style 1 ORed with 0x40";
        // Starting again after a reset must not rely on the body block's image, which the first
        // start has emptied; the link still has to go out with the same name and frame.
        job->ResetJob(-1);
        ASSERT_EQ(job->StartDocument(report), 1u);
        int links = 0;
        // Counted rather than searched for, because one link from the first start would hide a
        // missing second one.
        for (const auto& line : device.lines) links += line.text == u"fond.bmp 10 20 190 277";
        EXPECT_EQ(links, bodyImage ? 2 : 0);
    }
}

// Margins are written, and HTML read, by the job's status: printing (0 or
// 1) refuses margins and answers the device's HTML question.
TEST_F(PrintJobRunTest, MarginsAndHtmlFollowTheJobsStatus) {
    device.htmlDestination = 1;
    ASSERT_EQ(job->PushReport(report, nullptr), 1u);
    // The two errors exclude each other: in each row exactly one of the two properties is refused.
    const struct {
        int32_t status;
        uint32_t marginError, htmlError;
    } cases[] = {{-1, 0, 210068}, {0, 210030, 0}, {1, 210030, 0}, {-2, 0, 210068}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The status is set by hand with no document started, so it alone decides the answers.
        job->status = c.status;
        CXError error;
        CXValue value;
        CXValue::SetType12(&value, 15.0);
        // Put back to 5 in each pass, so that a refused write leaves 5 and an accepted one leaves
        // 15, whatever the pass before did.
        report->topMargin = 5;
        EXPECT_EQ(report->SetPropTopMargin(&value, &error), c.marginError ? 0u : 1u);
        EXPECT_EQ(error.GetErrorId(), c.marginError);
        EXPECT_DOUBLE_EQ(report->topMargin, c.marginError ? 5 : 15);
        // The same error object serves both calls; left uncleared, the margin's 210030 would show
        // up in the HTML check.
        error.Clear();
        CXValue html;
        EXPECT_EQ(report->GetPropHTML(&html, &error), c.htmlError ? 0u : 1u);
        EXPECT_EQ(error.GetErrorId(), c.htmlError);
        // A refused read leaves the value unset, which is read here as 0, while an accepted one
        // gives the device's 1.
        int32_t answer = 0;
        CXValue::nGetInt32(&html, &answer);
        EXPECT_EQ(answer, c.htmlError ? 0 : 1);
    }
}

TEST_F(PrintJobRunTest, VisibilityWordsTwoAndFourActOnTheFirstPageOnly) {
    const struct {
        uint32_t visible;
        bool firstPage, secondPage;
    } cases[] = {{1, true, true}, {2, false, true}, {4, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visible);
        // Without this the headers of earlier rows would stay in the report and be laid out as
        // well.
        report->ClearBlocks();
        auto* header = new report::BlockObject(report);
        header->typeCode = report::kPageHeaderBlock;
        header->rect = {0, 10, 0, 100};
        header->visible = c.visible;
        report->AppendBlock(header);
        // A new job begins at page 1, which the first-page test depends on.
        delete job;
        job = new report::PrintJob(nullptr, &device);
        ASSERT_EQ(job->PushReport(report, nullptr), 1u);
        job->pageHeight = 200;
        for (const bool wanted : {c.firstPage, c.secondPage}) {
            cabi::LayoutObject* layout = job->TakePageHeader();
            EXPECT_EQ(layout != nullptr, wanted) << job->pageNumber;
            // Taking the header also sets the space left for the page: 200 less the header's 10
            // when it prints, and the full 200 when it is hidden and no layout comes back.
            EXPECT_DOUBLE_EQ(job->spaceLeft, wanted ? 190 : 200);
            if (layout) layout->Release();
            // Taking a header does not turn the page; that has to be done here before the second
            // answer is asked for.
            job->NextPageNumber();
        }
    }
}

TEST_F(PrintJobRunTest, TheFooterTheDeviceTakesSticksAsTheReportSays) {
    Footer(report, 15);
    report->pageEndStick = 1;
    ASSERT_EQ(job->PushReport(report, nullptr), 1u);
    job->pageHeight = 200;
    cabi::LayoutObject* footer = nullptr;
    // The starting values differ from the expected results, so each output is shown to be written
    // by the call.
    uint32_t before1 = 9, before2 = 9, sticks = 0;
    EXPECT_EQ(job->TakePageFooter(0, 0, &footer, &before1, &before2, &sticks), 1u);
    ASSERT_NE(footer, nullptr);
    EXPECT_DOUBLE_EQ(footer->GetHeight(), 15);
    EXPECT_EQ(sticks, 1u);
    EXPECT_EQ(before1 + before2, 0u);
    // Handing over the footer is what closes the page, so the page number moves from 1 to 2 in the
    // same call.
    EXPECT_EQ(job->pageNumber, 2);
    footer->Release();
    // After the last footer the device gets none.
    job->afterLastFooter = job->lastPage = 1;
    EXPECT_EQ(job->TakePageFooter(0, 0, &footer, &before1, &before2, &sticks), 0u);
    // The pointer still held the layout released above, so the call must overwrite it with null
    // even when it has no footer to give.
    EXPECT_EQ(footer, nullptr);
    EXPECT_EQ(job->pageNumber, 2);
}

// A device cancel with a code while a nested report prints: the job is
// reset to its outermost report, which the device is told of and which
// prints again, whole, from its own document; the job then ends.
TEST_F(PrintJobRunTest, ACancelWithACodeInANestedReportPrintsTheOutermostAgain) {
    for (report::ReportObject* owner : {report, Other(u"INTERNE")}) {
        auto* start = new report::BlockObject(owner);  // printed with or without records
        start->typeCode = report::kStartBlock;
        start->rect = {0, 10, 0, 100};
        owner->AppendBlock(start);
        ASSERT_EQ(job->PushReport(owner, nullptr), 1u);
    }
    // The document counts as open, which is why the expected calls begin with the cancel's Flush
    // and show no StartPageFlow for INTERNE.
    job->status = 0;
    // With no polls allowed before the stop, the cancel comes the first time the job asks the
    // device.
    device.pollsBeforeStop = 0;
    device.stopCode = 5;
    EXPECT_EQ(job->RunReport(u"INTERNE"), 1u);
    std::vector<std::u16string> sent;
    // The printer settings lines are left out, so the list holds only the calls that start, flush
    // and end documents, in order.
    for (const auto& line : device.lines)
        if (line.operation != u"ApplySettingsText" && line.operation != u"ApplySettingsTextEx")
            sent.push_back(line.operation + u" " + line.text);
    const std::vector<std::u16string> expected = {u"Flush ", u"SetDestinationForReport EXTERNE",
                                                  u"StartPageFlow EXTERNE", u"EndPageFlowWithCode "};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(job->engines.Count(), 0);
    // Both engines are gone although only INTERNE was asked for: the reset drops the inner report
    // and the second printing ends the outer one.
    EXPECT_EQ(others[0]->runEngine, nullptr);
    EXPECT_EQ(report->runEngine, nullptr);
    EXPECT_EQ(job->status, -1);
    // The restart request and the stop flag are both cleared by the time the call returns, so the
    // job does not look interrupted.
    EXPECT_EQ(job->restartRequested, 0u);
    EXPECT_EQ(job->stopping, 0u);
}

}  // namespace
