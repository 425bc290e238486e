// The settings lines a report sends its printer: orientation, paper and
// copies, the user-defined size in tenths of a millimetre as "%f" writes
// them (judged by Python's '%f'), and a refused line answered 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/messages/message_text.h"
#include "report/elements/report_object.h"
#include "report/run/paper_formats.h"
#include "report/run/print_job.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/python_judge.h"
#include "tests/support/recording_print_service.h"

namespace {

// Sends the printer settings of the fixture's report to a recording device and compares the lines
// it received, in order, with a table or with Python's output. SendPrinterSettings is static, so
// no job is built: the report's fields go in and the device's lines come out. The text helpers
// narrow each UTF-16 unit to one char, which holds only for ASCII text such as these settings
// lines. The last test leaves the device out and looks straight into the paper format table.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// One line per call, each ended by a newline, which is the form Python's print produces, so the
// two texts can be compared whole.
std::string Sent(const RecordingPrintService& device) {
    std::string out;
    for (const auto& line : device.lines) out += Narrow(line.operation) + ": " + Narrow(line.text) + "\n";
    return out;
}

class PrinterSettingsTest : public ReportFixture {};

TEST_F(PrinterSettingsTest, OrientationPaperAndCopies) {
    struct Case {
        uint32_t portrait, paper;
        int32_t copies;
        const char* sent;
    };
    // Copies of -1 send no line, while 0 does. Codes 10 and 17 share the keyword B4, and the
    // unknown code 99 sends an empty line yet still counts as success.
    const Case cases[] = {
        {1, 2, -1, "ApplySettingsTextEx: Portrait\nApplySettingsTextEx: FORMATPAPIER = A4\n"},
        {0, 13, 3, "ApplySettingsTextEx: Paysage\nApplySettingsTextEx: FORMATPAPIER = LETTRE\nApplySettingsText: COPIES = 3\n"},
        {1, 10, -1, "ApplySettingsTextEx: Portrait\nApplySettingsTextEx: FORMATPAPIER = B4\n"},
        {1, 17, 0, "ApplySettingsTextEx: Portrait\nApplySettingsTextEx: FORMATPAPIER = B4\nApplySettingsText: COPIES = 0\n"},
        {1, 99, -1, "ApplySettingsTextEx: Portrait\nApplySettingsTextEx: \n"},
    };
    for (const Case& c : cases) {
        RecordingPrintService device;
        report->portrait = c.portrait;
        report->paperFormat = c.paper;
        report->copies = c.copies;
        EXPECT_EQ(report::PrintJob::SendPrinterSettings(report, &device), 1u) << c.paper;
        EXPECT_EQ(Sent(device), c.sent) << c.paper;
    }
}

TEST_F(PrinterSettingsTest, AUserDefinedSizeIsSentInTenthsOfAMillimetre) {
    // Chosen for the edges of six decimals: 1e-7 times ten is the last digit shown, 0.000001, and
    // 99999.99999 becomes 999999.999900.
    const double sizes[][2] = {{297, 210}, {297.5, 210.25}, {123.456789, 0.0001}, {1e-7, 99999.99999}};
    std::string input, expected;
    std::string sent;
    for (const auto& size : sizes) {
        RecordingPrintService device;
        // Code 0 selects the user-defined size, so the height and width lines replace the
        // FORMATPAPIER line.
        report->paperFormat = 0;
        report->pageHeight = size[0];
        report->pageWidth = size[1];
        ASSERT_EQ(report::PrintJob::SendPrinterSettings(report, &device), 1u);
        sent += Sent(device);
        char line[80];
        // Seventeen significant digits bring back the identical double in Python, so both sides
        // multiply the same value by ten.
        std::snprintf(line, sizeof line, "%.17g %.17g\n", size[0], size[1]);
        input += line;
    }
    EXPECT_EQ(sent, RunPythonJudge(R"(
import sys
for line in sys.stdin:
    height, width = (float(v) for v in line.split())
    print("ApplySettingsTextEx: Portrait")
    print("ApplySettingsTextEx: FormatPapier = DEFINIUTILISATEUR")
    print("ApplySettingsTextEx: HauteurPage = %f" % (height * 10))
    print("ApplySettingsTextEx: LargeurPage = %f" % (width * 10))
)", input));
}

TEST_F(PrinterSettingsTest, ARefusedLineAnswersZero) {
    struct Case {
        uint32_t paper;
        const char16_t* refused;
        size_t linesSent;
    };
    // The last column counts the refused line too, as the device records a line before refusing
    // it. In the fourth row the width is the fourth line sent, and no copies line follows it.
    const Case cases[] = {
        {2, u"Portrait", 1},                           // the orientation ends it
        {2, u"FORMATPAPIER = A4", 3},                  // the paper does not: the copies still go
        {0, u"FormatPapier = DEFINIUTILISATEUR", 2},   // a user-defined size line ends it
        {0, u"LargeurPage = 2100.000000", 4},
        {2, u"COPIES = 2", 3},
    };
    for (const Case& c : cases) {
        RecordingPrintService device;
        device.refuse.insert(c.refused);
        report->paperFormat = c.paper;
        report->pageHeight = 297;
        report->pageWidth = 210;
        report->copies = 2;
        EXPECT_EQ(report::PrintJob::SendPrinterSettings(report, &device), 0u) << Narrow(c.refused);
        EXPECT_EQ(device.lines.size(), c.linesSent) << Narrow(c.refused);
    }
    // With no device there is nothing to send to, and the answer is the same 0 as for a refusal.
    EXPECT_EQ(report::PrintJob::SendPrinterSettings(report, nullptr), 0u);
}

TEST_F(PrinterSettingsTest, EveryPaperFormatHasItsKeywordSizeAndName) {
    uint32_t codes = 0;
    for (uint32_t code = 0; code <= 40; ++code) {
        const report::PaperFormat* format = report::FindPaperFormat(code);
        if (!format) continue;
        ++codes;
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(std::u16string(format->keywordLine).rfind(u"FORMATPAPIER = ", 0), 0u) << code;
        EXPECT_GE(format->nameMessage, 28911u);
        EXPECT_LE(format->nameMessage, 28947u);
        CXString name;
        EXPECT_TRUE(frame::bGetMessageString(format->nameMessage, name)) << code;
        EXPECT_FALSE(name.IsEmpty()) << code;
    }
    // Codes without an entry are skipped above, so this count is what catches a format missing
    // from the table.
    EXPECT_EQ(codes, 37u);
    // Sizes are in thousandths of a millimetre: the 210 mm width of A4 is 210'000.
    EXPECT_EQ(report::FindPaperFormat(2)->width, 210'000u);
    EXPECT_EQ(report::FindPaperFormat(15)->height, 279'400u) << "the ledger is landscape";
}

}  // namespace
