// The print job: destinations by code and by class name, documents opened
// and closed, print errors in message boxes, waits that pump messages.
#include <gtest/gtest.h>

#include <algorithm>

#include "abi/output_destination.h"
#include "platform/system/clock_control.h"
#include "platform/window/message_box_flags.h"
#include "platform/window/message_box_script.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/core/kernel_object.h"
#include "platform/system/synchronization.h"
#include "platform/system/time.h"
#include "print/engine/destination_factory.h"
#include "print/engine/page_opcodes.h"
#include "values/value_type.h"
#include "tests/print/print_job_fixture.h"

namespace printtest {
namespace {

using print::PrintController;

std::string CurrentName(PrintController& job) { return Utf8(job.CurrentDestination()->GetName()); }

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(PrintJobTest, DestinationCodes) {
    const struct {
        int32_t code;
        const char* selected;
        int32_t kind;
        bool generic;
    } cases[] = {
        {11, "DEF_PCL_VX8", 10, false},      {-1, "DEF_TXT_VX7", 6, false},
        {10000, "DEF_TXT_VX7", 6, true},     {0, "DEF_PRN_VX7", 1, false},
        {9, "DEF_PRN_VX7", 1, false},        {4, "DEF_HTML_VX7", 3, false},
        {10001, "DEF_HTML_VX7", 3, true},    {5, "DEF_HTML_CSS_VX7", 4, false},
        {12353, "DEF_HTML_CSS_VX7", 4, false}, {10002, "DEF_HTML_CSS_VX7", 4, true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(job->CreatePrinterDestination(u"DEF_PRN_VX7"), 1u);
        ASSERT_EQ(job->SelectDestination(u"DEF_PRN_VX7"), 1u);
        job->SwitchDestination(c.code);
        EXPECT_EQ(CurrentName(*job), c.selected) << c.code;
        EXPECT_EQ(job->CurrentDestination()->GetKind(), c.kind) << c.code;
        EXPECT_EQ(job->FindDestination(u"DEF_GENERIQUE_VX7") != nullptr, c.generic) << c.code;
        job->DestroyDestinations();
    }
}

TEST_F(PrintJobTest, UnknownCodeKeepsTheDestinationAndResyncsTheMeasuringOne) {
    job->CreatePrinterDestination(u"DEF_PRN_VX7");
    job->SwitchDestination(-1);
    const int32_t made = DestinationsMade();
    job->SwitchDestination(3);
    EXPECT_EQ(CurrentName(*job), "DEF_TXT_VX7");
    ASSERT_NE(job->MeasuringDestination(), nullptr);
    EXPECT_EQ(DestinationsMade(), made + 1) << "a new measuring destination, and nothing else";
    EXPECT_EQ(Utf8(job->MeasuringDestination()->GetName()), "CALCUL_OUTPUT");
}

TEST_F(PrintJobTest, WithoutTheDefaultPrinterOnlyTheDefaultIsMadeOnDemand) {
    EXPECT_EQ(job->CreateTextDestination(0), 0u);
    EXPECT_EQ(job->CreateHtmlDestination(1, 0, 0), 0u);
    EXPECT_EQ(job->CreatePclDestination(), 0u);
    cabi::OutputDestination* made = nullptr;
    ASSERT_EQ(job->GetCurrentOrDefaultDestination(&made), 1u);
    EXPECT_EQ(Utf8(made->GetName()), "DEF_PRN_VX7");
}

TEST_F(PrintJobTest, DestinationsByClassNameAndKindsWithoutAConstructor) {
    ASSERT_EQ(job->CreateDestinationOfClass("TextFileDestination", u"Fichier"), 1u);
    EXPECT_EQ(job->CurrentDestination()->GetKind(), 6);
    EXPECT_EQ(job->CreateDestinationOfClass("NoSuchDestination", u"X"), 0u);
    EXPECT_EQ(job->ErrorInfo().GetErrorId(), 90004u);

    job->CreatePrinterDestination(u"DEF_PRN_VX7");
    Unregister(print::kPclKind);
    job->SelectDestination(u"DEF_PRN_VX7");
    job->SwitchDestination(11);
    EXPECT_EQ(CurrentName(*job), "DEF_PRN_VX7") << "no PCL constructor: the printer stays";
    EXPECT_EQ(job->ErrorInfo().GetErrorId(), 90004u);
}

TEST_F(PrintJobTest, NoUsableDestinationShowsMessage328Once) {
    Settings().canvas = 0;
    EXPECT_EQ(job->CheckDestination(1), 0u);
    EXPECT_EQ(job->CheckDestination(1), 0u) << "the second check aborts without a box";
    const auto boxes = platform::window::MessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[0].caption, u"Erreur d'impression");
    EXPECT_EQ(job->IsStopped(), 1u);
}

TEST_F(PrintJobTest, OpeningAndClosingADocument) {
    ASSERT_EQ(job->OpenDocument(0, 0, u"Rapport", 0), 1u);
    EXPECT_EQ(job->GetPageCount(), 1);
    ASSERT_EQ(job->EndPrinting(), 1u);
    const std::vector<std::string> expected = {
        "StartDocument(\"Rapport\",0)", "StartPage()", "Page(1)", "EndPage()", "EndDocument()", "SelectFont(0)",
        "ApplySettings(\"COPIES=1\",0,1)"};
    EXPECT_EQ(PrinterJournal(), expected);
    EXPECT_EQ(job->GetPageCount(), 0) << "closing the job deletes its pages";
    EXPECT_EQ(job->GetCommandCount(), 0);
    EXPECT_EQ(job->GetDestinationCode(), 11) << "the default code again";
}

TEST_F(PrintJobTest, EndingWithoutADocumentOnlyClosesTheJob) {
    EXPECT_EQ(job->EndPrinting(), 1u);
    for (const std::string& line : Journal()) EXPECT_EQ(line.find("StartDocument"), std::string::npos) << line;
    EXPECT_EQ(job->GetCommandCount(), 0);
}

TEST_F(PrintJobTest, DocumentsAreClosedOnTheirDestination) {
    job->SetDestinationCode(-1);
    ASSERT_TRUE(Record(*job, print::OpSetX, {R(5)}));
    job->EndPrinting();
    EXPECT_TRUE(Has(JournalOf(u"DEF_TXT_VX7"), "SetHPos(5)"));
    EXPECT_TRUE(Has(JournalOf(u"DEF_TXT_VX7"), "EndDocument()"));
    EXPECT_EQ(job->FindDestination(u"DEF_TXT_VX7"), nullptr) << "the text destination went with the job";
    EXPECT_NE(job->FindDestination(u"DEF_PRN_VX7"), nullptr);
}

TEST_F(PrintJobTest, ZeroPageSizeRaisesTheContinuableError4344) {
    Settings().pageHeight = 0.0;
    EXPECT_EQ(job->OpenDocument(0, 0, u"Vide", 0), 0u);
    const auto boxes = platform::window::MessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(u"pas de dimensions"), std::u16string::npos);
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION) << "code 1 asks nothing";
    EXPECT_TRUE(Has(PrinterJournal(), "AbortDocument(1)")) << "the document is flushed";
}

TEST_F(PrintJobTest, ErrorBoxAsksWhenTheCodeIsZero) {
    platform::window::QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(job->ShowPrintError(CXString(u"Papier coincé"), 1), IDNO);
    EXPECT_EQ(job->ShowPrintError(CXString(), 1), IDYES) << "an empty message answers Yes";
    const auto boxes = platform::window::MessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[0].text, u"Papier coincé\r\nVoulez-vous continuer l'impression ?");
}

// The cell a value from the VM is received into starts empty and takes
// whatever type it is given.
TEST(PrintJobValues, EmptyCellForAValueFromTheVm) {
    CXValue cell = PrintController::MakeEmptyValue();
    EXPECT_EQ(cell.code, 0u);
    EXPECT_EQ(cell.type, &CXValueType::Empty());
    EXPECT_EQ(cell.reserved, 0u);
    CXValue::SetType18(&cell, u"VX7");
    const char16_t* text = nullptr;
    ASSERT_EQ(CXValue::nGetString(&cell, &text), 0u);
    EXPECT_EQ(std::u16string(text), u"VX7");
}

TEST_F(PrintJobTest, PreviewOptions) {
    EXPECT_EQ(job->SetPreviewOptions(0x0F0, 0), 2047u) << "the old value";
    EXPECT_EQ(job->SetPreviewOptions(0x030, 1), 0x030u) << "combined: the new value";
}

// Messages pumped while the job waits: the timer 7899 never reaches its
// window, other messages are dropped unless a window titled "Trace" switches
// the filter off, and messages 1039 and 1040 end the wait.
std::vector<UINT> gDispatched;

LRESULT CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER || message >= WM_USER) gDispatched.push_back(message == WM_TIMER ? UINT(wParam) : message);
    return DefWindowProcW(window, message, wParam, lParam);
}

class PumpTest : public PrintJobTest {
protected:
    void SetUp() override {
        PrintJobTest::SetUp();
        gDispatched.clear();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = CountingProcedure;
        windowClass.lpszClassName = u"PumpTest";
        RegisterClassW(&windowClass);
        plain = CreateWindowExW(0, u"PumpTest", u"Fenêtre", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        trace = CreateWindowExW(0, u"PumpTest", u"TRACÉ des appels", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    }
    void TearDown() override {
        DestroyWindow(plain);
        DestroyWindow(trace);
        UnregisterClassW(u"PumpTest", nullptr);
        PrintJobTest::TearDown();
    }
    HWND plain = nullptr;
    HWND trace = nullptr;
};

TEST_F(PumpTest, FilteredPumpDropsTimer7899AndForeignMessages) {
    PostMessageW(plain, WM_TIMER, 7899, 0);
    PostMessageW(plain, WM_TIMER, 12, 0);
    PostMessageW(plain, WM_USER + 1, 0, 0);
    job->PumpMessages(1, nullptr);
    EXPECT_EQ(gDispatched, std::vector<UINT>{12});
    gDispatched.clear();
    PostMessageW(plain, WM_TIMER, 7899, 0);
    PostMessageW(plain, WM_USER + 2, 0, 0);
    job->PumpMessages(0, nullptr);
    EXPECT_EQ(gDispatched, std::vector<UINT>{WM_USER + 2});
}

TEST_F(PumpTest, ATraceWindowSwitchesTheFilterOff) {
    PostMessageW(plain, WM_USER + 1, 0, 0);
    PostMessageW(trace, WM_USER + 2, 0, 0);
    PostMessageW(plain, WM_USER + 3, 0, 0);
    job->PumpMessages(1, nullptr);
    EXPECT_EQ(gDispatched, (std::vector<UINT>{WM_USER + 2, WM_USER + 3}));
}

TEST_F(PumpTest, WaitsTimeOutOrEndOnACancelMessage) {
    platform::clock_control::VirtualClockScope clock(SYSTEMTIME{2026, 12, 4, 31, 12, 0, 0, 0});
    HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const DWORD start = GetTickCount();
    EXPECT_EQ(job->WaitWithMessages(never, 500, 1), WAIT_TIMEOUT);
    EXPECT_GE(GetTickCount() - start, 500u);
    for (UINT cancel : {1039u, 1040u}) {
        PostMessageW(plain, cancel, 0, 0);
        EXPECT_EQ(job->WaitWithMessages(never, INFINITE, 1), 0u) << cancel;
    }
    SetEvent(never);
    EXPECT_EQ(job->WaitWithMessages(never, 0, 1), 0u);
    CloseHandle(never);
}

}  // namespace
}  // namespace printtest
