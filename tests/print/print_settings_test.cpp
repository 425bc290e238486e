// The print job's printer settings through the print service, over
// recording destinations: settings texts, the parameter codes, the
// destination choice with the zoom kept in the VM's "Persistance".
#include <gtest/gtest.h>

#include <algorithm>

#include "abi/vm_persistence_store.h"
#include "platform/window/message_box_script.h"
#include "print/engine/page_command.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "tests/print/command_dump.h"
#include "tests/print/print_service_fixture.h"
#include "tests/print/recording_destination.h"
#include "values/value.h"
#include "vm/binding/vm_host.h"
#include "vm/persistence/persistence_store.h"
#include "vm/print_services/print_service_objects.h"

namespace print {
namespace {

class PrintSettingsTest : public printtest::ServiceTest {
protected:
    void StoreZoom(const char16_t* value) {
        // A failed ASSERT leaves only this helper; the calling test goes on with whatever value
        // was stored before.
        ASSERT_TRUE(vm::WriteStoredValue(u"Apercu", u"Zoom", value));
    }
    int32_t ParameterValue(uint32_t code) {
        CXValue cell;
        service->GetParameter(&cell, code);
        // Stays -99 if the cell cannot be read as an integer, which keeps a failed reading apart
        // from a real 0 such as that of parameter 3 below.
        int32_t value = -99;
        CXValue::nGetInt32(&cell, &value);
        return value;
    }
};

TEST_F(PrintSettingsTest, TheZoomComesFromTheVmsPersistence) {
    const struct {
        const char16_t* stored;
        int32_t code;
    } cases[] = {{u"7", 2}, {u"2", 2}, {u"250", 250}, {u"750", 500}, {u"900", 500}, {u"13", 13}, {u"abc", 2}};
    // Needed before the loop: without a caller window the stored value is not used and the code is
    // 2, as the next test shows.
    job->BindCaller(nullptr, nullptr, 0);
    for (const auto& c : cases) {
        StoreZoom(c.stored);
        EXPECT_EQ(service->SetDestination(nullptr, 12351, u"", 0, -1, -1, -1, -1), 1u);
        EXPECT_EQ(job->GetDestinationCode(), c.code) << std::string(c.stored, c.stored + 3);
    }
}

// Two different fallbacks: 2 when there is no caller to ask, 100 when there is one but nothing is
// stored under the given name.
TEST_F(PrintSettingsTest, ZoomWithoutAStoredValueOrWithoutACaller) {
    job->SetDestination(12351, nullptr, 0);
    EXPECT_EQ(job->GetDestinationCode(), 2) << "no caller window";
    job->BindCaller(nullptr, nullptr, 0);
    job->SetDestination(12351, u"Factures", 0);
    EXPECT_EQ(job->GetDestinationCode(), 100) << "nothing stored: the default 100";
}

TEST_F(PrintSettingsTest, ParametersAndTheCopyCountReadBack) {
    EXPECT_EQ(service->SetParameterInteger(8192, 3), 0u) << "the printer keeps one copy";
    // The refused 3 left the value at 1, so the parameter reads back what the printer holds and
    // not what was asked for.
    EXPECT_EQ(ParameterValue(8192), 1);
    EXPECT_EQ(ParameterValue(3), 0);
    EXPECT_EQ(service->GetErrorObject()->GetErrorId(), 90005u);
    EXPECT_EQ(service->SetParameterInteger(77, 1), 0u);
    EXPECT_EQ(service->SetParameterText(262144, u"Laser"), 1u);
    CXValue cell;
    service->GetParameter(&cell, 262144);
    const char16_t* text = nullptr;
    // The value functions answer 0 for success, the opposite of the service operations around
    // them, which answer 1.
    ASSERT_EQ(CXValue::nGetString(&cell, &text), 0u);
    EXPECT_EQ(std::u16string(text), u"Laser");
    EXPECT_EQ(service->SetParameterText(131072, u"é1"), 1u) << "code page 1252 bytes and a zero";
}

TEST_F(PrintSettingsTest, SettingsTextsAreAppliedAtOnceOrRecordedOncePrinting) {
    // Drops the lines written during set-up, so the matches below come from this call.
    printtest::ClearJournal();
    EXPECT_EQ(service->ApplySettingsText(u"PAYSAGE"), 1u);
    const auto lines = printtest::JournalOf(u"DEF_PRN_VX7");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ApplySettings(\"PAYSAGE\",0,1)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ApplySettings(\"COPIES=1\",0,1)"), lines.end())
        << "the copy count is sent again";
    // Holds the print thread back, otherwise it could replay the commands before the queue is
    // dumped.
    job->SetThreaded(0);
    // Printing starts here. From now on a settings text has its place among the page commands and
    // is recorded instead of being applied at once.
    service->PrintText(u"x", 0, 1);
    EXPECT_EQ(service->ApplySettingsText(u"COPIES=3"), 1u);
    EXPECT_EQ(service->SetParameterInteger(4, 2), 1u);
    const auto queue = printtest::DumpQueue(*job);
    // Stops the test before the index size() - 2 could wrap around on a short queue.
    ASSERT_GE(queue.size(), 2u);
    EXPECT_EQ(queue[queue.size() - 2], "OpSettingsText(t\"COPIES=3\")");
    EXPECT_EQ(queue.back(), "OpPageMode(i2)");
    EXPECT_TRUE(job->GetCommand(job->GetCommandCount() - 1)->Keep());
    job->SetThreaded(1);
}

TEST_F(PrintSettingsTest, DocumentNameAndTheCancelWindow) {
    EXPECT_EQ(service->SetDestination(nullptr, 0, u"", 0, -1, -1, -1, -1), 1u);
    EXPECT_EQ(service->SetCancelWindow(1, u"Impression", u"En cours"), 1u);
    // Printing a text opens the document, and the same cancel window call that was accepted above
    // is now refused.
    service->PrintText(u"x", 0, 1);
    EXPECT_EQ(service->SetCancelWindow(1, u"a", u"b"), 0u) << "not while a document is open";
    EXPECT_EQ(service->IsDocumentCancelled(), 0u);
}

TEST_F(PrintSettingsTest, PdfParametersAreKeptAndTheResetKeepsTheSecondText) {
    const int32_t integers[] = {5, 24};
    const char16_t* texts[] = {u"Titre", u"Auteur"};
    service->SetPrintParameters(integers, 2, texts, 2);
    // The integers are taken by position: the first becomes the flags, the second the default line
    // height. The reset returns them to 0 and 18, not to the values held before.
    EXPECT_EQ(job->PrintFlags(), 5u);
    EXPECT_EQ(job->LineHeightDefault(), 24);
    EXPECT_EQ(std::u16string(job->PrintText1().GetText()), u"Titre");
    EXPECT_EQ(service->ResetSettings(), 1u);
    EXPECT_EQ(job->PrintFlags(), 0u);
    EXPECT_EQ(job->LineHeightDefault(), 18);
    EXPECT_TRUE(job->PrintText1().IsEmpty());
    EXPECT_EQ(std::u16string(job->PrintText2().GetText()), u"Auteur");
}

}  // namespace
}  // namespace print
