// The print thread: every opcode replayed onto the recording destination
// from a table of recorded pages, threads that take over at the replay
// index, the end of the document, print exceptions during replay, abort and
// deferred deletion; the print threads joined before the library unloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>

#include "platform/core/error_codes.h"
#include "platform/core/kernel_object.h"
#include "platform/system/clock_control.h"
#include "platform/system/synchronization.h"
#include "platform/system/time.h"
#include "platform/window/message_box_flags.h"
#include "platform/window/message_box_script.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "print/engine/page_command.h"
#include "print/engine/print_service.h"
#include "print/engine/print_thread.h"
#include "tests/print/destinations/layout_double.h"
#include "tests/print/print_job_fixture.h"

namespace printtest {
namespace {

using namespace print;

// Made with new and handed to a command through O(), it deletes itself on Release, so its owner
// must call Release exactly once and the tests never delete it.
class Picture final : public OwnedCellObject {
public:
    void Release() override { delete this; }
};


// The lines between the first page and the end of the document.
std::vector<std::string> Replayed(const std::vector<std::string>& journal) {
    auto first = std::find(journal.begin(), journal.end(), "Page(1)");
    auto last = std::find(journal.begin(), journal.end(), "EndDocument()");
    // A document that never started or never ended gives an empty list, which fails the comparison
    // instead of reading past the end of the journal.
    if (first == journal.end() || last == journal.end()) return {};
    return {first + 1, last};
}

// One command to record and the journal lines its replay must write; an empty list means that the
// destination sees no call.
struct Recorded {
    uint32_t opcode;
    std::vector<Cell> cells;
    std::vector<std::string> lines;
};

// The table is recorded as one document, so the order of its rows is the order of the expected
// lines. The cells 1, 2, 3, 4 differ so that swaps show: frames, ellipses and bar codes pass them
// on as 2, 1, 4, 3, while rules and lines keep their order. An empty device font name arrives as
// null.
TEST_F(PrintJobTest, EveryOpcodeReplaysOntoItsDestinationOperation) {
    printtest::LayoutDouble element;
    const std::vector<Recorded> page = {
        {OpCreateFont, {I(1), I(12), I(0), I(32), I(255), I(0)}, {"CreateFont(1,12,0,32,255,0)"}},
        {OpCreateFont, {I(2), I(10), I(1), T(u"Arial"), I(0), I(0)}, {"CreateNamedFont(2,10,1,\"Arial\",0,0,1)"}},
        {OpResetDestination, {}, {"ResetDocument()"}},
        {OpSetMargins, {R(10), R(20), R(30), R(40)}, {"SetMargins(10,20,30,40)"}},
        {OpSelectFont, {I(2)}, {"SelectFont(2)"}},
        {OpCreateDeviceFont, {I(3), I(14), T(u"Courier"), I(1), I(2), I(3)},
         {"CreateFontFromDescription(3,0,14,Courier,1,2,3)"}},
        {OpCreateDeviceFont, {I(4), I(9), T(u""), I(0), I(0), I(0)}, {"CreateFontFromDescription(4,0,9,null,0,0,0)"}},
        {OpFrame, {R(1), R(2), R(3), R(4), R(0.5), I(50), C(255), I(1), I(2), I(15)},
         {"DrawFrame(null,2,1,4,3,0.5,50,255,1,2,15)"}},
        {OpText, {T(u"Bonjour"), I(0), I(1), R(5), R(6)}, {"PrintText(\"Bonjour\",0,1)"}},
        {OpImage, {O(new Picture)}, {"PrintImageFile(obj,0)"}},
        {OpRule, {R(1), R(2), R(3), R(4), I(2), R(0.3), C(7)}, {"DrawLine(1,2,3,4,2,0.3,7)"}},
        {OpSkipLines, {I(3)}, {"SkipLines(3)"}},
        {OpPageBreak, {}, {"EndPage()", "StartPage()", "Page(2)"}},
        {OpLine, {R(1), R(2), R(3), R(4), R(0.5), C(9), I(1)}, {"DrawSegment(1,2,3,4,0.5,9,1)"}},
        {OpHorizontalLine, {R(1), R(2), R(0.5), C(9), I(0)}, {"DrawHLineAtVPos(1,2,0.5,9,0)"}},
        {OpVerticalLine, {R(3), R(4), R(0.25), C(8), I(2)}, {"DrawVLineAtHPos(3,4,0.25,8,2)"}},
        {OpSetX, {R(12.5)}, {"SetHPos(12.5)"}},
        {OpSetY, {R(7)}, {"SetVPos(7)"}},
        {OpEllipse, {R(1), R(2), R(3), R(4), R(0.5), I(10), C(3), I(1), I(2)}, {"DrawEllipse(2,1,4,3,0.5,10,3,1,2)"}},
        {OpEndPage, {}, {}},
        {OpFlowElement, {S(&element), O(new Picture)}, {"DrawZoneItem(obj,null,obj,0,obj)", "ZoneAt(0,0)", "ZoneKind(0,0)"}},
        {OpBarCode, {T(u"123"), I(5), R(1), R(2), R(3), R(4), I(8)}, {"PrintBarCode(\"123\",5,2,1,4,3,8,0)"}},
        {OpFrameSimple, {R(1), R(2), R(3), R(4), C(255)}, {"FillArea(null,1,2,3,4,255)"}},
        {OpZone, {T(u"Zone"), R(1), R(2), R(3), R(4), I(3)}, {"PrintZone(\"Zone\",1,2,3,4,3)"}},
        {OpRtfZone, {B(u"RTF"), R(1), R(2), R(3), R(4), I(1), I(2)}, {"PrintRtfZone(obj,3,1,2,3,4,1,2)"}},
        {OpLink, {T(u"a"), T(u"b"), I(1), T(u"c"), T(u"d")}, {"PrintLink(\"a\",\"b\",1,\"c\",\"d\")"}},
        {OpDestinationValue, {I(9)}, {"SetDestinationValue(obj,9)"}},
        {OpRoundFrame, {R(1), R(2), R(3), R(4), R(5), R(6), R(0.5), I(10), C(3), I(1), I(2)},
         {"DrawRoundFrame(null,2,1,4,3,5,6,0.5,10,3,1,2)"}},
        {OpSettingsText, {T(u"COPIES=2")}, {"ApplySettings(\"COPIES=2\",1,0)"}},
        {OpPageMode, {I(2)}, {}},
        // A command whose cells are not those of its opcode replays nothing.
        {OpLine, {R(1), R(2)}, {}},
    };
    std::vector<std::string> expected;
    for (const Recorded& command : page) {
        // Stops at the first command refused, naming its opcode, since every later line would then
        // be compared out of step.
        ASSERT_TRUE(Record(*job, command.opcode, command.cells)) << kOpcodes[command.opcode].name;
        expected.insert(expected.end(), command.lines.begin(), command.lines.end());
    }
    job->EndPrinting();
    // The end of the document closes the last page, which no command of the table does.
    expected.push_back("EndPage()");
    EXPECT_EQ(Replayed(PrinterJournal()), expected);
    EXPECT_EQ(element.references, 0) << "the replayed flow element's reference went with its command";
}

// In page flow mode the page value is held until the next break and set between EndPage and
// StartPage. Outside this mode the same command writes nothing, as the table of opcodes shows.
TEST_F(PrintJobTest, PageModeWaitsForThePageBreakInPageFlowMode) {
    job->SetPageFlowMode();
    Record(*job, OpPageMode, {I(2)});
    Record(*job, OpPageBreak, {});
    job->EndPrinting();
    const std::vector<std::string> expected = {"EndPage()", "SetPageValue(2)", "StartPage()", "Page(2)", "EndPage()"};
    EXPECT_EQ(Replayed(PrinterJournal()), expected);
}

TEST_F(PrintJobTest, TextOverflowStartsARecordedPagePerPagePrinted) {
    // Set before recording, because the print thread may replay the text as soon as it is in the
    // queue.
    Settings().textPages = 3;
    Record(*job, OpText, {T(u"long"), I(0), I(1), R(0), R(0)});
    // The page count grows during replay, so it is read after the wait; the wait also keeps the
    // next setting from changing under a running replay. The text brings the count from 1 to 3,
    // the skipped lines to 4.
    job->WaitPrintThread();
    EXPECT_EQ(job->GetPageCount(), 3);
    Settings().skipLinesNewPage = 1;
    Record(*job, OpSkipLines, {I(80)});
    job->WaitPrintThread();
    EXPECT_EQ(job->GetPageCount(), 4);
}

// The cells of a polygon of 200 points reach the destination whole.
TEST_F(PrintJobTest, LargePolygonsReplayEveryPoint) {
    std::vector<cabi::PolygonPoint> points;
    // Point i is (i, 2i), so the last one is 199,398 and a lost or shifted point would change the
    // text of the journal line.
    for (int i = 0; i < 200; ++i) points.push_back({double(i), double(2 * i)});
    ASSERT_EQ(job->DrawPolygon(points.data(), 200, 0.5, 10, 255, 1, 0), 1u);
    // A polygon without points is refused and records nothing, which is why two lines are expected
    // below: the first polygon and the end of the page.
    EXPECT_EQ(job->DrawPolygon(points.data(), 0, 0.5, 10, 255, 1, 0), 0u);
    job->EndPrinting();
    const auto lines = Replayed(PrinterJournal());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("DrawPolygon(200;0,0;1,2;", 0), 0u);
    EXPECT_NE(lines[0].find(";199,398;0.5,10,255,1,0)"), std::string::npos);
}

TEST_F(PrintJobTest, ANewThreadTakesOverAtTheReplayIndex) {
    Record(*job, OpSetX, {R(1)});
    Record(*job, OpSetX, {R(2)});
    // Once this wait is over no print thread is left, so the next command needs a new one, which
    // must go on at index 2 and not at 0.
    job->WaitPrintThread();
    Record(*job, OpSetX, {R(3)});
    job->EndPrinting();
    const std::vector<std::string> expected = {"SetHPos(1)", "SetHPos(2)", "SetHPos(3)", "EndPage()"};
    EXPECT_EQ(Replayed(PrinterJournal()), expected) << "each command replayed once, in queue order";
}

// The slots of replayed commands leave the queue; a command kept for a
// later replay stays at the index it was given, and indexes go on.
TEST_F(PrintJobTest, ReplayedCommandsLeaveTheQueueAndIndexesGoOn) {
    for (int n = 0; n < 50; ++n) ASSERT_TRUE(Record(*job, OpSetX, {R(n)}));
    job->WaitPrintThread();
    // Recorded step by step instead of through Record, because the command has to be marked as
    // kept before FinishRecording hands it over; after that the print thread may replay it at any
    // moment.
    PageCommand* kept = job->BeginRecording(OpSetX, 1);
    ASSERT_NE(kept, nullptr);
    kept->AddReal(50);
    kept->SetKeep();
    job->FinishRecording();
    for (int n = 51; n < 100; ++n) ASSERT_TRUE(Record(*job, OpSetX, {R(n)}));
    job->WaitPrintThread();
    // The count covers every index given out, 0 to 99, including those whose commands have already
    // left the queue.
    EXPECT_EQ(job->GetCommandCount(), 100);
    EXPECT_EQ(job->GetCommand(10), nullptr) << "replayed";
    EXPECT_EQ(job->GetCommand(50), kept);
    EXPECT_EQ(job->GetCommand(99), nullptr) << "replayed";
    job->EndPrinting();
    const auto journal = Replayed(PrinterJournal());
    // The 100 positions and the final EndPage.
    ASSERT_EQ(journal.size(), 101u);
    for (int n = 0; n < 100; ++n) EXPECT_EQ(journal[size_t(n)], "SetHPos(" + std::to_string(n) + ")");
}

// After a normal end the replay index is past every replayed entry; a job
// opened again while its end waits in the queue starts over at the first
// entry, which is already replayed, and the thread that meets it stops the
// job.
TEST_F(PrintJobTest, AReplayedEntryMetByANewThreadStopsTheJob) {
    Record(*job, OpSetX, {R(1)});
    job->WaitPrintThread();
    ASSERT_EQ(job->GetCommand(0), nullptr) << "replayed";
    // An ordinary second thread comes first as a contrast: it starts at index 1, past the replayed
    // entry, and the job is not stopped.
    ASSERT_TRUE(Record(*job, OpSetX, {R(2)}));
    job->WaitPrintThread();
    EXPECT_EQ(job->IsStopped(), 0u);
    // With the thread held back, the end of the first document stays in the queue while
    // OpenDocument begins the next one, which is the state this test needs.
    job->SetThreaded(0);
    ASSERT_EQ(job->OpenDocument(0, 0, u"Encore", 1), 1u);
    job->SetThreaded(1);
    // This command starts a thread at index 0, whose entry is already gone. The job stops there,
    // so neither the 3 nor the waiting end of the document is replayed.
    ASSERT_TRUE(Record(*job, OpSetX, {R(3)}));
    job->WaitPrintThread();
    EXPECT_EQ(job->IsStopped(), 1u);
    const auto journal = PrinterJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetHPos(2)"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetHPos(3)"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "EndDocument()"), 0);
    EXPECT_FALSE(Record(*job, OpSetX, {R(4)})) << "stopped";
    EXPECT_EQ(job->EndPrinting(), 1u);
    EXPECT_EQ(job->GetCommandCount(), 0) << "the stopped job is closed";
}

TEST_F(PrintJobTest, EndOfDocumentEndsTheThreadWhateverFollows) {
    // All three commands must be in the queue before the thread starts; otherwise it could finish
    // at the end command before the last one is recorded.
    job->SetThreaded(0);
    Record(*job, OpSetY, {R(1)});
    Record(*job, OpEndDocument, {});
    Record(*job, OpSetY, {R(2)});
    job->SetThreaded(1);
    // The commands were recorded while threads were off, so none of them started one.
    job->StartPrintThread();
    job->WaitPrintThread();
    const auto journal = PrinterJournal();
    EXPECT_EQ(Replayed(journal), (std::vector<std::string>{"SetVPos(1)", "EndPage()"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetVPos(2)"), 0);
    EXPECT_EQ(job->GetCommandCount(), 0) << "the job was closed";
}

// The first three fields are what the destination raises and what the user answers; the last three
// are the box shown, whether the command after the failing one is replayed, and whether the
// document is aborted.
struct ExceptionCase {
    int32_t code;
    bool continuable;
    int answer;
    UINT boxFlags;
    bool nextReplayed;
    bool aborted;
};

class ReplayExceptions : public PrintJobTest, public ::testing::WithParamInterface<ExceptionCase> {};

TEST_P(ReplayExceptions, AnswerDecidesWhatFollows) {
    const ExceptionCase& c = GetParam();
    Settings().raiseOn = "DrawSegment";
    Settings().raiseCode = c.code;
    Settings().raiseContinuable = c.continuable;
    // The answer is queued before the thread starts, so that it is ready when the box comes up
    // during replay.
    platform::window::QueueMessageBoxAnswer(c.answer);
    // Holds the thread back until both commands are queued, so that the second one is there to be
    // replayed or dropped after the exception.
    job->SetThreaded(0);
    Record(*job, OpLine, {R(1), R(2), R(3), R(4), R(0.5), C(9), I(1)});
    Record(*job, OpSetX, {R(8)});
    job->SetThreaded(1);
    job->StartPrintThread();
    job->WaitPrintThread();
    const auto journal = PrinterJournal();
    const auto boxes = platform::window::MessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].flags, c.boxFlags);
    EXPECT_EQ(boxes[0].text.rfind(u"Panne du périphérique", 0), 0u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetHPos(8)"), c.nextReplayed ? 1 : 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "AbortDocument(0)"), c.aborted ? 1 : 0);
    // Only the exception that cannot be continued leaves the job in error; a refusal by the user
    // does not.
    EXPECT_EQ(job->HasError(), c.continuable ? 0u : 1u);
    job->Flush();
}

// Code 0 asks a question: yes goes on with the next command, no aborts the document. Code 1 offers
// OK alone and aborts. An exception that cannot be continued neither goes on nor calls
// AbortDocument.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReplayExceptions,
    ::testing::Values(ExceptionCase{0, true, IDYES, MB_YESNO | MB_ICONEXCLAMATION, true, false},
                      ExceptionCase{0, true, IDNO, MB_YESNO | MB_ICONEXCLAMATION, false, true},
                      ExceptionCase{1, true, IDOK, MB_OK | MB_ICONEXCLAMATION, false, true},
                      ExceptionCase{1, false, IDOK, MB_OK | MB_ICONEXCLAMATION, false, false}));

// The destination halts inside SetHPos until the release event is set, which lets a test act while
// a command is in replay. Commands other than SetHPos are not held.
class BlockedReplay : public PrintJobTest {
protected:
    void SetUp() override {
        PrintJobTest::SetUp();
        Settings().blockOn = "SetHPos";
        // Both events are manual reset and start unset: once release is set it stays set, so later
        // SetHPos calls pass without stopping.
        Settings().release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        Settings().blocked = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    void TearDown() override {
        // The handles are copied before Use() and closed last, when the join has shown that no
        // print thread can still be waiting on them.
        HANDLE release = Settings().release;
        HANDLE blocked = Settings().blocked;
        // Set first, so that a test that failed halfway does not leave its thread blocked and
        // TearDown waiting for it. Setting it twice does no harm.
        SetEvent(release);
        // A test that gave its job away through RequestDelete has set the pointer to null.
        if (job) PrintJobTest::TearDown();
        EXPECT_EQ(JoinPrintThreads(10000), 1u);
        Use();
        CloseHandle(release);
        CloseHandle(blocked);
    }
    // Returns when the print thread is inside SetHPos, or after 10 seconds with a failure. That
    // failure leaves this helper alone; the calling test goes on.
    void StartBlocked() {
        Record(*job, OpSetX, {R(1)});
        ASSERT_EQ(WaitForSingleObject(Settings().blocked, 10000), WAIT_OBJECT_0);
    }
};

TEST_F(BlockedReplay, AbortWaitsAtMost500MsForTheCommandInReplay) {
    StartBlocked();
    {
        // The waits run on the virtual clock, so the 500 ms pass without the test having to sleep
        // for them.
        platform::clock_control::VirtualClockScope clock(SYSTEMTIME{2026, 12, 4, 31, 12, 0, 0, 0});
        const DWORD start = GetTickCount();
        // A timed out abort changes nothing: the job is not stopped, and the same call succeeds
        // below once the thread has ended.
        EXPECT_EQ(job->Abort(1), WAIT_TIMEOUT);
        EXPECT_GE(GetTickCount() - start, 500u);
    }
    EXPECT_EQ(job->IsStopped(), 0u) << "the document goes on";
    SetEvent(Settings().release);
    job->WaitPrintThread();
    EXPECT_EQ(job->Abort(1), 0u);
    EXPECT_EQ(job->IsStopped(), 1u);
    EXPECT_FALSE(Record(*job, OpSetX, {R(2)})) << "closed for input";
    job->Flush();
}

TEST_F(BlockedReplay, RecordingWhileTheThreadRunsIsReplayedByTheSameThread) {
    StartBlocked();
    Record(*job, OpSetY, {R(2)});
    Record(*job, OpSetY, {R(3)});
    // The two commands recorded meanwhile were added to the running thread's queue and started no
    // second thread.
    EXPECT_EQ(LivePrintThreadCount(), 1u);
    SetEvent(Settings().release);
    job->EndPrinting();
    EXPECT_EQ(Replayed(PrinterJournal()),
              (std::vector<std::string>{"SetHPos(1)", "SetVPos(2)", "SetVPos(3)", "EndPage()"}));
}

TEST_F(BlockedReplay, RequestDeleteKeepsTheJobUntilItsThreadEnds) {
    StartBlocked();
    job->RequestDelete();
    // The job now belongs to its print thread, which may delete it at any time after the release,
    // so the test must not touch it again.
    job = nullptr;
    EXPECT_GT(LiveDestinations(), 0) << "the job and its destinations are alive";
    SetEvent(Settings().release);
    EXPECT_EQ(JoinPrintThreads(10000), 1u);
    EXPECT_EQ(LiveDestinations(), 0) << "the print thread deleted the job";
}

// A print thread that finishes no command is given up on: each wait ends
// with the job's error instead of hanging, nothing is closed under the
// thread, and once released the thread stops at its next step.
TEST_F(BlockedReplay, WaitsGiveUpOnAThreadThatFinishesNoCommand) {
    StartBlocked();
    // Waits behind the blocked command; whether it is replayed later shows if the thread stopped
    // at its next step.
    Record(*job, OpSetY, {R(2)});
    {
        platform::clock_control::VirtualClockScope clock(SYSTEMTIME{2026, 12, 4, 31, 12, 0, 0, 0});
        const DWORD start = GetTickCount();
        EXPECT_EQ(job->EndPrinting(), 0u);
        EXPECT_GE(GetTickCount() - start, kPrintThreadStallMs);
        const CXError& error = job->ErrorInfo();
        EXPECT_EQ(error.GetStatus(), 3u);
        EXPECT_EQ(error.GetSystemError(), ERROR_TIMEOUT);
        EXPECT_EQ(error.GetMessageNumberAt(0), 325u);
        EXPECT_EQ(std::u16string(error.GetMessage()), u"Impossible de terminer le document sur l'imprimante.");
        // Emptied so that the timeout found after OpenDocument is that call's own error and not
        // the one left by EndPrinting.
        job->ErrorInfo().Clear();
        EXPECT_EQ(job->OpenDocument(0, 0, u"Suivant", 1), 0u);
        EXPECT_EQ(job->ErrorInfo().GetSystemError(), ERROR_TIMEOUT);
        job->Flush();
        // The job is marked as stopped but keeps its commands, since the blocked thread is still
        // using one of them.
        EXPECT_EQ(job->IsStopped(), 1u);
        EXPECT_GT(job->GetCommandCount(), 0) << "not closed under the thread";
    }
    SetEvent(Settings().release);
    // With the thread released the wait succeeds. The command in replay is finished, the one
    // behind it is not begun, and EndPrinting can then close the job and empty the queue.
    EXPECT_EQ(job->WaitPrintThread(), 1u);
    const auto journal = PrinterJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetHPos(1)"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetVPos(2)"), 0) << "stopped after its command";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "EndDocument()"), 0);
    EXPECT_EQ(job->EndPrinting(), 1u);
    EXPECT_EQ(job->GetCommandCount(), 0);
}

// A step of the test, run once from the caller's message pump while it
// waits for the print thread.
std::function<void()> gPumpStep;

LRESULT StepProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The variable is emptied before the step is called, so a second timer message cannot run it
    // again, and the test can check for null to know that it ran.
    if (message == WM_TIMER && gPumpStep) std::exchange(gPumpStep, nullptr)();
    return DefWindowProcW(window, message, wParam, lParam);
}

// A print thread that goes on replaying is waited for however long the whole
// takes; only one that finishes no command for the stall time is given up on.
TEST_F(BlockedReplay, AThreadThatGoesOnIsWaitedForPastTheStallTime) {
    StartBlocked();
    Record(*job, OpSetY, {R(2)});
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = StepProcedure;
    windowClass.lpszClassName = u"PumpStep";
    RegisterClassW(&windowClass);
    // Created on the test's own thread, because messages for a window are handled by the thread
    // that created it, here while it waits in WaitPrintThread.
    HWND window = CreateWindowExW(0, u"PumpStep", u"Pas", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    {
        platform::clock_control::VirtualClockScope clock(SYSTEMTIME{2026, 12, 4, 31, 12, 0, 0, 0});
        // A slow device: the time passes while both commands are replayed.
        gPumpStep = [] {
            // Each advance is three quarters of the stall time, too short on its own to give up.
            // Together they make one and a half times the limit, with both commands finished in
            // between.
            platform::clock_control::AdvanceVirtualClock(kPrintThreadStallMs * 3 / 4);
            SetEvent(Settings().release);
            while (LivePrintThreadCount() != 0) std::this_thread::yield();
            // Comes after the loop has seen the thread end, so the second advance cannot be taken
            // for time in which no command was finished.
            platform::clock_control::AdvanceVirtualClock(kPrintThreadStallMs * 3 / 4);
        };
        // Posted before the wait begins but handled inside it, as nothing else in between reads
        // the message queue.
        PostMessageW(window, WM_TIMER, 1, 0);
        const DWORD start = GetTickCount();
        EXPECT_EQ(job->WaitPrintThread(), 1u);
        EXPECT_GT(GetTickCount() - start, kPrintThreadStallMs);
    }
    EXPECT_EQ(gPumpStep, nullptr) << "the step ran";
    EXPECT_EQ(job->ErrorInfo().GetStatus(), 1u);
    // The window goes before its class, since a class cannot be unregistered while a window of it
    // exists.
    DestroyWindow(window);
    UnregisterClassW(u"PumpStep", nullptr);
    job->EndPrinting();
    EXPECT_EQ(Replayed(PrinterJournal()), (std::vector<std::string>{"SetHPos(1)", "SetVPos(2)", "EndPage()"}));
}

// At unload the service goes and the library waits for the print thread,
// so no code of the library runs once it is unloaded.
TEST_F(BlockedReplay, UnloadWaitsForTheRunningPrintThread) {
    StartBlocked();
    // A join that runs out of time answers 0 and leaves the thread running.
    EXPECT_EQ(JoinPrintThreads(50), 0u) << "still running";
    job->RequestDelete();
    job = nullptr;
    // DestroyPrintService blocks this thread until the print thread ends, so the release has to
    // come from another one, a little later.
    std::thread releaser([] {
        Sleep(100);
        SetEvent(Settings().release);
    });
    DestroyPrintService();
    EXPECT_EQ(LivePrintThreadCount(), 0u);
    EXPECT_EQ(LiveDestinations(), 0);
    releaser.join();
}

// A thread still running when the unload's wait is over is stopped: it
// ends after the command in replay, not after the rest of the queue.
TEST_F(BlockedReplay, UnloadStopsAThreadThatOutlastsItsWait) {
    PrintServiceBase* service = GetPrintService(30);
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->Initialise(nullptr, nullptr), 1u);
    // This job belongs to the service, not to the fixture, so the reference must not be used once
    // DestroyPrintService has been called.
    PrintController& served = *service->CurrentJob();
    served.SetDestinationCode(0);
    Record(served, OpSetX, {R(1)});
    ASSERT_EQ(WaitForSingleObject(Settings().blocked, 10000), WAIT_OBJECT_0);
    Record(served, OpSetY, {R(2)});
    {
        // Lets the unload's wait run out on the virtual clock while the thread is still blocked in
        // its command.
        platform::clock_control::VirtualClockScope clock(SYSTEMTIME{2026, 12, 4, 31, 12, 0, 0, 0});
        DestroyPrintService();
    }
    // The service is gone although its thread is still alive; the thread itself keeps the job
    // until it ends.
    EXPECT_EQ(PrintServiceHolders(), 0u);
    EXPECT_EQ(LivePrintThreadCount(), 1u) << "still in its command";
    SetEvent(Settings().release);
    EXPECT_EQ(JoinPrintThreads(10000), 1u);
    // The journal is read instead of the job, which no longer exists at this point.
    const auto journal = PrinterJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetHPos(1)"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetVPos(2)"), 0);
    EXPECT_EQ(LiveDestinations(), 0) << "the thread deleted the served job";
}

}  // namespace
}  // namespace printtest
