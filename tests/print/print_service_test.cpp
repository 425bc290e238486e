// The print service over the print job: the guarded forwarders' failure
// values, the operations that answer fixed values, the nested-job
// operations, and the VM's objects the print job asks for by name.
#include <gtest/gtest.h>

#include <cstring>

#include "abi/print_service.h"
#include "abi/vm_window_object.h"
#include "platform/window/message_box_script.h"
#include "print/engine/page_command.h"
#include "print/engine/page_opcodes.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "print/engine/print_vm_objects.h"
#include "tests/platform/files/file_root_fixture.h"
#include "tests/print/recording_destination.h"
#include "vm/binding/vm_host.h"
#include "vm/print_services/print_service_objects.h"

namespace print {
namespace {

// The slot (from 1) of a virtual operation, read from its member pointer
// as the Itanium C++ ABI encodes it: one plus the byte offset in the table.
template <typename F>
size_t SlotOf(F member) {
    // A member pointer takes two words in this encoding, and the first holds the table offset plus
    // one. With 8-byte pointers, slot 7 lies at offset 48 and is stored as 49: (49 - 1) / 8 + 1 =
    // 7.
    uintptr_t raw[2];
    static_assert(sizeof(member) == sizeof(raw));
    std::memcpy(raw, &member, sizeof raw);
    return (raw[0] - 1) / sizeof(void*) + 1;
}

// Samples slots along both tables. A virtual operation added, removed or moved ahead of a sampled
// one shifts its number and fails here, while a change after the last sample goes unnoticed.
TEST(PrintServiceInterface, SlotsInTableOrder) {
    EXPECT_EQ(SlotOf(&cabi::PrintService::GetObjectKind), 1u);
    EXPECT_EQ(SlotOf(&cabi::PrintService::Initialise), 7u);
    EXPECT_EQ(SlotOf(&cabi::PrintService::SetDestination), 23u);
    EXPECT_EQ(SlotOf(&cabi::PrintService::GetPrinterValue4), 74u);
    EXPECT_EQ(SlotOf(&cabi::PrintService::DrawPolygon), 100u);
    EXPECT_EQ(SlotOf(&cabi::PrintService::GetErrorObject), 110u);
    EXPECT_EQ(SlotOf(&cabi::PrintService::SetPreviewOptions), 123u);
    EXPECT_EQ(SlotOf(&cabi::OutputDestination::Destroy), 1u);
    EXPECT_EQ(SlotOf(&cabi::OutputDestination::StartDocument), 43u);
    EXPECT_EQ(SlotOf(&cabi::OutputDestination::SetDestinationValue), 76u);
    EXPECT_EQ(SlotOf(&cabi::OutputDestination::GetPrinterName), 86u);
    EXPECT_EQ(SlotOf(&cabi::OutputDestination::SetBackgroundColour), 101u);
}

// Both pointers lead to the same object: holder reaches members of the service class such as
// CurrentJob, while service makes the calls through the abstract interface.
class PrintServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        printtest::Use();
        platform::window::ResetMessageBoxScript();
        vm::ResetPrintServiceObjects();
        holder = GetPrintService(30);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->Initialise(nullptr, &vm::TheVMHost()), 1u);
        service = holder;
    }
    void TearDown() override {
        service->Release();
        printtest::Use();
    }
    PrintServiceBase* holder = nullptr;
    cabi::PrintService* service = nullptr;
};

TEST_F(PrintServiceTest, IdentificationThroughTheInterface) {
    EXPECT_EQ(service->GetObjectKind(), 23u);
    EXPECT_EQ(service->GetObjectLevel(), 22u);
    EXPECT_EQ(service->GetComponentNumber(), 9u);
    EXPECT_EQ(GetPrintService(31), nullptr);
    // The refused request for 31 added no holder; the one counted is the fixture's.
    EXPECT_EQ(PrintServiceHolders(), 1u);
    EXPECT_EQ(service->Initialise(nullptr, nullptr), 1u) << "a second Initialise changes nothing";
}

TEST_F(PrintServiceTest, GuardedOperationsFailWithoutAUsableDestination) {
    // Makes the recording destination unusable, so each operation below takes its failure path and
    // answers its own value: -1.0 for a height, 0 for a result code.
    printtest::Settings().canvas = 0;
    EXPECT_EQ(service->GetTextBoxHeight(0, u"x", 0.0, 0), -1.0);
    EXPECT_EQ(service->EndPrinting(), 0u);
    const cabi::PolygonPoint points[3] = {{0, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(service->DrawPolygon(points, 3, 0.5, 0, 0, 0, 0), 0u);
    // Starts at 7.0, so any write by the failed call would show in width.
    double width = 7.0, height = 7.0;
    service->SetPageMargins(1, 1, 1, 1, &width, &height);
    EXPECT_EQ(width, 7.0);
    // Several operations fail above, yet the user is told once and not once per call.
    EXPECT_EQ(platform::window::MessageBoxRecords().size(), 1u) << "message 328 once";
}

// A width of zero or less answers 0.0, which callers can tell from the -1.0 of a failed
// measurement.
TEST_F(PrintServiceTest, TextBoxOfNoWidthIsNotMeasured) {
    EXPECT_EQ(service->GetTextBoxHeight(0, u"texte", 0.0, 0), 0.0);
    EXPECT_EQ(service->GetTextBoxHeight(0, u"texte", -3.0, 0), 0.0);
}

TEST_F(PrintServiceTest, TextBoxIsMeasuredUntilTheJobIsStopped) {
    EXPECT_GT(service->GetTextBoxHeight(0, u"texte", 50.0, 0), 0.0);
    // From here on the job itself refuses the work, and the answer becomes 0.0, not the -1.0 given
    // for an unusable destination.
    holder->CurrentJob()->RequestStop();
    EXPECT_EQ(service->GetTextBoxHeight(0, u"texte", 50.0, 0), 0.0) << "the destination is ready, the job refuses";
}

TEST_F(PrintServiceTest, FixedAnswers) {
    EXPECT_EQ(service->PrintZoneRTF(nullptr), 0u);
    EXPECT_EQ(service->SendFax(nullptr), 0u);
    EXPECT_EQ(service->SendFaxWithText(nullptr), 0u);
    EXPECT_EQ(service->GetZero(nullptr, 10.0, 1), 0.0);
    EXPECT_EQ(service->GetZeroToo(), 0u);
    EXPECT_EQ(service->GetZeroThree(), 0u);
    EXPECT_EQ(service->RecordPageFonts(), 1u);
    EXPECT_EQ(service->GetDestinationCode(), 11);
    // The 0x0F passed in does not come back: with a second argument of 0 the answer is 2047, or
    // 0x7FF, all eleven low bits.
    EXPECT_EQ(service->SetPreviewOptions(0x0F, 0), 2047u);
    service->RestrictPreviewOptions(0x03);
    // The restriction outlives the call that set it: of the 0x7FF asked for, only the bits of 0x03
    // remain.
    EXPECT_EQ(service->SetPreviewOptions(0x7FF, 1), 0x03u);
}

// No preview window here: the preview operations make no destination,
// record nothing and report no error.
TEST_F(PrintServiceTest, PreviewOperationsDoNothing) {
    holder->ClosePreview();
    holder->PrintPreview(2);
    holder->PrintPreviewAll();
    holder->PreviewReportsAndQueries(1);
    EXPECT_EQ(printtest::DestinationsMade(), 0);
    EXPECT_EQ(holder->CurrentJob()->GetCommandCount(), 0);
    EXPECT_EQ(service->GetErrorObject()->GetStatus(), 1u);
}

// Without a page flow, its operations answer and put no error on the job's
// error object, the one the component proxy relays.
TEST_F(PrintServiceTest, PageFlowOperationsWithoutAFlowLeaveTheErrorAlone) {
    CXError* error = service->GetErrorObject();
    ASSERT_NE(error, nullptr);
    // Cleared first, so the id read at the end can only have been set by the operations in
    // between.
    error->Clear();
    service->SetPageFlowTop(1.0);
    EXPECT_EQ(service->EndPageFlow(), 1u) << "no flow: the job is closed";
    EXPECT_EQ(service->GetTextBoxHeight(0, u"x", 0.0, 0), 0.0);
    EXPECT_EQ(service->IsStopped(), 0u);
    EXPECT_EQ(error->GetErrorId(), 0u);
}

// The report engine's choice of destination for a report, as its restart
// makes it: the job takes the code and prints for a report.
TEST_F(PrintServiceTest, AReportsDestinationIsTheJobsDestination) {
    CXError* error = service->GetErrorObject();
    error->Clear();
    EXPECT_EQ(service->SetDestinationForReport(nullptr, nullptr, 12353, u"releve"), 1u);
    // The code is kept as given, where SetDestination replaces 12351 by a zoom value.
    EXPECT_EQ(holder->CurrentJob()->GetDestinationCode(), 12353);
    EXPECT_EQ(error->GetErrorId(), 0u);
}

// Both operations answer 1 although the current job never changes, so their result does not tell a
// caller that a nested job exists. The last job cannot be popped, which keeps CurrentJob usable
// afterwards.
TEST_F(PrintServiceTest, NoNestedJobIsMadeAndTheLastJobStays) {
    PrintController* job = holder->CurrentJob();
    EXPECT_EQ(service->BeginNestedJob(nullptr, nullptr, 1, 2), 1u);
    EXPECT_EQ(holder->CurrentJob(), job);
    EXPECT_EQ(service->PopJob(), 1u);
    EXPECT_EQ(holder->CurrentJob(), job);
    // Compares addresses: the service hands out the job's own error object, so a caller sees later
    // errors through the same pointer.
    EXPECT_EQ(service->GetErrorObject(), &job->ErrorInfo());
}

TEST_F(PrintServiceTest, HtmlDestinationsAndPolygonsThroughTheService) {
    PrintController* job = holder->CurrentJob();
    job->CreatePrinterDestination(u"DEF_PRN_VX7");
    job->SelectDestination(u"DEF_PRN_VX7");
    EXPECT_EQ(service->IsHtmlDestination(), 0u);
    job->SwitchDestination(5);
    EXPECT_EQ(service->IsHtmlDestination(), 1u);
    // The HTML destination has to go before code 0 is set, so that the polygon is drawn on the
    // default printer, whose journal is read below.
    job->DestroyDestinations();
    job->SetDestinationCode(0);
    const cabi::PolygonPoint points[3] = {{0, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(service->DrawPolygon(points, 3, 0.5, 0, 0, 0, 0), 1u);
    // Drawing only records a command. The destination receives it at replay, so the journal is
    // read after printing has ended.
    EXPECT_EQ(service->EndPrinting(), 1u);
    const auto lines = printtest::JournalOf(u"DEF_PRN_VX7");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DrawPolygon(3;0,0;1,0;0,1;0.5,0,0,0,0)"), lines.end());
}

// Positions are recorded as given and kept at most the page's size (the
// recording printer's page is 190 by 277 mm); the replay hands the
// destination what was recorded. A stopped job records nothing and answers 0.
TEST_F(PrintServiceTest, PositionsAndTheSelectedFont) {
    PrintController* job = holder->CurrentJob();
    job->SetDestinationCode(0);
    EXPECT_EQ(service->SetVerticalPosition(1000.0), 1u);
    // The position reads back as 277, the page height, while the recorded command keeps the 1000
    // that was asked for, as the journal shows further down.
    EXPECT_EQ(service->GetVerticalPosition(), 277.0);
    EXPECT_EQ(service->SetHorizontalPosition(12.5), 1u);
    EXPECT_EQ(service->GetHorizontalPosition(), 12.5);
    EXPECT_EQ(service->SetHorizontalPosition(500.0), 1u);
    EXPECT_EQ(service->GetHorizontalPosition(), 190.0);
    EXPECT_EQ(service->SelectFont(3), 1u);
    EXPECT_EQ(service->GetCurrentFont(), 3);
    EXPECT_EQ(service->EndPage(), 1u);
    EXPECT_EQ(service->EndPrinting(), 1u);
    // The print thread may replay the page as soon as it ends, so the
    // commands are judged by what the destination was handed, in order.
    const auto lines = printtest::JournalOf(u"DEF_PRN_VX7");
    auto at = lines.begin();
    for (const char* expected : {"SetVPos(1000)", "SetHPos(12.5)", "SetHPos(500)", "SelectFont(3)", "EndPage()"}) {
        // Each search starts at the previous match, so the order counts while other lines may lie
        // between. After one miss the iterator stays at the end and the remaining names fail as
        // well.
        at = std::find(at, lines.end(), expected);
        EXPECT_NE(at, lines.end()) << expected;
    }

    job->RequestStop();
    EXPECT_EQ(job->SetVerticalPosition(5.0), 0u);
    EXPECT_EQ(job->SelectFont(2), 0u);
    // Once the job is stopped the getters answer 0 and no longer the position and font set above.
    EXPECT_EQ(job->GetVerticalPosition(), 0.0);
    EXPECT_EQ(job->GetHorizontalPosition(), 0.0);
    EXPECT_EQ(job->GetCurrentFont(), 0);
    EXPECT_EQ(job->GetCommandCount(), 0);
}

TEST_F(PrintServiceTest, EndPageWithoutADocumentOnlyClosesTheJob) {
    holder->CurrentJob()->SetDestinationCode(0);
    // Answers 1 although there is no page to end; the journal is then searched to show that
    // closing the job did not open a document.
    EXPECT_EQ(service->EndPage(), 1u);
    EXPECT_EQ(holder->CurrentJob()->GetCommandCount(), 0);
    for (const std::string& line : printtest::JournalOf(u"DEF_PRN_VX7"))
        EXPECT_EQ(line.find("StartDocument"), std::string::npos) << line;
}

TEST_F(PrintServiceTest, CallerObjectsFromTheVmAreCountedAndReleased) {
    // Measured and not assumed to be 0, so the test depends only on the difference it makes
    // itself.
    const int32_t before = vm::LivePrintServiceObjects();
    service->BindCaller(nullptr, nullptr);
    EXPECT_EQ(vm::LivePrintServiceObjects(), before + 1) << "the VM's \"VM\" object";
    // Hands out a counted reference that the caller must give back. Without the Release below, the
    // object would outlive the Flush and the last count would be one too high.
    cabi::VMWindowObject* window = holder->CurrentJob()->GetVmWindowObject();
    ASSERT_NE(window, nullptr);
    char16_t text[64];
    // The answer is the number of characters without the closing zero; the last argument is the
    // buffer's size in characters, not in bytes.
    EXPECT_EQ(window->QueryText(31, 103, text, 64), 6u);
    EXPECT_EQ(std::u16string(text), u"Razora");
    window->Release();
    service->Flush();
    EXPECT_EQ(vm::LivePrintServiceObjects(), before) << "released at close";
}

// The parameter number is itself the bit in the flags: 1 + 4 + 8 = 13. A null or an empty text
// clears the bit, which leaves 13 - 1 - 8 = 4.
TEST_F(PrintServiceTest, ExportTextsSetAndClearTheirBits) {
    PrintController* job = holder->CurrentJob();
    holder->SetExportParameter(1, u"dest@example.org");
    holder->SetExportParameter(4, u"moi@example.org");
    holder->SetExportParameter(8, u"x");
    EXPECT_EQ(job->ExportFlags(), 13u);
    EXPECT_EQ(std::u16string(job->ExportText(4)->GetText()), u"moi@example.org");
    holder->SetExportParameter(1, nullptr);
    holder->SetExportParameter(8, u"");
    EXPECT_EQ(job->ExportFlags(), 4u);
    EXPECT_TRUE(job->ExportText(1)->IsEmpty());
}

TEST_F(PrintServiceTest, APinnedCallerStaysUntilTheJobCloses) {
    const int32_t before = vm::LivePrintServiceObjects();
    PrintController* job = holder->CurrentJob();
    service->BindCaller(nullptr, nullptr);
    cabi::VMWindowObject* pinned = job->GetVmWindowObject();
    // Gives back the test's own reference. From here the object lives through the job's reference
    // alone, and the pointer serves only for the comparison below.
    pinned->Release();
    cabi::VMWindowObject* other = RequestVmWindowObject(nullptr);
    ASSERT_NE(other, nullptr);
    // The call takes over the reference to the new object even though the job keeps its old
    // caller, so the test must not release it again.
    job->SetCallerObject(other);
    EXPECT_EQ(vm::LivePrintServiceObjects(), before + 1) << "the new object was released, the pinned one kept";
    cabi::VMWindowObject* still = job->GetVmWindowObject();
    EXPECT_EQ(still, pinned);
    still->Release();
    // Null does not unbind the pinned caller either; only closing the job, here through Flush,
    // lets it go.
    job->SetCallerObject(nullptr);
    EXPECT_EQ(vm::LivePrintServiceObjects(), before + 1);
    service->Flush();
    EXPECT_EQ(vm::LivePrintServiceObjects(), before);
}

TEST_F(PrintServiceTest, ReportImagesAreLinkedThroughTheKeptImageService) {
    int report = 0;
    service->LinkReportImages(&report, 1, 2, 3, 4);
    // The evidence is the VM's own count of links made.
    EXPECT_EQ(vm::ImageLinksMade(), 1);
    EXPECT_NE(GetMainImageObject(nullptr), nullptr);
    EXPECT_NE(GetBarCodeObject(nullptr), nullptr);
    EXPECT_EQ(GetProjectValue(nullptr), 0u);
    ReleaseVmObjects();
    service->Flush();
}

class HtmlImageDirectory : public FileRootTest {
protected:
    void SetUp() override {
        FileRootTest::SetUp();
        vm::ResetPrintServiceObjects();
        job = new PrintController(nullptr, &vm::TheVMHost());
    }
    void TearDown() override {
        // The job goes before the file root it was working in, the reverse of the order in SetUp.
        job->RequestDelete();
        FileRootTest::TearDown();
    }
    // Returns a copy, so a value already read does not follow a later change of directory.
    std::u16string Web() { return job->GetDocumentInfo()->webPath.GetText(); }
    std::u16string Disk() { return job->GetDocumentInfo()->diskFolder.GetText(); }
    PrintController* job = nullptr;
};

// The two results differ in form: the web path uses slashes and ends with one, while the disk
// folder uses backslashes, has no closing one and includes the Web folder. A null name leaves just
// the base of the web path.
TEST_F(HtmlImageDirectory, FolderFromTheVmCreatedWithItsParents) {
    job->SetHtmlImageDirectory(0, u"images");
    EXPECT_EQ(Web(), u"/Razora/images/");
    EXPECT_EQ(Disk(), u"\\Razora\\Web\\images");
    EXPECT_TRUE(std::filesystem::is_directory(Host("Razora/Web/images")));
    job->SetHtmlImageDirectory(0, nullptr);
    EXPECT_EQ(Web(), u"/Razora/");
    EXPECT_EQ(vm::LivePrintServiceObjects(), 0) << "the VM object asked for this went";
}

TEST_F(HtmlImageDirectory, NamesThatLeaveTheFolderAreRefused) {
    // These are the ways out of the folder: climbing with either separator, an absolute path, a
    // drive letter and a bare parent. In "a/../../b" the first ".." only cancels "a"; it is the
    // second that leaves.
    for (const char16_t* name : {u"..\\..\\Ailleurs", u"a/../../b", u"\\Racine", u"C:\\x", u".."}) {
        job->SetHtmlImageDirectory(0, name);
        // The message gives the name's length, which identifies the case because the five lengths
        // differ: 14, 9, 7, 4 and 2.
        EXPECT_EQ(Disk(), u"") << std::u16string(name).size();
        // The refused name is still stored; only the folder derived from it stays empty.
        EXPECT_EQ(std::u16string(job->GetDocumentInfo()->name.GetText()), name);
    }
    EXPECT_FALSE(std::filesystem::exists(Host("Ailleurs")));
    EXPECT_FALSE(std::filesystem::exists(Host("Razora")));
}

// Mode 2 derives no web path and creates nothing on disk, even for a name that mode 0 accepts.
TEST_F(HtmlImageDirectory, OtherModesKeepOnlyModeAndName) {
    job->SetHtmlImageDirectory(2, u"images");
    EXPECT_EQ(job->GetDocumentInfo()->mode, 2u);
    EXPECT_EQ(Web(), u"");
    EXPECT_FALSE(std::filesystem::exists(Host("Razora")));
}

}  // namespace
}  // namespace print
