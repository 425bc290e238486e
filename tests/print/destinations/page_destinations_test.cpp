// The HTML, PDF and PCL destinations over the VM's page object, on a job
// of a fresh device root; the page object's journal and files judged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "abi/page_object.h"
#include "abi/vm_picture.h"
#include "platform/devices/ports.h"
#include "platform/window/message_box_script.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/destination_factory.h"
#include "print/engine/destinations/html_destination.h"
#include "print/engine/destinations/pcl_destination.h"
#include "print/engine/destinations/pdf_destination.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_exceptions.h"
#include "print/engine/print_vm_objects.h"
#include "print/engine/settings/printer_definitions.h"
#include "print/engine/settings/printer_settings.h"
#include "platform/files/file_faults.h"
#include "tests/print/destinations/layout_double.h"
#include "tests/support/python_judge.h"
#include "vm/binding/vm_host.h"
#include "vm/page_object/page_object.h"

namespace {

// Gives each test its own device root, journal and job. A test makes its destinations with Make,
// destroys them itself, and reads the journal and the output files afterwards.
class PageDestinationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the path has to be a writable string and is
        // kept in root only after the call.
        std::string base = std::filesystem::temp_directory_path() / "razora-pagedest-XXXXXX";
        ASSERT_NE(mkdtemp(base.data()), nullptr);
        root = base;
        // A device path such as \Out\x.htm now lands in root/Out/x.htm, which is how the tests
        // find the files through the host.
        setenv("RAZORA_ROOT", root.c_str(), 1);
        std::filesystem::create_directories(root / "Temp");
        setenv("TMPDIR", (root / "Temp").c_str(), 1);
        // The configuration is global: resetting it first drops whatever an earlier test set, such
        // as refuse, before the journal path is chosen.
        vm::PageObjectConfiguration() = {};
        vm::PageObjectConfiguration().logPath = (root / "records.jsonl").string();
        platform::window::ResetMessageBoxScript();
        platform::devices::ResetPorts();
        print::RegisterBuiltInDestinations();
        job = new print::PrintController(nullptr, nullptr);
        job->SetDestinationCode(12);
        print::SetVmInterface(&vm::TheVMHost());
    }
    // Destinations hold the job's pointer, so a test must have destroyed its own before this runs.
    // The folder goes last, once the job is gone.
    void TearDown() override {
        delete job;
        print::SetVmInterface(nullptr);
        vm::PageObjectConfiguration() = {};
        std::filesystem::remove_all(root);
    }

    // The cast is unchecked, so T must be the class of that kind or a base of it. HtmlDestination
    // serves for the PDF and PCL kinds too, since their classes derive from it. A null result
    // stays null, and callers test it where it matters.
    template <typename T>
    T* Make(int32_t kind, const char16_t* name, uint32_t code = 0) {
        return static_cast<T*>(print::CreateDestination(kind, {name, job, nullptr, 0, code}));
    }
    // Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
    // string, not an error.
    std::string HostFile(const std::string& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // One field of each journal line of an operation, as Python prints it.
    std::string Journal(const std::string& expression) const {
        // The expression is pasted as the body of a Python loop with the record in e, so it must
        // be one statement. The form "print(...) if condition else None" prints matching records
        // and stays silent on the others, in the order they were written.
        return judge::RunPython("import json,sys\nfor l in open(sys.argv[1], encoding='utf-8'):\n    e = json.loads(l)\n"
                                "    " + expression + "\n",
                                {(root / "records.jsonl").string()})
            .out;
    }

    // A 96 x 48 red picture (25.4 x 12.7 mm) placed at x, y mm.
    cabi::VMPicture* RedPicture(print::HtmlDestination* d, double x, double y) {
        // Drawn by Python at test time, so the picture needs no fixture file. At 96 dpi, 96 pixels
        // are one inch, 25.4 mm, and 48 are half of that. The caller receives a reference and must
        // release it.
        judge::RunPython("from PIL import Image\nimport sys\nImage.new('RGB', (96, 48), (255, 0, 0)).save(sys.argv[1])",
                         {(root / "rouge.png").string()});
        const CXString file(u"\\rouge.png");
        const cabi::ImagePlacement place{x, y, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
        return static_cast<cabi::VMPicture*>(d->LoadImage(&file, -1, &place));
    }

    std::filesystem::path root;
    print::PrintController* job = nullptr;
};

TEST_F(PageDestinationTest, PageUnitsRoundAsTheKindSays) {
    auto* html = Make<print::HtmlDestination>(print::kHtmlKind, u"DEF_HTML_VX7");
    auto* pdf = Make<print::PdfDestination>(print::kPdfKind, u"DEF_PDF_VX7");
    ASSERT_TRUE(html && pdf);
    struct Case {
        double mm;
        int32_t html, pdf;
    };
    // HTML counts 100 units to the inch and rounds: 0.125 mm is 0.49 and gives 0, 0.13 mm is 0.51
    // and gives 1. PDF counts 1000 to the millimetre, so 25.4 mm is 25400, and the half unit of
    // 0.0005 mm gives 0.
    for (const Case& c : {Case{25.4, 100, 25400}, Case{0.125, 0, 125}, Case{0.13, 1, 130}, Case{0.0005, 0, 0}}) {
        EXPECT_EQ(html->MmToPageUnits(c.mm, 1, 0), c.html) << c.mm;
        EXPECT_EQ(pdf->MmToPageUnits(c.mm, 1, 1), c.pdf) << c.mm << ": no margin for PDF positions";
    }
    EXPECT_EQ(html->MeasureHeightLimit(10.0), 65535.0);
    EXPECT_EQ(std::u16string(pdf->FileExtension()), u".PDF");
    EXPECT_GT(html->GetRowCount(0), html->GetColumnCount(0)) << "rows over the measuring height";
    html->Destroy();
    pdf->Destroy();
}

TEST_F(PageDestinationTest, HtmlDocumentNamesItsFileAndWritesEveryElement) {
    std::filesystem::create_directories(root / "Out");
    // An older file under the final name, made read-only, so starting the document has to replace
    // a file it may not simply write to.
    std::ofstream(root / "Out" / "rep_1_.HTM") << "old";
    std::filesystem::permissions(root / "Out" / "rep_1_.HTM", std::filesystem::perms::owner_read);
    auto* html = Make<print::HtmlDestination>(print::kHtmlCssKind, u"DEF_HTML_CSS_VX7", 12353);
    ASSERT_NE(html, nullptr);
    // Three things change on the way to the file: * and ? become underscores and .txt becomes
    // .HTM, giving rep_1_.HTM.
    const CXString name(u"\\Out\\rep*1?.txt");
    ASSERT_EQ(html->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
    ASSERT_EQ(html->StartPage(), 1u);
    EXPECT_EQ(std::u16string(job->GetLastFileName().GetText()), u"\\Out\\rep_1_.HTM");
    html->SetHPos(10.0);
    html->SetVPos(20.0);
    const CXString text(u"Bonjour <monde> & \"amis\"");
    EXPECT_EQ(html->PrintText(&text, 0, 1, nullptr), 1u);
    html->DrawFrame(nullptr, 10.0, 40.0, 60.0, 70.0, 0.5, 0, 0x0000FF, 1, 1, 15);
    html->DrawSegment(10.0, 80.0, 60.0, 80.0, 0.0, 0, 1);
    const CXString linkText(u"Lien"), link(u"page2.htm"), none(u"");
    html->PrintLink(&linkText, &link, 0, &none, &none);
    html->EndPage();
    // The first page belongs to opening the document; this second one is what appears as NewPage
    // in the journal. It is left open, so EndDocument has to finish it.
    ASSERT_EQ(html->StartPage(), 1u);
    html->PrintText(&text, 0, 1, nullptr);
    EXPECT_EQ(html->EndDocument(), 1u);
    html->Destroy();
    // Fields a record lacks print as empty strings, which is why the expected lines end in spaces.
    // The frame's 0.5 pt is raised to 1 pt, 1/72 inch, or 1.39 units, which is written as 1.
    EXPECT_EQ(Journal("print(e['op'], e.get('type', ''), e.get('thickness', ''), e.get('target', '')) if e['op'] in "
                      "('OpenDocument','NewPage','AddElement','FinishDocument') else None"),
              "OpenDocument   \n"
              "AddElement 0 0 \n"
              "AddElement 27 1 \n"
              "AddElement 26 0 \n"
              "AddElement 3 0 _blanc\n"
              "NewPage   \n"
              "AddElement 0 0 \n"
              "FinishDocument   \n")
        << "0.5 pt becomes 1 pt (1 unit), 0 stays 0; a link without address is type 3";
    // The "if 0" makes the third value an empty string, so a line is left, top and a trailing
    // space. The first six characters pick out the first text element, placed by the SetHPos and
    // SetVPos calls above.
    EXPECT_EQ(Journal("print(e['left'], e['top'], e['flags'] if 0 else '') if e['op'] == 'AddElement' and e['type'] == 0 else None")
                  .substr(0, 6),
              "50 90 ") << "10 mm and 20 mm inside the canvas's margins of 10 dots at 96 dpi";
    // Error output is joined to the normal output, so an empty result means the parser had not
    // even a warning to give.
    const judge::Run lint = judge::RunCommand("xmllint --html --noout '" + (root / "Out" / "rep_1_.HTM").string() + "' 2>&1");
    EXPECT_EQ(lint.out, "");
    EXPECT_NE(HostFile("Out/rep_1_.HTM").find("Bonjour &lt;monde&gt; &amp; &quot;amis&quot;"), std::string::npos);
}

TEST_F(PageDestinationTest, NoFolderNoFileAndNoPageObjectBoxes) {
    auto* html = Make<print::HtmlDestination>(print::kHtmlKind, u"DEF_HTML_VX7");
    // A plain file holds the folder's name, so \Blocker\Sub cannot be made. StartDocument still
    // answers 1, because the folder is first needed when the page starts.
    std::ofstream(root / "Blocker") << "a file where the folder should be";
    const CXString name(u"\\Blocker\\Sub\\rep.htm");
    ASSERT_EQ(html->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
    EXPECT_EQ(html->StartPage(), 0u) << "a folder that cannot be made";
    html->Destroy();
    // Clears what the first half wrote; the last check needs the file to be absent.
    std::filesystem::remove(root / "records.jsonl");
    vm::PageObjectConfiguration().refuse = true;
    struct Case {
        int32_t kind;
        const char16_t* caption;
    };
    for (const Case& c : {Case{print::kHtmlKind, u"Impression HTML"}, Case{print::kPdfKind, u"Impression PDF"},
                          Case{print::kPclKind, u"Impression PCL"}}) {
        // Empties the recorded boxes, so the count of one below belongs to this kind alone.
        platform::window::ResetMessageBoxScript();
        auto* d = Make<print::HtmlDestination>(c.kind, u"D");
        const CXString doc(u"\\x.htm");
        EXPECT_EQ(d->StartDocument(&doc, 0, nullptr, nullptr, nullptr), 0u);
        // After a refused start the caller may go on with its usual sequence: the page answers 0,
        // the frame is ignored and EndDocument answers 1, all without a second message box.
        EXPECT_EQ(d->StartPage(), 0u);
        d->DrawFrame(nullptr, 0, 0, 10, 10, 1, 0, 0, 1, 1, 15);
        EXPECT_EQ(d->EndDocument(), 1u);
        const auto boxes = platform::window::MessageBoxRecords();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
        d->Destroy();
    }
    EXPECT_FALSE(std::filesystem::exists(root / "records.jsonl")) << "nothing reached a page object";
}

TEST_F(PageDestinationTest, SwitchReachesThePdfDestination) {
    ASSERT_EQ(job->CreatePrinterDestination(u"DEF_PRN_VX7"), 1u);
    // Two codes that must lead to the same kind of destination under the same name; the second
    // switch starts from a PDF destination already in place.
    for (int32_t code : {10, 10006}) {
        ASSERT_EQ(job->SwitchDestination(code), 1u) << code;
        cabi::OutputDestination* current = job->CurrentDestination();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->GetKind(), print::kPdfKind);
        EXPECT_EQ(std::u16string(current->GetName()->GetText()), u"DEF_PDF_VX7");
    }
}

TEST_F(PageDestinationTest, PdfFramesMarginsAndFile) {
    auto* pdf = Make<print::PdfDestination>(print::kPdfKind, u"DEF_PDF_VX7");
    const CXString name(u"\\rapport.pdf");
    ASSERT_EQ(pdf->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
    pdf->SetMargins(0, 0, 0, 0);
    ASSERT_EQ(pdf->StartPage(), 1u);
    // Flags 5 ask for two sides, drawn as separate lines, one of type 24 and one of type 25. With
    // 15 all four sides are present and a single rectangle of type 27 does.
    pdf->DrawFrame(nullptr, 10, 10, 50, 30, 1.0, 0, 0, 1, 1, 5);
    pdf->DrawFrame(nullptr, 10, 40, 50, 60, 1.0, 0, 0, 1, 1, 15);
    // Zero thickness is raised to 1 pt for PDF, unlike the HTML segment, which keeps 0. One point
    // is 25.4 / 72 = 0.3528 mm, or 352.8 units, cut to 352.
    pdf->DrawHLineAtVPos(10, 50, 0.0, 0, 1);
    const CXString text(u"Texte du rapport");
    pdf->PrintText(&text, 0, 1, nullptr);
    EXPECT_EQ(pdf->EndDocument(), 1u);
    pdf->Destroy();
    EXPECT_EQ(Journal("print(e['type'], e['thickness']) if e['op'] == 'AddElement' else None"),
              "24 352\n25 352\n27 352\n24 352\n0 0\n")
        << "flags 5: two lines; 15: a rectangle; thickness 0 made 1 pt";
    // The margins were set to 0 above, yet at least one page format must reach the page object
    // with a first margin other than 0.
    EXPECT_EQ(Journal("print(e['margins']) if e['op'] == 'SetPageFormat' and e['margins'][0][0] else None").empty(), false);
    EXPECT_EQ(Journal("print(e['flags'], e['pdfNumber'], e['word308'], e['pdfText1'] == '') if e['op'] == 'OpenDocument' "
                      "else None"),
              "0 18 1 True\n")
        << "the job's PDF parameters after a reset: options 0, no text, number 18";
    EXPECT_EQ(judge::RunCommand("qpdf --check '" + (root / "rapport.pdf").string() + "' >/dev/null 2>&1").status, 0);
    EXPECT_NE(judge::RunCommand("pdftotext '" + (root / "rapport.pdf").string() + "' -").out.find("Texte du rapport"),
              std::string::npos);
}

TEST_F(PageDestinationTest, PclGoesToTheTargetFile) {
    std::filesystem::create_directories(root / "Imprimantes");
    auto* pcl = Make<print::PclDestination>(print::kPclKind, u"DEF_PCL_VX8");
    // The output is first written to a spool file with the extension .PCL, which is the name the
    // job reports, and ends up in this .prn target.
    const CXString target(u"\\Imprimantes\\atelier.prn");
    ASSERT_EQ(pcl->StartDocument(&target, 0, nullptr, nullptr, nullptr), 1u);
    ASSERT_EQ(pcl->StartPage(), 1u);
    EXPECT_EQ(std::u16string(job->GetLastFileName().GetText()).find(u"atelier.PCL") != std::u16string::npos, true);
    // The literal is split because E is a hex digit and would join the \x1b escape. The escape
    // character must not reach the printer as a command: it is printed as a space, hence the two
    // spaces before E in the expected text.
    const CXString text(u"Etiquette \x1b" u"E fin");
    pcl->PrintText(&text, 0, 1, nullptr);
    const CXString code(u"A-1234");
    pcl->PrintBarCode(&code, 0, 10, 40, 80, 60, 0, nullptr);
    cabi::VMPicture* picture = RedPicture(pcl, 10.0, 80.0);
    ASSERT_NE(picture, nullptr);
    pcl->PrintImageFile(picture, nullptr);
    // Released before the page ends: the raster must still be in the output, so printing cannot
    // depend on the caller keeping the picture.
    picture->Release();
    EXPECT_EQ(pcl->EndPage(), 1u);
    EXPECT_EQ(pcl->EndDocument(), 1u);
    pcl->Destroy();
    const std::string printed = (root / "Imprimantes" / "atelier.prn").string();
    // The reader turns the printed bytes back into data, here as JSON, and into page images,
    // p-1.png being the first page. The next script takes that JSON on its standard input.
    const judge::Run read = judge::RunPythonFile("tests/vm/page_object/pcl_reader.py", {printed, (root / "p").string()});
    const judge::Run check = judge::RunPython(
        "import json,sys\nr=json.loads(sys.stdin.read())\nt=r['pages'][0]['texts']\n"
        "print(r['errors'], len(r['pages']), t[0]['text'], len(r['pages'][0]['rasters']))",
        {}, read.out);
    EXPECT_EQ(check.out, "[] 1 Etiquette  E fin 2\n") << "the bar code and the picture as rasters: " << read.out;
    // Samples the picture's centre at 300 dpi. Across, 10 + 12.7 mm is 268 dots plus a margin of
    // 75, giving 343; down, 80 + 6.35 mm is 1019 dots plus 50, giving 1069. The value 0 is black,
    // where plain red would turn into a mid grey.
    EXPECT_EQ(judge::RunPython("from PIL import Image\nimport sys\nim = Image.open(sys.argv[1]).convert('L')\n"
                               "print(im.getpixel((int((10 + 12.7) * 300 / 25.4) + 75, int(86.35 * 300 / 25.4) + 50)))",
                               {(root / "p-1.png").string()})
                  .out,
              "0\n")
        << "the red picture printed dark inside its box, 12.7 mm from the paper's edge (the margin's 6.35 twice)";
    EXPECT_EQ(judge::RunCommand("zbarimg -q --raw '" + (root / "p-1.png").string() + "'").out, "A-1234\n");
}

TEST_F(PageDestinationTest, PclBrokenPortRaisesTheOutputError) {
    auto* pcl = Make<print::PclDestination>(print::kPclKind, u"DEF_PCL_VX8");
    // No target is given to this port in the test, so sending to it fails. Starting the document
    // and the page still works, since the data goes to the spool file first.
    const CXString target(u"COM4:");
    ASSERT_EQ(pcl->StartDocument(&target, 0, nullptr, nullptr, nullptr), 1u);
    ASSERT_EQ(pcl->StartPage(), 1u);
    const CXString text(u"x");
    pcl->PrintText(&text, 0, 1, nullptr);
    std::u16string message;
    // The failure comes out at EndPage, when the spooled page is sent. The text is copied inside
    // the handler, because the exception does not live beyond it.
    print::TryCatchPrint([&] { pcl->EndPage(); },
                         [&](const print::PrintException& e) { message = e.Message().GetText(); });
    EXPECT_NE(message.find(u"COM4:"), std::u16string::npos);
    EXPECT_NE(message.find(u"COM4.PCL"), std::u16string::npos) << "the spool file is named";
    pcl->Destroy();
}

}  // namespace

namespace {

TEST_F(PageDestinationTest, ImageNamesTakeFiveTriesThenOverwrite) {
    auto* html = Make<print::HtmlDestination>(print::kHtmlKind, u"DEF_HTML_VX7");
    // The test does not create \Out; starting the page has to, and the files written in the loop
    // below depend on it.
    const CXString name(u"\\Out\\images.htm");
    ASSERT_EQ(html->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
    ASSERT_EQ(html->StartPage(), 1u);
    const std::u16string first = html->NewImageFileName().GetText();
    EXPECT_EQ(first.substr(first.size() - 4), u".GIF");
    EXPECT_EQ(first.find(u"\\Out\\"), 0u) << "beside the HTML file outside mode 0";
    // Every name the next five tries can give already exists.
    for (int n = 0; n < 64; ++n) {
        const std::u16string taken = html->NewImageFileName().GetText();
        std::ofstream(root / "Out" / std::string(taken.begin() + 5, taken.end())) << "x";
    }
    EXPECT_EQ(html->EndDocument(), 1u);
    html->Destroy();
    // Checked after both EndDocument and Destroy, so a temporary file left by either path would
    // show.
    EXPECT_TRUE(std::filesystem::is_empty(root / "Temp")) << "temporary files go at the document end";
}

TEST_F(PageDestinationTest, LongNamesAndUndeletableFiles) {
    auto* html = Make<print::HtmlDestination>(print::kHtmlKind, u"DEF_HTML_VX7");
    // With its extension the name has 304 characters, beyond the 255 that common file systems
    // allow in one name. The failure shows at StartPage as a 0, without an exception.
    const std::u16string longName = u"\\" + std::u16string(300, u'n') + u".htm";
    const CXString name(longName.c_str());
    ASSERT_EQ(html->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
    EXPECT_EQ(html->StartPage(), 0u) << "a name the file system refuses writes nothing";
    html->Destroy();
    std::ofstream(root / "kept.htm") << "old";
    auto* again = Make<print::HtmlDestination>(print::kHtmlKind, u"DEF_HTML_VX7");
    const CXString kept(u"\\kept.htm");
    ASSERT_EQ(again->StartDocument(&kept, 0, nullptr, nullptr, nullptr), 1u);
    // The existing file has to be deleted before the page can be written. With that call failing,
    // StartPage raises an exception naming the path instead of answering 0.
    platform::files::InjectFailure(platform::files::FileCall::DeleteFile, 5, 10);
    std::u16string message;
    print::TryCatchPrint([&] { again->StartPage(); },
                         [&](const print::PrintException& e) { message = e.Message().GetText(); });
    // Faults are global, so they are lifted before Destroy and the removal of the folder, which
    // may need to delete files themselves.
    platform::files::ResetFileFaults();
    EXPECT_NE(message.find(u"\\kept.htm"), std::u16string::npos) << "4039 with the path";
    again->Destroy();
    // The failed replacement must leave the old content whole, not a truncated or half-written
    // file.
    EXPECT_EQ(HostFile("kept.htm"), "old");
}

TEST_F(PageDestinationTest, PclTargetFromTheDefaultDefinition) {
    struct Case {
        int32_t connection;
        int32_t port;
        const char16_t* expected;
    };
    // The url and file fields are filled in for every case, so the connection alone must decide
    // which is used. Serial takes its port number, 3 giving COM3:, whereas infrared ignores the 5
    // and is always IRDA:.
    for (const Case& c : {Case{print::kSerialConnection, 3, u"COM3:"}, Case{print::kInfraredConnection, 5, u"IRDA:"},
                          Case{print::kUrlConnection, 0, u"http://127.0.0.1:9/pcl"},
                          Case{print::kFileConnection, 0, u"\\Sortie\\atelier.pcl"}}) {
        print::PrinterDefinition definition;
        definition.name = CXString(u"Atelier");
        definition.connection = c.connection;
        definition.comPort = c.port;
        definition.isDefault = 1;
        definition.url = CXString(u"http://127.0.0.1:9/pcl");
        definition.file = CXString(u"\\Sortie\\atelier.pcl");
        ASSERT_EQ(print::SaveDefinition(definition), 1u);
        auto* pcl = Make<print::PclDestination>(print::kPclKind, u"DEF_PCL_VX8");
        // An empty name is what sends StartDocument to the default definition; a name given by the
        // caller is the target itself. No page is started, so the target is settled without
        // anything being sent.
        const CXString none(u"");
        ASSERT_EQ(pcl->StartDocument(&none, 0, nullptr, nullptr, nullptr), 1u);
        EXPECT_EQ(pcl->Target(), c.expected);
        pcl->Destroy();
    }
}

TEST_F(PageDestinationTest, PclMarginsTakeThePageObjectsValues) {
    auto* pcl = Make<print::PclDestination>(print::kPclKind, u"DEF_PCL_VX8");
    // The arguments and the stored array are ordered differently: the 12.0 passed second is read
    // back at index 0.
    pcl->SetMargins(0.0, 12.0, 0.0, 0.0);
    const CXString target(u"\\job.prn");
    ASSERT_EQ(pcl->StartDocument(&target, 0, nullptr, nullptr, nullptr), 1u);
    // Points into the destination's settings, so the values are read before Destroy.
    const double* margins = static_cast<print::PrinterSettings*>(pcl->GetSettings())->Margins();
    EXPECT_DOUBLE_EQ(margins[0], 12.0) << "a margin the settings hold stays";
    // 6.35 mm is 75 dots at 300 dpi. The next margin must be 4.233 to within 1e-9, so it is that
    // rounded figure and not the 4.2333... of exactly 50 dots.
    EXPECT_NEAR(margins[2], 6.35, 1e-9) << "a zero left margin takes the page object's";
    EXPECT_NEAR(margins[1], 4.233, 1e-9);
    pcl->Destroy();
}

}  // namespace

namespace {

TEST_F(PageDestinationTest, CancelledJobDiscardsTheOutput) {
    auto* pdf = Make<print::PdfDestination>(print::kPdfKind, u"DEF_PDF_VX7");
    const CXString name(u"\\annule.pdf");
    ASSERT_EQ(pdf->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
    ASSERT_EQ(pdf->StartPage(), 1u);
    const CXString text(u"perdu");
    pdf->PrintText(&text, 0, 1, nullptr);
    // There is no EndDocument after this: destroying the destination has to notice the stop by
    // itself.
    job->RequestStop();
    pdf->Destroy();
    EXPECT_FALSE(std::filesystem::exists(root / "annule.PDF"));
    // The order matters: the state is asked first, the output is discarded while the page object
    // is still held, and the release comes last.
    EXPECT_EQ(Journal("print(e['op']) if e['op'] in ('GetState', 'Discard', 'Release') else None"),
              "GetState\nDiscard\nRelease\n");
}

TEST_F(PageDestinationTest, PclInfraredAndSharePathsAreUsedAsTheyStand) {
    // The port is registered in capitals while the target below is written irda:, so the lookup
    // must ignore case.
    platform::devices::SetPortTarget(u"IRDA:", (root / "irda.bin").string());
    std::filesystem::create_directories(root / "Serveur");
    for (const char16_t* target : {u"irda:", u"\\\\Serveur\\file.pcl"}) {
        auto* pcl = Make<print::PclDestination>(print::kPclKind, u"DEF_PCL_VX8");
        const CXString name(target);
        ASSERT_EQ(pcl->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
        ASSERT_EQ(pcl->StartPage(), 1u);
        // The job reports the target itself, letter for letter: for these paths no .PCL spool name
        // takes its place, as it does for the .prn file in the earlier test.
        EXPECT_EQ(std::u16string(job->GetLastFileName().GetText()), target);
        const CXString text(u"sans fil");
        pcl->PrintText(&text, 0, 1, nullptr);
        EXPECT_EQ(pcl->EndPage(), 1u);
        EXPECT_EQ(pcl->EndDocument(), 1u);
        pcl->Destroy();
    }
    EXPECT_NE(HostFile("irda.bin").find("sans fil"), std::string::npos);
    // The two leading backslashes of a share path map to a folder of the device root, so the
    // server's name is simply a folder here.
    EXPECT_NE(HostFile("Serveur/file.pcl").find("sans fil"), std::string::npos);
}

TEST_F(PageDestinationTest, HtmlPicturesAndBarCodesAreGifFilesBesideThePage) {
    auto* html = Make<print::HtmlDestination>(print::kHtmlCssKind, u"DEF_HTML_CSS_VX7", 12353);
    const CXString name(u"\\Out\\images.htm");
    ASSERT_EQ(html->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
    ASSERT_EQ(html->StartPage(), 1u);
    cabi::VMPicture* picture = RedPicture(html, 10.0, 20.0);
    ASSERT_NE(picture, nullptr);
    html->PrintImageFile(picture, nullptr);
    picture->Release();
    const CXString code(u"RAZORA-39"), blank(u"   ");
    html->PrintBarCode(&code, 1, 10.0, 50.0, 90.0, 70.0, 0, nullptr);
    // Three spaces hold nothing to encode, so this call must add no element and leave no image;
    // the journal shows two elements for three calls.
    html->PrintBarCode(&blank, 1, 10.0, 80.0, 90.0, 90.0, 0, nullptr);
    EXPECT_EQ(html->EndDocument(), 1u);
    html->Destroy();
    // At 100 units to the inch, 25.4 x 12.7 mm is 100 x 50. The bar code's 80 x 20 mm is 314.96 x
    // 78.74, rounded to 315 x 79.
    EXPECT_EQ(Journal("print(e['type'], e['mode'], e['width'], e['height'], e['image'][-4:]) if e['op'] == 'AddElement' "
                      "else None"),
              "20 1 100 50 .GIF\n20 2 315 79 .GIF\n")
        << "one pixel per hundredth of an inch; the blank value gives nothing";
    // Opens the images by the names in the journal, which proves the files are beside the page and
    // readable. Pixel (50, 25) is the centre of the red picture. Mode 2 marks the bar code, saved
    // as PNG for the scanner.
    const judge::Run gifs = judge::RunPython(
        "import glob,json,subprocess,sys\nfrom PIL import Image\n"
        "for l in open(sys.argv[1] + '/records.jsonl', encoding='utf-8'):\n"
        "    e = json.loads(l)\n"
        "    if e['op'] != 'AddElement': continue\n"
        "    im = Image.open(sys.argv[1] + '/Out/' + e['image']); im.load()\n"
        "    print(im.format, im.size, im.convert('RGB').getpixel((50, 25)))\n"
        "    if e['mode'] == 2:\n"
        "        im.convert('RGB').save(sys.argv[1] + '/bars.png')\n"
        "        print(subprocess.run(['zbarimg', '-q', sys.argv[1] + '/bars.png'], capture_output=True, text=True).stdout, end='')\n",
        {root.string()});
    // Only the first line is compared in full, since the bar code's sampled pixel may be a bar or
    // a gap.
    EXPECT_EQ(gifs.out.substr(0, gifs.out.find('\n')), "GIF (100, 50) (255, 0, 0)") << gifs.out;
    EXPECT_NE(gifs.out.find("CODE-39:RAZORA-39\n"), std::string::npos) << gifs.out;
    const std::string page = HostFile("Out/images.htm");
    EXPECT_NE(page.find("<img"), std::string::npos);
}

TEST_F(PageDestinationTest, PdfPicturesAndBarCodesGoByPointer) {
    auto* pdf = Make<print::PdfDestination>(print::kPdfKind, u"DEF_PDF_VX7");
    const CXString name(u"\\images.pdf");
    ASSERT_EQ(pdf->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
    ASSERT_EQ(pdf->StartPage(), 1u);
    cabi::VMPicture* picture = RedPicture(pdf, 10.0, 20.0);
    ASSERT_NE(picture, nullptr);
    pdf->PrintImageFile(picture, nullptr);
    picture->Release();
    const CXString code(u"Facture 2026/17"), refused(u"ABC");
    pdf->PrintBarCode(&code, 2, 10.0, 50.0, 110.0, 70.0, 0, nullptr);
    int raised = 0;
    // The same value is refused twice, but the exception must come the first time only; the second
    // call returns quietly, and the document can still be finished.
    for (int n = 0; n < 2; ++n)
        print::TryCatchPrint([&] { pdf->PrintBarCode(&refused, 3, 10.0, 80.0, 60.0, 100.0, 0, nullptr); },
                             [&](const print::PrintException&) { ++raised; });
    EXPECT_EQ(raised, 1) << "a refused bar code is reported once per destination";
    EXPECT_EQ(pdf->EndDocument(), 1u);
    pdf->Destroy();
    // PDF units are thousandths of a millimetre: the picture is 25400 x 12700 and the 100 x 20 mm
    // bar code 100000 x 20000. The image name is empty and the picture's own width is above 0,
    // where HTML gives a file name.
    EXPECT_EQ(Journal("print(e['type'], e['mode'], e['width'], e['height'], e['pictureWidth'] > 0, e['image']) "
                      "if e['op'] == 'AddElement' else None"),
              "20 1 25400 12700 True \n20 1 100000 20000 True \n")
        << "no file: the drawn picture travels with the element";
    const std::string file = (root / "images.pdf").string();
    EXPECT_EQ(judge::RunCommand("qpdf --check '" + file + "' >/dev/null 2>&1").status, 0);
    ASSERT_EQ(judge::RunCommand("pdftoppm -r 150 -png '" + file + "' '" + (root / "page").string() + "'").status, 0);
    const std::string png = (root / "page-1.png").string();
    EXPECT_EQ(judge::RunCommand("zbarimg -q '" + png + "'").out, "CODE-128:Facture 2026/17\n");
    // At 150 dpi the point 25 x 29 mm is pixel (147, 171). The picture's centre without margins
    // would be 22.7 x 26.35 mm, so the sample allows for the shift the margins add.
    const judge::Run red = judge::RunPython(
        "from PIL import Image\nimport sys\nim = Image.open(sys.argv[1]).convert('RGB')\n"
        "print(im.getpixel((int(25 * 150 / 25.4), int(29 * 150 / 25.4))))",
        {png});
    EXPECT_EQ(red.out, "(255, 0, 0)\n") << "the picture's centre, inside the page's margins";
}

TEST_F(PageDestinationTest, ZoneItemsBecomeBoxTextBackgroundAndBorderElements) {
    const CXString text(u"Zone centrée");
    // One double serves all three destinations in turn. It lives on the stack, which works because
    // its Release and DeleteThis free nothing.
    printtest::LayoutDouble zone;
    zone.rect = {10.0, 40.0, 10.0, 60.0};
    zone.transparent = 0;
    zone.fillColour = 0x00FFFF;
    // Gives 0x0502: the low byte 2 reaches the journal as horizontal alignment 2, and the second
    // byte 5 as vertical alignment 6.
    zone.textLayout = 2 | (5 << 8);
    zone.text = &text;
    zone.borderFlags = 4 | 8;  // top and bottom
    zone.borderThickness.words[0] = zone.borderThickness.words[1] = 200;
    for (int32_t kind : {print::kHtmlKind, print::kHtmlCssKind, print::kPdfKind}) {
        vm::PageObjectConfiguration().logPath = (root / "records.jsonl").string();
        // Starts an empty journal for each kind; otherwise the elements of the kind before would
        // be read again.
        std::filesystem::remove(root / "records.jsonl");
        auto* d = Make<print::HtmlDestination>(kind, kind == print::kPdfKind ? u"DEF_PDF_VX7" : u"DEF_HTML_VX7");
        const CXString name(kind == print::kPdfKind ? u"\\zone.pdf" : u"\\zone.htm");
        ASSERT_EQ(d->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
        ASSERT_EQ(d->StartPage(), 1u);
        d->DrawZoneItem(nullptr, nullptr, &zone, 0, nullptr);
        EXPECT_EQ(d->EndDocument(), 1u);
        d->Destroy();
        // The order is background, text, then the two borders. PDF draws the borders as lines of
        // type 24, HTML as thin rectangles of type 27. The fill 65535 is the zone's 0x00FFFF, and
        // 4294967295, all bits set, stands where the text carries no fill of its own.
        const std::string expected = kind == print::kPdfKind
                                         ? "27 -1 -1 16777215\n0 2 6 4294967295\n24 -1 -1 16777215\n24 -1 -1 16777215\n"
                                         : kind == print::kHtmlKind
                                               ? "27 -1 -1 16777215\n0 2 6 65535\n27 -1 -1 16777215\n27 -1 -1 16777215\n"
                                               : "27 -1 -1 16777215\n0 2 6 4294967295\n27 -1 -1 16777215\n27 -1 -1 16777215\n";
        // Alignment and fill are judged for text alone; other elements print the fixed values -1,
        // -1 and 16777215, so their real ones cannot affect the comparison.
        EXPECT_EQ(Journal("print(e['type'], e['hAlign'] if e['type'] == 0 else -1, e['vAlign'] if e['type'] == 0 else -1,"
                          " e['fill'] if e['type'] == 0 else 16777215) if e['op'] == 'AddElement' else None"),
                  expected)
            << kind << ": background, the text centred (its background for kind 3 only), top and bottom borders";
    }
}

}  // namespace
