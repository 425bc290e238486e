/*
 * Prints short pages through a text file destination made by the factory, then reads the file back
 * from the host folder as raw bytes. The tests that read a file go through StartDocument,
 * StartPage, PrintText, EndPage and EndDocument in that order, and look at the file after the
 * document has ended. iconv decodes the bytes, so the encoding is judged by a separate program.
 * Expected rows and columns are computed from the destination's own grid and the canvas margins
 * rather than written as fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/engine/canvas/canvas.h"
#include "print/engine/destination_factory.h"
#include "print/engine/destinations/text_file_destination.h"
#include "platform/window/message_box_script.h"
#include "print/engine/print_controller.h"
#include "tests/platform/files/file_root_fixture.h"
#include "tests/support/python_judge.h"

namespace {

using print::TextFileDestination;

class TextFileTest : public FileRootTest {
protected:
    void SetUp() override {
        FileRootTest::SetUp();
        print::RegisterBuiltInDestinations();
        job.SetDestinationCode(-1);
        // The cast is unchecked and relies on the factory giving a TextFileDestination for this
        // kind.
        destination = static_cast<TextFileDestination*>(
            print::CreateDestination(print::kTextFileKind, {u"DEF_TXT_VX7", &job, nullptr, 0, 0}));
        ASSERT_NE(destination, nullptr);
    }
    void TearDown() override {
        // gtest runs TearDown even when the ASSERT in SetUp has failed, so the pointer may be null
        // here. The destination goes before the job, whose address it was given.
        if (destination) destination->Destroy();
        FileRootTest::TearDown();
    }
    uint32_t Start(const char16_t* name) {
        const CXString document(name);
        return destination->StartDocument(&document, 0, nullptr, nullptr, nullptr);
    }
    void Print(const char16_t* text, double x, double y) {
        destination->SetHPos(x);
        destination->SetVPos(y);
        const CXString line(text);
        EXPECT_EQ(destination->PrintText(&line, 0, 1, nullptr), 1u);
    }

    print::PrintController job{nullptr, nullptr};
    TextFileDestination* destination = nullptr;
};

TEST_F(TextFileTest, PagesAreUtf16RowsOfTheGrid) {
    EXPECT_EQ(destination->GetKind(), 6);
    ASSERT_EQ(Start(u"\\Sorties\\Annuel\\rapport.doc"), 1u);
    ASSERT_EQ(destination->StartPage(), 1u);
    const print::TextPageGrid grid = destination->Grid();
    ASSERT_GT(grid.rows, 10);
    ASSERT_GT(grid.columns, 10);
    auto* canvas = static_cast<print::Canvas*>(destination->GetCanvas());
    // Where a text at (30 mm, 40 mm) lands: its cell from the paper's edge.
    const int32_t x = canvas->MmToDevice(30.0, 1) + canvas->GetLeftMargin();
    const int32_t y = canvas->MmToDevice(40.0, 0) + canvas->GetTopMargin();
    // Adding half a cell before the integer division rounds to the nearest cell: with cells 10
    // wide, x = 44 gives column 4 and x = 47 gives column 5.
    const int32_t column = (x + grid.cellWidth / 2) / grid.cellWidth;
    const int32_t row = (y + grid.cellHeight / 2) / grid.cellHeight;
    Print(u"Bonjour \u00E9t\u00E9", 30.0, 40.0);
    EXPECT_EQ(destination->EndPage(), 1u);
    ASSERT_EQ(destination->StartPage(), 1u);
    Print(u"Page deux", 0.0, 0.0);
    EXPECT_EQ(destination->EndPage(), 1u);
    EXPECT_EQ(destination->EndDocument(), 1u);
    EXPECT_EQ(job.IsDocumentPrinted(), 1u);

    // The document was named rapport.doc; its extension gives way to .TXT, and the folders of the
    // name are kept.
    const std::string bytes = HostFile("Sorties/Annuel/rapport.TXT");
    ASSERT_GE(bytes.size(), 2u);
    // The text must start at once, with no UTF-16 byte-order mark.
    EXPECT_FALSE(bytes[0] == '\xFF' && bytes[1] == '\xFE');
    const judge::Run text = judge::RunCommand("iconv -f UTF-16LE -t UTF-8", bytes);
    ASSERT_EQ(text.status, 0);
    std::vector<std::string> lines;
    size_t start = 0;
    // After the loop, start is just past the last line end; being equal to the size shows that the
    // file ends with a line end and no stray text.
    for (size_t end; (end = text.out.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.out.substr(start, end - start));
    EXPECT_EQ(start, text.out.size());
    // Both pages take their full number of rows, empty ones included, with no extra line between
    // them.
    ASSERT_EQ(lines.size(), size_t(2 * grid.rows));
    EXPECT_EQ(lines[size_t(row)], std::string(size_t(column), ' ') + "Bonjour \xC3\xA9t\xC3\xA9");
    int32_t filled = 0;
    for (const std::string& line : lines) filled += line.empty() ? 0 : 1;
    EXPECT_EQ(filled, 2);
    const int32_t top = (canvas->GetTopMargin() + grid.cellHeight / 2) / grid.cellHeight;
    // Page two starts at line grid.rows. Its text at (0, 0) is still shifted by the margins, since
    // cells count from the paper's edge.
    EXPECT_EQ(lines[size_t(grid.rows + top)].find("Page deux"), size_t((canvas->GetLeftMargin() + grid.cellWidth / 2) /
                                                                          grid.cellWidth));
}

TEST_F(TextFileTest, ASecondDocumentReplacesTheFile) {
    // Both runs use one destination and one name. Appending instead of replacing would leave
    // "premier" in the file.
    for (const char16_t* text : {u"premier essai bien plus long", u"second"}) {
        ASSERT_EQ(Start(u"\\Sorties\\double"), 1u);
        ASSERT_EQ(destination->StartPage(), 1u) << "the sub-folder made by the first run is used again";
        Print(text, 0.0, 0.0);
        destination->EndPage();
        destination->EndDocument();
    }
    const judge::Run text = judge::RunCommand("iconv -f UTF-16LE -t UTF-8", HostFile("Sorties/double.TXT"));
    EXPECT_NE(text.out.find("second"), std::string::npos);
    EXPECT_EQ(text.out.find("premier"), std::string::npos);
}

TEST_F(TextFileTest, AFolderThatCannotBeMadeGivesNoFile) {
    PutHostFile("occupe", "un fichier");
    // A plain file already holds the folder's name. StartDocument still answers 1; the failure
    // shows at StartPage.
    ASSERT_EQ(Start(u"\\occupe\\rapport"), 1u);
    EXPECT_EQ(destination->StartPage(), 0u);
    EXPECT_EQ(destination->EndPage(), 1u);  // nothing written, the page still ends
    EXPECT_FALSE(std::filesystem::exists(Host("occupe/rapport.TXT")));
}

TEST_F(TextFileTest, ConfigurationReportsAndAnswersOne) {
    // Cleared first, so that the single record counted below comes from this call.
    platform::window::ResetMessageBoxScript();
    EXPECT_EQ(destination->ChoosePrinter(), 1u);
    const auto shown = platform::window::MessageBoxRecords();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"Ouverture du document d'impression en cours...");
}

}  // namespace
