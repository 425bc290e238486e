/*
 * Checks how the page object answers its callers: which kinds the factory makes, what it refuses,
 * and what it leaves on disk. The tests take an object from NewPageObject or from the VM host,
 * drive it through OpenDocument, AddElement and FinishDocument as needed, and hand it back with
 * Release. A refusal shows as 0 or null, or as an unchanged GetState after AddElement, which gives
 * no result to check. Kind 29 is used for HTML, 37 for PDF and 44 for PCL. The fixture gives each
 * test its own root and a reset configuration, so switches set here do not reach the next test.
 */
#include <gtest/gtest.h>

#include "abi/page_object.h"
#include "tests/support/python_judge.h"
#include "tests/vm/page_object/page_records.h"
#include "vm/binding/vm_host.h"

namespace pagetest {
namespace {

TEST_F(PageObjectTest, FactoryMakesTheThreeKindsAndNothingElse) {
    for (uint32_t kind : {29u, 37u, 44u}) {
        cabi::PageObject* page = vm::NewPageObject(kind);
        ASSERT_NE(page, nullptr) << kind;
        EXPECT_EQ(page->GetState(), 0);
        page->Release();
    }
    EXPECT_EQ(vm::NewPageObject(30), nullptr);
    // The switch makes the factory answer null even for a kind it knows, and the live count must
    // still be 0 afterwards.
    vm::PageObjectConfiguration().refuse = true;
    EXPECT_EQ(vm::NewPageObject(29), nullptr);
    EXPECT_EQ(vm::LivePageObjects(), 0);
}

TEST_F(PageObjectTest, CreateObjectServiceAnswersPageHtml) {
    vm::VMHost& host = vm::TheVMHost();
    auto* page = static_cast<cabi::PageObject*>(host.CreateVMObject(37, 0, u"PageHTML", nullptr));
    ASSERT_NE(page, nullptr);
    page->Release();
    // One missing letter is enough for a refusal: the host does not match on a prefix.
    EXPECT_EQ(host.CreateVMObject(37, 0, u"PageHtm", nullptr), nullptr);
    vm::PageObjectConfiguration().refuse = true;
    EXPECT_EQ(host.CreateVMObject(29, 0, u"PageHTML", nullptr), nullptr);
}

TEST_F(PageObjectTest, RefusesBadRecordsAndCallsOutOfOrder) {
    cabi::PageObject* page = vm::NewPageObject(29);
    EXPECT_EQ(page->FinishDocument(), 0u);
    EXPECT_EQ(page->NewPage(), 0u);
    EXPECT_NE(std::u16string(page->GetErrorText()), u"");
    cabi::PageDocumentRecord wrong = Document();
    // The size field must fit the record's layout; a wrong one is refused before any file is
    // opened.
    wrong.size = 340;
    EXPECT_EQ(page->OpenDocument(u"\\a.htm", &wrong), 0u);
    EXPECT_EQ(page->OpenDocument(u"\\a.htm", nullptr), 0u);
    cabi::PageDocumentRecord record = Document();
    EXPECT_EQ(page->OpenDocument(u"\\Missing\\a.htm", &record), 0u) << "no folder is made";
    EXPECT_FALSE(std::filesystem::exists(root / "Missing"));
    // The refused opens leave the object usable, so a good record still succeeds. From here a
    // second open fails, because a document is already open.
    EXPECT_EQ(page->OpenDocument(u"\\a.htm", &record), 1u);
    EXPECT_EQ(page->OpenDocument(u"\\b.htm", &record), 0u);
    Element bad(0, 0, 0, 10, 10);
    bad.record.size = 880;
    page->AddElement(&bad.record);
    page->AddElement(nullptr);
    // GetState goes from 0 on a new object to 1 once a document is open and to 2 after the first
    // accepted element.
    EXPECT_EQ(page->GetState(), 1) << "refused records write nothing";
    Element good(0, 0, 0, 10, 10);
    page->AddElement(&good.Text(u"x").record);
    EXPECT_EQ(page->GetState(), 2);
    EXPECT_EQ(page->FinishDocument(), 1u);
    page->Release();
}

TEST_F(PageObjectTest, DiscardRemovesTheOutput) {
    cabi::PageObject* page = vm::NewPageObject(37);
    cabi::PageDocumentRecord record = Document();
    ASSERT_EQ(page->OpenDocument(u"\\out.pdf", &record), 1u);
    Element text(0, 1000, 1000, 50000, 5000);
    page->AddElement(&text.Text(u"annul\u00e9").record);
    ASSERT_GE(page->GetState(), 2);
    // Discard drops the document but not the object, so Release is still needed.
    page->Discard();
    page->Release();
    EXPECT_FALSE(std::filesystem::exists(root / "out.pdf"));
}

TEST_F(PageObjectTest, PrinterTypesOnlyForPcl) {
    char16_t buffer[256];
    cabi::PageObject* pcl = vm::NewPageObject(44);
    ASSERT_EQ(pcl->GetPrinterTypes(buffer, 256), 1u);
    const std::u16string types(buffer);
    EXPECT_EQ(types.substr(0, types.find(u'\t')), u"PCL 5");
    // Four characters cannot hold even the first entry, "PCL 5", with its terminator; the call
    // fails rather than giving a cut list.
    EXPECT_EQ(pcl->GetPrinterTypes(buffer, 4), 0u);
    pcl->Release();
    cabi::PageObject* html = vm::NewPageObject(29);
    EXPECT_EQ(html->GetPrinterTypes(buffer, 256), 0u);
    html->Release();
}

// Every call and record reaches the journal as one JSON line.
TEST_F(PageObjectTest, JournalHoldsOneJsonLinePerCall) {
    cabi::PageObject* page = vm::NewPageObject(44);
    cabi::PageFormatRecord format = Format(0, 0, 0, 0);
    page->SetPageFormat(&format);
    cabi::PageDocumentRecord record = Document();
    record.deliveryTarget = u"COM3:";
    ASSERT_EQ(page->OpenDocument(u"\\Temp\\job.PCL", &record), 1u);
    Element text(0, 25400, 25400, 40000, 5000);
    // The quote, the line feed and the escape character must be escaped in the journal, or this
    // record would break its JSON line in two.
    page->AddElement(&text.Text(u"ligne \"1\"\n\x1b").record);
    page->FinishDocument();
    page->Release();
    const judge::Run run = judge::RunPython(R"(
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
ops = [l["op"] for l in lines]
element = [l for l in lines if l["op"] == "AddElement"][0]
fmt = [l for l in lines if l["op"] == "SetPageFormat"][0]
doc = [l for l in lines if l["op"] == "OpenDocument"][0]
print(" ".join(ops))
print(element["text"] == 'ligne "1"\n\x1b', element["left"], element["top"], element["face"], element["size10"])
print(fmt["version"], fmt["width"], fmt["margins"][2][0], doc["version"], doc["target"], doc["path"])
)",
                                            {Host("records.jsonl")});
    ASSERT_EQ(run.status, 0) << run.out;
    // Release is journalled too, so the file is read after it. The size 12.0 appears in tenths as
    // 120.
    EXPECT_EQ(run.out,
              "SetPageFormat OpenDocument AddElement FinishDocument Release\n"
              "True 25400 25400 Arial 120\n"
              "3 21000 1 32 COM3: \\Temp\\job.PCL\n");
}

}  // namespace
}  // namespace pagetest
