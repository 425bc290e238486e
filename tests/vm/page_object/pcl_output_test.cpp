// The PCL 5 the page object writes, judged by the PCL reader of this folder.
#include <gtest/gtest.h>

#include "tests/support/python_judge.h"
#include "tests/vm/page_object/page_records.h"

namespace pagetest {
namespace {

// The records are in micrometres and the reader reports millimetres, so 25000 here is 25.0 in the
// expected output.
class PclOutputTest : public PageObjectTest {
protected:
    // Two pages, each finished at its end, then the document end.
    void WriteDocument() {
        cabi::PageObject* page = vm::NewPageObject(44);
        cabi::PageFormatRecord format = Format(0, 0, 0, 0);
        ASSERT_EQ(page->SetPageFormat(&format), 1u);
        // SetPageFormat writes into the caller's record: the left margin goes in as 0 and comes
        // back as 6350 micrometres, a quarter of an inch.
        EXPECT_EQ(format.hasMargin[2][0], 1u) << "the unprintable margins come back";
        EXPECT_EQ(format.hasMargin[2][1], 6350u);
        cabi::PageDocumentRecord record = Document();
        ASSERT_EQ(page->OpenDocument(u"\\Temp\\job.PCL", &record), 1u);
        Element text(0, 25000, 30000, 60000, 5000);
        // The literal is split after \x1b because E is a hex digit and would otherwise become part
        // of the escape. Text must not be able to issue printer commands: each escape character is
        // expected back as a space, leaving E and *p0X as plain words.
        page->AddElement(&text.Text(u"Bonjour \x1b" u"E\x1b*p0X r\u00e9sum\u00e9").record);
        Element bold(0, 25000, 45500, 60000, 6000);
        // These two fields are what the reader reports as weight 3 and style 1.
        bold.record.style.FaceStyle = 2;
        bold.record.style.Slant = 2;
        page->AddElement(&bold.Text(u"Gras", "Times New Roman", 14).record);
        Element frame(27, 20000, 60000, 100000, 40000);
        page->AddElement(&frame.Border(500).record);
        Element line(24, 20000, 120000, 150000, 0);
        line.record.bottom = line.record.top;
        line.record.thickness = 300;
        page->AddElement(&line.record);
        // The record points at this item, so it must outlive the AddElement call.
        cabi::BarCodeItem code;
        code.text = u"PCL-421";
        Element bar(40, 30000, 150000, 70000, 20000);
        bar.record.barCode = &code;
        page->AddElement(&bar.record);
        // For this kind the call first ends the page, and NewPage can then start another. Calling
        // it again with no page open, as the last two calls do, ends the document.
        ASSERT_EQ(page->FinishDocument(), 1u);
        ASSERT_EQ(page->NewPage(), 1u);
        Element second(0, 25000, 30000, 60000, 5000);
        page->AddElement(&second.Text(u"Seconde page", "Courier New", 10).record);
        ASSERT_EQ(page->FinishDocument(), 1u);
        ASSERT_EQ(page->FinishDocument(), 1u);
        page->Release();
    }
};

TEST_F(PclOutputTest, ReaderRebuildsThePages) {
    WriteDocument();
    // The reader also draws each page to an image named from this prefix, and zbarimg reads the
    // first of them below.
    const std::string prefix = Host("pcl");
    const judge::Run run = judge::RunPythonFile("tests/vm/page_object/pcl_reader.py", {Host("Temp/job.PCL"), prefix});
    ASSERT_EQ(run.status, 0) << run.out;
    // The reader's JSON arrives on stdin. Rules keep the order of the elements: the first four are
    // the frame's sides and the fifth is the line. The frame starts at 20 and 60 mm and measures
    // 100 by 40, so its outer edges must be 20, 60, 120 and 100, with each side 0.5 mm thick.
    const judge::Run check = judge::RunPython(R"(
import json, sys
r = json.loads(sys.stdin.read())
print(r["errors"], len(r["pages"]), r["startsWithReset"], r["endsWithReset"], r["pageSize"])
p1 = r["pages"][0]
t = p1["texts"]
print(t[0]["text"], round(t[0]["x"], 1), round(t[0]["y"], 1), t[0]["typeface"], t[0]["symbols"])
print(t[1]["text"], abs(t[1]["x"] - 25.0) <= 0.5, abs(t[1]["y"] - 45.5) <= 0.5, t[1]["weight"], t[1]["style"], t[1]["typeface"])
f = p1["rules"][:4]
print(round(min(u["x"] for u in f), 1), round(min(u["y"] for u in f), 1), round(max(u["x"] + u["w"] for u in f), 1),
      round(max(u["y"] + u["h"] for u in f), 1), all(abs(min(u["w"], u["h"]) - 0.5) < 0.1 for u in f))
line = p1["rules"][4]
print(round(line["x"]), round(line["y"]), round(line["w"]), round(line["h"], 1))
print(len(p1["rasters"]), r["pages"][1]["texts"][0]["text"], r["pages"][1]["texts"][0]["typeface"])
)",
                                             {}, run.out);
    EXPECT_EQ(check.out,
              "[] 2 True True 26\n"
              "Bonjour  E *p0X r\xC3\xA9sum\xC3\xA9 25.0 30.0 16602 0N\n"
              "Gras True True 3 1 16901\n"
              "20.0 60.0 120.0 100.0 True\n"
              "20 120 150 0.3\n"
              "1 Seconde page 4099\n")
        << run.out;
    // With -q and --raw the output is just the decoded value and a line end, so it can be compared
    // whole.
    const judge::Run bar = judge::RunCommand("zbarimg -q --raw '" + prefix + "-1.png'");
    EXPECT_EQ(bar.out, "PCL-421\n");
}

TEST_F(PclOutputTest, LargeTextAndManyPagesStayBounded) {
    cabi::PageObject* page = vm::NewPageObject(44);
    cabi::PageDocumentRecord record = Document();
    ASSERT_EQ(page->OpenDocument(u"\\Temp\\big.PCL", &record), 1u);
    std::u16string big(1 << 20, u'a');
    for (size_t i = 0; i < big.size(); i += 97) big[i] = char16_t(i % 32);
    Element text(0, 25000, 30000, 60000, 5000);
    page->AddElement(&text.Text(big.c_str()).record);
    for (int n = 0; n < 10000; ++n) {
        Element line(0, 25000, 30000, 60000, 5000);
        page->AddElement(&line.Text(u"x").record);
        ASSERT_EQ(page->FinishDocument(), 1u);
        // The last round starts a page that gets no element, and the reader must still count 10000
        // pages, not 10001.
        page->NewPage();
    }
    ASSERT_EQ(page->FinishDocument(), 1u);
    page->Release();
    const judge::Run run = judge::RunPythonFile("tests/vm/page_object/pcl_reader.py", {Host("Temp/big.PCL")});
    // Printing at most three errors keeps a failure message short when thousands of pages go
    // wrong.
    const judge::Run check = judge::RunPython("import json,sys; r=json.loads(sys.stdin.read()); print(r['errors'][:3], len(r['pages']))",
                                             {}, run.out);
    EXPECT_EQ(check.out, "[] 10000\n");
}

}  // namespace
}  // namespace pagetest
