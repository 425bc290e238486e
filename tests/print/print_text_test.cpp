// The print job's text output, pages, measures and fonts over recording
// destinations whose measuring model gives each character 2 mm and each
// line 5 mm. The print thread is held back so that the queue can be read.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "print/engine/page_command.h"
#include "print/engine/print_controller.h"
#include "tests/print/command_dump.h"
#include "tests/print/print_job_fixture.h"

namespace printtest {
namespace {

// A string rather than a character, so that every + after it joins strings; a literal followed by
// + and a character would move a pointer instead.
const std::u16string kEsc(1, char16_t(27));
// One digit is written, so n must lie between 0 and 9. FontSequence(3) gives escape, "VX", the key
// character 2, "F3" and the closing escape.
std::u16string FontSequence(int n) { return kEsc + u"VX" + char16_t(2) + u"F" + std::u16string(1, char16_t(u'0' + n)) + kEsc; }

// With SetThreaded(0) the recorded commands stay in the queue for DumpQueue. TearDown turns the
// thread on again before EndPrinting, so that the queue can still be replayed.
class PrintTextTest : public PrintJobTest {
protected:
    void SetUp() override {
        PrintJobTest::SetUp();
        job->SetThreaded(0);
    }
    void TearDown() override {
        job->SetThreaded(1);
        job->EndPrinting();
        PrintJobTest::TearDown();
    }
};

// In the first case "A" is recorded without a line end and moves the position by 2 mm, the
// sequence becomes a command of its own, and "B" follows at 2. Only the last piece carries the
// caller's line end. An empty text becomes one space when it ends a line and stays empty
// otherwise.
TEST_F(PrintTextTest, DirectModeCutsTheTextAtItsSequences) {
    const struct {
        const char* name;
        std::u16string text;
        int32_t lineEnd;
        std::vector<std::string> commands;
        // Cases that leave this out expect font 0, the one in force when no sequence selects
        // another.
        int32_t font = 0;
    } cases[] = {
        {"font sequence", u"A" + FontSequence(3) + u"B", 1,
         {"OpText(t\"A\",i0,i0,r0,r0)", "OpSelectFont(i3)", "OpText(t\"B\",i0,i1,r2,r0)"}, 3},
        {"empty text with line end", u"", 1, {"OpText(t\" \",i0,i1,r0,r0)"}},
        {"empty text", u"", 0, {"OpText(t\"\",i0,i0,r0,r0)"}},
        {"CR LF", u"a\r\nb", 0, {"OpText(t\"a\nb\",i0,i0,r0,r0)"}},
        {"position sequence", u"x" + kEsc + u"VX" + char16_t(3) + u"H12.5" + kEsc + u"y", 0,
         {"OpText(t\"x\",i0,i0,r0,r0)", "OpSetX(r12.5)", "OpText(t\"y\",i0,i0,r12.5,r0)"}},
        {"sequence first", FontSequence(2) + u"z", 0, {"OpSelectFont(i2)", "OpText(t\"z\",i0,i0,r0,r0)"}, 2},
        {"unknown key: ignored", u"a" + kEsc + u"VX" + char16_t(9) + u"Q1" + kEsc + u"b", 0,
         {"OpText(t\"a\",i0,i0,r0,r0)", "OpText(t\"b\",i0,i0,r2,r0)"}},
        {"unclosed prefix printed as text", u"a" + kEsc + u"VX" + char16_t(2) + u"F3", 0,
         {"OpText(t\"a\x1bVX\x02" "F3\",i0,i0,r0,r0)"}},
    };
    for (const auto& c : cases) {
        // Each case starts from a closed job: the queue then holds its own commands alone, and
        // position and font are back at 0. The second case expects font 0 although the first ended
        // on 3.
        job->CloseJob();
        job->SetDestinationCode(0);
        ASSERT_EQ(job->PrintTextLine(c.text.c_str(), 0, c.lineEnd), 1u) << c.name;
        EXPECT_EQ(DumpQueue(*job), c.commands) << c.name;
        EXPECT_EQ(job->GetCurrentFont(), c.font) << c.name;
    }
}

TEST_F(PrintTextTest, PositionsFollowTheMeasuringLayout) {
    job->PrintTextLine(u"AB", 0, 0);
    // Two characters of 2 mm. The next text ends its line, which puts the horizontal position back
    // to 0 and moves down by 5; two skipped lines then add 10, hence 15.
    EXPECT_EQ(job->GetHorizontalPosition(), 4.0);
    job->PrintTextLine(u"CD", 0, 1);
    EXPECT_EQ(job->GetHorizontalPosition(), 0.0);
    EXPECT_EQ(job->GetVerticalPosition(), 5.0);
    job->SkipLines(2);
    EXPECT_EQ(job->GetVerticalPosition(), 15.0);
    job->SetHorizontalPosition(30.0);
    job->SetLink(u"", u"http://x", 1, u"", u"");
    EXPECT_EQ(job->GetHorizontalPosition(), 0.0) << "an empty link text advances as one space with its line end";
    // The position answered is held to the page height of 277, while the recorded command keeps
    // the 1000 that was asked for.
    job->SetVerticalPosition(1000.0);
    EXPECT_EQ(job->GetVerticalPosition(), 277.0);
    const auto queue = DumpQueue(*job);
    EXPECT_EQ(queue.back(), "OpSetY(r1000)");
    EXPECT_NE(std::find(queue.begin(), queue.end(), "OpSkipLines(i2)"), queue.end());
    EXPECT_NE(std::find(queue.begin(), queue.end(), "OpLink(t\"\",t\"http://x\",i1,t\"\",t\"\")"), queue.end());
}

// Asking with 0 or -1 leaves the number as it is; a positive number replaces it, and the next page
// counts on from there, so 5 becomes 6.
TEST_F(PrintTextTest, PageBreaksAndThePageNumber) {
    job->PrintTextLine(u"A", 0, 1);
    EXPECT_EQ(job->GetPageNumber(0), 1);
    job->SkipPage();
    EXPECT_EQ(job->GetPageNumber(-1), 2);
    EXPECT_EQ(job->GetVerticalPosition(), 0.0);
    EXPECT_EQ(job->GetPageNumber(5), 5);
    job->SkipPage();
    EXPECT_EQ(job->GetPageNumber(0), 6);
    EXPECT_EQ(DumpQueue(*job).back(), "OpPageBreak()");
}

TEST_F(PrintTextTest, MeasuresPerformTheirSequences) {
    job->PrintTextLine(u"", 0, 0);
    // Four characters of 2 mm make 8: the sequence adds no width of its own, but it is carried
    // out, as the font check below shows.
    EXPECT_EQ(job->GetTextWidth((u"AB" + FontSequence(4) + u"CD").c_str(), -1), 8.0);
    EXPECT_EQ(job->GetCurrentFont(), 4) << "the font chosen inside the text stays";
    // The sequence cuts the text in two and each piece counts its 5 mm line, so the height is 10
    // although the text has no line break.
    EXPECT_EQ(job->GetTextHeight((u"A" + FontSequence(1) + u"B").c_str()), 10.0);
    // "A", the escape, "V" and "X" are four characters of 2 mm, since without its closing escape
    // the prefix is plain text.
    EXPECT_EQ(job->GetTextWidth((u"A" + kEsc + u"VX").c_str(), -1), 8.0) << "an unclosed prefix is measured";
    // "texte" takes 10 of the 50 mm and so fits on one line of 5. The empty and null texts come
    // after it on purpose: an answer left over from this call would show as 5 instead of 0.
    EXPECT_EQ(job->GetTextBoxHeight(0, u"texte", 50.0, 1), 5.0);
    EXPECT_EQ(job->GetTextBoxHeight(0, u"", 50.0, 1), 0.0) << "the text measured before is not kept";
    EXPECT_EQ(job->GetTextBoxHeight(0, nullptr, 50.0, 1), 0.0);
    EXPECT_EQ(job->GetPageWidth(-1), 190.0);
    EXPECT_EQ(job->GetPageHeight(2), 277.0);
}

// Font definitions reach the printer and the measuring destination at once, even with the print
// thread held back. Sizes are kept between 1 and 1638: 0 is raised to 1 and 5000 lowered to 1638.
TEST_F(PrintTextTest, FontsAreDefinedOnBothDestinationsWithTheirSizeKept) {
    job->PrintTextLine(u"x", 0, 0);
    job->SelectFont(2);
    // Clears what the first text and the selection wrote, so that the exact comparison below sees
    // the font definitions alone.
    ClearJournal();
    job->CreateFont(1, 0, 1, u"Arial", 0, 0, 1);
    job->CreateFont(2, 5000, 1, u"Arial", 0, 0, 1);
    const auto lines = Journal();
    const std::vector<std::string> expected = {
        "DEF_PRN_VX7:CreateNamedFont(1,1,1,\"Arial\",0,0,1)", "CALCUL_OUTPUT:CreateNamedFont(1,1,1,\"Arial\",0,0,1)",
        "DEF_PRN_VX7:CreateNamedFont(2,1638,1,\"Arial\",0,0,1)", "CALCUL_OUTPUT:CreateNamedFont(2,1638,1,\"Arial\",0,0,1)"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(DumpQueue(*job).back(), "OpSelectFont(i2)") << "the selected font is selected again";
    EXPECT_EQ(job->CreateDeviceFont(7, 10, u"Courier", 1, 2, 3), 7);
}

// After RequestStop the measuring calls answer 0 as well, and the page number 3 is refused rather
// than stored.
TEST_F(PrintTextTest, StoppedJobRecordsNothingAndAnswersZero) {
    job->RequestStop();
    EXPECT_EQ(job->PrintTextLine(u"x", 0, 1), 0u);
    EXPECT_EQ(job->SkipLines(1), 0u);
    EXPECT_EQ(job->SkipPage(), 0u);
    EXPECT_EQ(job->GetPageNumber(3), 0);
    EXPECT_EQ(job->GetTextWidth(u"abc", -1), 0.0);
    EXPECT_EQ(job->GetPageWidth(-1), 0.0);
    EXPECT_EQ(job->CreateFont(1, 10, 1, u"Arial", 0, 0, 1), 0u);
    EXPECT_EQ(job->GetCommandCount(), 0);
}

TEST_F(PrintTextTest, LineCountsOutOfRangeAreKeptWithinBounds) {
    job->PrintTextLine(u"x", 0, 1);
    // A negative count is recorded as 0 and leaves the position on the second line, at 5; the
    // largest count is cut to 10000.
    job->SkipLines(-3);
    EXPECT_EQ(DumpQueue(*job).back(), "OpSkipLines(i0)");
    EXPECT_EQ(job->GetVerticalPosition(), 5.0);
    job->SkipLines(INT32_MAX);
    EXPECT_EQ(DumpQueue(*job).back(), "OpSkipLines(i10000)");
}

TEST_F(PrintTextTest, LongAndBrokenTextsEndInBoundedTime) {
    std::u16string big(1 << 20, u'a');
    // Puts a prefix at 256 places, 4096 characters apart. Three characters replace three, so the
    // length and the later places do not shift. A search that ran to the end of the text from each
    // prefix would make this case very slow.
    for (size_t i = 0; i < big.size(); i += 4096) big.replace(i, 3, kEsc + u"VX");
    EXPECT_EQ(job->PrintTextLine(big.c_str(), 0, 1), 1u);
    // A font sequence with no digit after its "F", then a null text: both are accepted and answer
    // 1.
    EXPECT_EQ(job->PrintTextLine((kEsc + u"VX" + char16_t(2) + u"F" + kEsc).c_str(), 0, 0), 1u);
    EXPECT_EQ(job->PrintTextLine(nullptr, 0, 0), 1u);
}

}  // namespace
}  // namespace printtest

namespace printtest {
namespace {

// The recording thread moves the position while the print thread replays
// and another reader asks for it: every access is under the job lock (the
// thread sanitizer runs this test).
TEST_F(PrintJobTest, PositionsAreSharedUnderTheJobLock) {
    // Atomic, so that the flag itself is no data race and the sanitizer reports on the job's state
    // alone.
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            const double x = job->GetPagePosition();
            EXPECT_GE(x, 0.0);
        }
    });
    for (int i = 0; i < 200; ++i) {
        job->SetHorizontalPosition(double(i % 50));
        job->PrintTextLine(u"ab", 0, i % 3 == 0);
        // The highest position is 49 + 2 x 2 = 53, well within the 190 mm page. The loop uses
        // EXPECT because a failed ASSERT would leave the test with the reader still joinable,
        // which ends the program.
        EXPECT_LE(job->GetHorizontalPosition(), 190.0);
    }
    // Must come before the join, as the reader loops until it sees the flag.
    done = true;
    reader.join();
    EXPECT_EQ(job->EndPrinting(), 1u);
}

}  // namespace
}  // namespace printtest

namespace printtest {
namespace {

// Line-piece mode: pieces wait for the line end, then sit on a common
// bottom line (the model's lines are all 5 mm, so none moves down).
class LinePieceTest : public PrintTextTest {
protected:
    void SetUp() override {
        PrintTextTest::SetUp();
        Settings().mode55 = 1;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on in the
        // ordinary text mode by mistake.
        ASSERT_EQ(job->ApplySettingsText(u"MODE55=OUI", 0), 1u);
    }
    // Keeps the text and page break commands from the given queue index on; font selections and
    // moves are left out, so the expected lists need not mention them.
    std::vector<std::string> Texts(int32_t from) {
        std::vector<std::string> texts;
        for (const std::string& command : DumpQueue(*job, from))
            if (command.rfind("OpText", 0) == 0 || command.rfind("OpPageBreak", 0) == 0) texts.push_back(command);
        return texts;
    }
};

TEST_F(LinePieceTest, PiecesWaitForTheLineEnd) {
    const int32_t before = job->GetCommandCount();
    job->PrintTextLine((u"A" + FontSequence(3) + u"B").c_str(), 0, 0);
    EXPECT_TRUE(Texts(before).empty()) << "nothing is recorded before the line ends";
    job->PrintTextLine(u"C", 0, 1);
    // The pending line is flushed first (its last piece ends it), then C.
    EXPECT_EQ(Texts(before), (std::vector<std::string>{"OpText(t\"A\",i0,i0,r0,r0)", "OpText(t\"B\",i0,i1,r2,r0)",
                                                        "OpText(t\"C\",i0,i1,r0,r5)"}));
}

TEST_F(LinePieceTest, SkippedLinesOnlyFlushAPendingLine) {
    job->SetHorizontalPosition(20.0);
    job->PrintTextLine(u"pending", 0, 0);
    // Taken after the text was printed, so finding "pending" from here on proves that SkipLines
    // recorded it, not PrintTextLine.
    const int32_t before = job->GetCommandCount();
    job->SkipLines(2);
    const auto queue = DumpQueue(*job, before);
    EXPECT_EQ(std::count_if(queue.begin(), queue.end(), [](const std::string& c) { return c.rfind("OpSkipLines", 0) == 0; }),
              0);
    // The flushed piece keeps the 20 mm it was printed at and receives the line end, which brings
    // the position back to 0.
    EXPECT_EQ(Texts(before), std::vector<std::string>{"OpText(t\"pending\",i0,i1,r20,r0)"});
    EXPECT_EQ(job->GetHorizontalPosition(), 0.0);
}

TEST_F(LinePieceTest, ALinePastThePageTakesOnePageBreak) {
    // A line of 5 mm from 275 would reach 280, past the 277 mm page. The line has three pieces,
    // and a break decided for each piece would give three page breaks instead of one.
    job->SetVerticalPosition(275.0);
    const int32_t before = job->GetCommandCount();
    job->PrintTextLine((u"a" + FontSequence(1) + u"b" + FontSequence(2) + u"c").c_str(), 1, 1);
    const auto texts = Texts(before);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "OpPageBreak()"), 1);
}

}  // namespace
}  // namespace printtest
