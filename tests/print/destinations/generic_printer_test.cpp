/*
 * Tests the generic printer destination in two ways: by the numbers it returns when measuring on a
 * memory canvas, and by the ink found on a finished page after drawing. The measuring tests give
 * the job its destination code before they make the destination, since the code decides whether
 * there is a canvas, and destroy the destination at the end. Position, font and margins are state
 * of the destination that carries over from call to call; passing -1 to SetHPos or SetVPos reads
 * the position without moving it. PrintText moves that position, while LayoutText works on
 * coordinates and a page count held by the caller, and several tests hold the two against each
 * other. The drawing tests probe the page at millimetre positions just inside and just outside
 * each expected edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "frame/containers/xarray.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/printer_job.h"
#include "platform/window/message_box_script.h"
#include "print/engine/canvas/printer_canvas.h"
#include "print/engine/destination_factory.h"
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/print_controller.h"
#include "print/engine/settings/printer_device_settings.h"
#include "tests/print/destinations/printer_page_fixture.h"
#include "tests/support/python_judge.h"

namespace {

namespace gdi = platform::gdi;
using print::GenericPrinterDestination;

using printtest::PrinterDestination;

// The fixture for the measuring tests. It owns the job but not the destinations, which each test
// makes and destroys itself while the job is still alive.
class GenericPrinterTest : public ::testing::Test {
protected:
    // The factory can make the destination once the built-in kinds are registered. Code 12 is the
    // one that gives a memory canvas, so no printer is needed.
    void SetUp() override {
        print::RegisterBuiltInDestinations();
        job.SetDestinationCode(12);
    }
    // Makes a destination tied to the fixture's job under whatever code the job has at that
    // moment; a test that wants another code must set it first. The caller owns the result and
    // ends it with Destroy.
    GenericPrinterDestination* Measuring() {
        auto* made = print::CreateDestination(print::kGenericPrinterKind, {u"CALCUL_OUTPUT", &job, nullptr, 0, 0});
        return static_cast<GenericPrinterDestination*>(made);
    }

    print::PrintController job{nullptr, nullptr};
};

TEST_F(GenericPrinterTest, MeasuresOnTheMemoryCanvas) {
    GenericPrinterDestination* d = Measuring();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->IsReady(), 1u);
    EXPECT_NE(d->PrepareCanvas(), 0u);
    const double height = d->GetPageHeight(-1);
    const double width = d->GetPageWidth(-1);
    EXPECT_GT(height, 250.0);
    EXPECT_GT(width, 180.0);
    // Font -1 stands for a grid of one millimetre (its metric is 1.0 below), so the row count is
    // the page height without its fraction: a height of 277.9 would give 277.
    EXPECT_DOUBLE_EQ(d->GetRowCount(-1), int32_t(height));  // the plain quotient, cut to an integer
    const double line = d->GetFontMetric(0, 0);
    EXPECT_GT(line, 3.0);
    // With a real font the count is the number of whole lines that fit, so a last line that would
    // be cut is not counted. Metric 0 is the line height and metric 1 the column width.
    EXPECT_EQ(d->GetRowCount(0), int32_t(std::floor(height / line)));
    EXPECT_EQ(d->GetColumnCount(0), int32_t(std::floor(width / d->GetFontMetric(0, 1))));
    EXPECT_DOUBLE_EQ(d->GetFontMetric(-1, 0), 1.0);
    const CXString text(u"Bonjour");
    const double w = d->GetTextWidth(&text, 0);
    EXPECT_GT(w, 10.0);
    EXPECT_DOUBLE_EQ(d->GetTextWidth(&text, 42), w);  // unknown ids measure with font 0
    EXPECT_GT(d->GetFontAscent(0), 0.0);
    EXPECT_LT(d->GetFontAscent(0), line);
    const CXString paragraph(u"un deux trois quatre cinq six sept huit neuf dix onze douze treize quatorze");
    const double wrapped = d->MeasureWrappedHeight(0, &paragraph, 30.0);
    EXPECT_GT(wrapped, 2 * line);
    // A box of 1000 x 100 mm has room for the whole paragraph, so the fitting length is the full
    // length.
    EXPECT_EQ(d->GetFittingLength(0, &paragraph, 0.0, 0.0, 1000.0, 100.0), paragraph.GetLength());
    EXPECT_EQ(d->Operation61(), 0u);
    d->Destroy();
}

TEST_F(GenericPrinterTest, VerticalPositionsStopAtTheMarginButForPageDescriptions) {
    GenericPrinterDestination* d = Measuring();
    d->SetMargins(10.0, 10.0, 10.0, 10.0);
    const double bottom = d->GetPageHeight(-1);
    // A position past the bottom is pulled back to the bottom margin and not refused; the return
    // value is the place really taken, which callers must use in place of what they asked for.
    EXPECT_NEAR(d->SetVPos(bottom + 50.0), bottom, 0.3);
    EXPECT_NEAR(d->SetHPos(5.0), 5.0, 0.3);
    EXPECT_NEAR(d->SetHPos(-1.0), 5.0, 0.3);
    d->Destroy();
}

// Under code 0 there is no canvas, and each call must cope with that: conversions give 0 and
// printing reports failure through its return value.
TEST_F(GenericPrinterTest, PrinterContextCodesHaveNoCanvas) {
    job.SetDestinationCode(0);
    GenericPrinterDestination* d = Measuring();
    EXPECT_EQ(d->PrepareCanvas(), 0u);
    EXPECT_EQ(d->IsReady(), 0u);
    EXPECT_EQ(d->MmToDevice(10.0, 1), 0);  // measuring needs a canvas: 0 without one
    EXPECT_EQ(d->DeviceToMm(10, 1), 0.0);
    const CXString text(u"x");
    EXPECT_EQ(d->PrintText(&text, 1, 1, nullptr), 0u);
    d->Destroy();
}

// Row and column counts divide the page by the font's metrics, so a metric rounded down to 0 would
// leave nothing to divide by. Sizes 0 and 1 are the ones most likely to round that way.
TEST_F(GenericPrinterTest, ATinyFontsMetricsCountAtLeastOneUnit) {
    GenericPrinterDestination* d = Measuring();
    const CXString face(u"Arial");
    for (int32_t size : {0, 1}) {
        ASSERT_EQ(d->CreateNamedFont(7, size, 0, &face, 0, 0, 1), 1u);
        EXPECT_GT(d->GetFontMetric(7, 0), 0.0);
        EXPECT_GT(d->GetFontMetric(7, 1), 0.0);
        EXPECT_GT(d->GetRowCount(7), 0);
        EXPECT_GT(d->GetColumnCount(7), 0);
        double x = 0.0, y = 0.0;
        int32_t page = 0;
        // Advancing three lines must move down even in such a font; with a line height of 0, y
        // would stay where it was.
        d->LineAdvanceStep(3, 7, 100.0, 200.0, &x, &y, &page);
        EXPECT_GT(y, 0.0);
    }
    d->Destroy();
}

TEST_F(GenericPrinterTest, SkipLinesBreaksThePageAtTheBottom) {
    GenericPrinterDestination* d = Measuring();
    const int32_t rows = d->GetRowCount(0);
    EXPECT_EQ(d->SkipLines(2), 0u);
    EXPECT_GT(d->SetVPos(-1.0), 0.0);
    d->SetVPos(0.0);
    // Five more lines than the page holds give one page break. The lines left over are not all
    // carried to the new page: at more than 3 mm each they would come to over 15 mm, while the
    // position found is below 10.
    EXPECT_EQ(d->SkipLines(rows + 5), 1u);
    EXPECT_GT(d->SetVPos(-1.0), 0.0);
    EXPECT_LT(d->SetVPos(-1.0), 10.0);
    d->Destroy();
}

// PrintText on the measuring destination and LayoutText from the same
// place agree on where the text ends and how many pages it passed.
TEST_F(GenericPrinterTest, LayoutTextMovesAsPrintTextDoes) {
    struct Case {
        std::u16string text;
        int32_t wrap;
        int32_t lineFeed;
        double x, y;  // the start; y < 0 counts from the bottom
    } cases[] = {
        {u"court", 0, 0, 0.0, 0.0},
        {u"court", 0, 1, 20.0, 30.0},
        {u"court", 1, 1, 20.0, 30.0},
        {u"une ligne un peu plus longue que les autres", 1, 0, 150.0, 30.0},
        {std::u16string(40, u'a') + u" " + std::u16string(200, u'b'), 1, 1, 0.0, 0.0},
        {u"au bas de la page", 1, 1, 40.0, -1.0},
        {u"au bas de la page sans retour", 0, 1, 40.0, -1.0},
        {u"deux\r\nlignes", 1, 1, 0.0, 100.0},
    };
    // A fixed seed, so that a build tries the same texts at each run and a failure can be
    // repeated.
    std::mt19937 random(19);
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Up to 400 words of 1 to 12 letters, started at places up to 149 mm across and 249 mm down,
    // so that texts wrap and run over page ends at many different points.
    for (int i = 0; i < 12; ++i) {
        std::u16string text;
        const int words = int(random() % 400) + 1;
        for (int w = 0; w < words; ++w) text += std::u16string(random() % 12 + 1, char16_t(u'a' + random() % 26)) + u" ";
        all.push_back({text, int32_t(random() % 2), int32_t(random() % 2), double(random() % 150), double(random() % 250)});
    }
    GenericPrinterDestination* d = Measuring();
    const double height = d->GetPageHeight(-1);
    const double width = d->GetPageWidth(-1);
    for (const Case& c : all) {
        // A start of -1 becomes height - 1, one millimetre above the bottom, where no line fits
        // any more.
        const double y = c.y < 0 ? height + c.y : c.y;
        // The layout starts from the values the destination returns, not from those asked for,
        // since it may adjust them; otherwise the two would begin at different places.
        const double x = d->SetHPos(c.x);
        const double startY = d->SetVPos(y);
        double layoutX = x, layoutY = startY;
        int32_t pages = 0;
        const CXString text(c.text.c_str());
        // An array of pointers: PrintText adds a new string for each part it prints, and they
        // belong to the test.
        CXArray overflow(sizeof(void*), 1, 30);
        const uint32_t printed = d->PrintText(&text, c.wrap, c.lineFeed, &overflow);
        // The layout may run after the printing because it works on the start copied above, not on
        // the destination's position, which PrintText has moved by now.
        EXPECT_EQ(d->LayoutText(&text, c.wrap, c.lineFeed, 0, width, height, &layoutX, &layoutY, &pages, 0, 0), printed);
        EXPECT_NEAR(layoutX, d->SetHPos(-1.0), 0.3);
        EXPECT_NEAR(layoutY, d->SetVPos(-1.0), 0.3);
        // The parts printed, page after page, make up the text (its start
        // without wrap).
        std::u16string parts;
        for (int32_t i = 0; i < overflow.Count(); ++i) {
            // At gives the address of the element, and the element is itself a pointer, hence the
            // second dereference.
            CXString* part = *static_cast<CXString**>(overflow.At(i));
            parts += part->GetText();
            delete part;
        }
        if (c.wrap) EXPECT_EQ(parts, c.text);
        else EXPECT_EQ(c.text.compare(0, parts.size(), parts), 0);
        // One part for each page reached, and one more allowed when the text starts away from the
        // left edge: with no page passed and x = 20, at most two.
        EXPECT_LE(overflow.Count(), pages + 1 + (c.x > 0 ? 1 : 0));
    }
    d->Destroy();
}

TEST_F(GenericPrinterTest, TheMeasuringCallsBySlot) {
    GenericPrinterDestination* d = Measuring();
    const double line = d->GetFontMetric(0, 0);
    double x = 12.0, y = 0.0;
    int32_t pages = 0;
    // The page height is set to ten and a half lines, so the break depends on line counts and not
    // on the real page. Three lines from the top fit: x goes back to 0 and y is three lines down.
    d->LineAdvanceStep(3, 0, 100.0, 10.5 * line, &x, &y, &pages);
    EXPECT_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 3 * line);
    d->LineAdvanceStep(8, 0, 100.0, 10.5 * line, &x, &y, &pages);
    EXPECT_EQ(pages, 1);
    EXPECT_DOUBLE_EQ(y, line);  // one line below the top of the new page
    const CXString text(u"un deux trois quatre cinq six sept huit neuf dix onze douze");
    int32_t count = -1;
    const double tall = d->MeasureTextBlock(0, &text, 1, 20.0, 0.0, 0, nullptr);
    EXPECT_GT(tall, 3 * line);
    EXPECT_NEAR(d->MeasureTextBlock(0, &text, 1, 1000.0, 0.0, 0, nullptr), line, 0.3);
    // With a height limit of 1.2 lines just the first line fits, and count receives the number of
    // characters placed: some, but not the whole text.
    d->MeasureTextBlock(0, &text, 1, 20.0, line * 1.2, 0, &count);
    EXPECT_GT(count, 0);
    EXPECT_LT(count, text.GetLength());
    EXPECT_EQ(d->MeasureTextBlock(7, &text, 1, 20.0, 0.0, 0, nullptr), 0.0);  // no font 7
    // Starting at character 40 leaves about a third of the text, which needs fewer lines in the
    // same width.
    EXPECT_LT(d->MeasureTextBlock(0, &text, 1, 20.0, 0.0, 40, nullptr), tall);
    d->Destroy();
}

// A text of one line is measured as high as the font's line without being
// laid out: the same height as the full measure, which a count asks for.
TEST_F(GenericPrinterTest, ATextOfOneLineIsAsHighAsTheFontsLine) {
    GenericPrinterDestination* d = Measuring();
    const CXString one(u"x");
    const double line = d->MeasureTextBlock(0, &one, 1, 100.0, 0.0, 0, nullptr);
    ASSERT_GT(line, 0.0);
    const struct {
        const char* what;
        const char16_t* text;
        bool oneLineWrapped;
    } cases[] = {{"one letter", u"x", true},
                 {"wider than the box", u"un deux trois quatre cinq six sept huit neuf dix onze douze", false},
                 {"one word wider than the box", u"anticonstitutionnellementanticonstitutionnellement", false},
                 {"a tab past the box", u"a\tb", false},
                 {"a line end", u"deux\r\nlignes", false},
                 {"only a line end", u"\r\n", true},
                 {"a space", u" ", true}};
    // Each text is measured twice at the same width: without a count, where the short way may
    // answer, and with one, which forces the full layout. The heights are compared exactly, since
    // any rounding difference between the two ways would shift what is printed below.
    for (const auto& c : cases)
        for (const int32_t wrap : {0, 1}) {
            const CXString value(c.text);
            int32_t count = -1;
            const double quick = d->MeasureTextBlock(0, &value, wrap, 20.0, 0.0, 0, nullptr);
            EXPECT_EQ(quick, d->MeasureTextBlock(0, &value, wrap, 20.0, 0.0, 0, &count)) << c.what << " " << wrap;
            // Without wrap each of these texts is one line high, even the one with a line end
            // inside. With wrap, the ones not marked need more than one line in 20 mm.
            if (!wrap || c.oneLineWrapped) EXPECT_EQ(quick, line) << c.what << " " << wrap;
            else EXPECT_GT(quick, line) << c.what << " " << wrap;
        }
    const CXString empty(u"");
    EXPECT_EQ(d->MeasureTextBlock(0, &empty, 0, 20.0, 0.0, 0, nullptr), 0.0);
    const CXString text(u"deux");
    // The start index is 2, so "ux" remains and still takes a full line; at 4 nothing remains and
    // the height is 0, as for an empty text.
    EXPECT_EQ(d->MeasureTextBlock(0, &text, 0, 20.0, 0.0, 2, nullptr), line) << "from the third character";
    EXPECT_EQ(d->MeasureTextBlock(0, &text, 0, 20.0, 0.0, 4, nullptr), 0.0) << "from the end";
    d->Destroy();
}

// The line height a font keeps goes with its handle: a canvas scale that
// remakes the handle (Didot points) measures one line as the full layout
// does, and so does the scale set back, or a handle released.
TEST_F(GenericPrinterTest, AKeptLineHeightFollowsTheFontsHandle) {
    GenericPrinterDestination* d = Measuring();
    const CXString text(u"x");
    // No count is asked for, so this can be answered from the kept line height; laidOut asks for
    // one and gets the height from a real layout.
    auto quick = [&] { return d->MeasureTextBlock(0, &text, 0, 100.0, 0.0, 0, nullptr); };
    auto laidOut = [&] {
        int32_t count = -1;
        return d->MeasureTextBlock(0, &text, 0, 100.0, 0.0, 0, &count);
    };
    const double points = quick();
    ASSERT_GT(points, 0.0);
    auto* canvas = static_cast<print::Canvas*>(d->GetCanvas());
    ASSERT_NE(canvas, nullptr);
    // A Didot point is larger than a typographic point (about 0.376 mm against 0.353), so the same
    // font size gives a taller line. A height kept from the old handle would show here as an
    // unchanged value.
    canvas->SetDidot(1);
    const double didot = quick();
    EXPECT_GT(didot, points);
    EXPECT_EQ(didot, laidOut());
    canvas->SetDidot(0);
    EXPECT_EQ(quick(), points);
    // With the handles released, the next measure has to make the font again, and the height must
    // agree with the full layout once more.
    d->DropDeviceFonts();
    EXPECT_EQ(quick(), laidOut());
    d->Destroy();
}

TEST_F(GenericPrinterTest, AtTheBottomNothingPrintsAndAWrapKeepsX) {
    GenericPrinterDestination* d = Measuring();
    const double height = d->GetPageHeight(-1);
    d->SetHPos(40.0);
    // One millimetre is left on the page, less than a line.
    d->SetVPos(height - 1.0);
    const CXString text(u"suite");
    CXArray overflow(sizeof(void*), 1, 30);
    double x = d->SetHPos(-1.0), y = d->SetVPos(-1.0);
    // Starts at 4 to show that LayoutText adds to the caller's count instead of setting it: one
    // page passed gives 5.
    int32_t pages = 4;
    EXPECT_EQ(d->LayoutText(&text, 1, 0, 0, 0.0, height, &x, &y, &pages, 0, 0), 1u);
    EXPECT_EQ(pages, 5);
    EXPECT_EQ(d->PrintText(&text, 1, 0, &overflow), 1u);
    ASSERT_EQ(overflow.Count(), 1);  // printed on the next page only
    // The text goes on at x = 40 on the new page, so it ends to the right of 40; without a line
    // feed y stays on the first line, less than 1 mm from the top.
    EXPECT_GT(d->SetHPos(-1.0), 40.0);
    EXPECT_LT(d->SetVPos(-1.0), 1.0);
    for (int32_t i = 0; i < overflow.Count(); ++i) delete *static_cast<CXString**>(overflow.At(i));
    d->Destroy();
}

// A line that fits on no page must end in a return of 0 and not in page break after page break.
TEST_F(GenericPrinterTest, TextThatCannotFitEndsInFailure) {
    GenericPrinterDestination* d = Measuring();
    const CXString face(u"Arial");
    // 2000 points are about 705 mm.
    d->CreateNamedFont(1, 2000, 0, &face, 0, 0, 1);  // taller than the page
    d->SelectFont(1);
    const CXString text(u"grand texte");
    EXPECT_EQ(d->PrintText(&text, 1, 1, nullptr), 0u);
    // Back to a font that fits, so that the second failure comes from the margin alone.
    d->SelectFont(0);
    d->SetMargins(0.0, -1.0, 500.0, -1.0);  // the right margin takes the whole width
    EXPECT_EQ(d->PrintText(&text, 1, 1, nullptr), 0u);
    d->Destroy();
}

TEST_F(GenericPrinterTest, TheJobRunsItsDestinationChecksForReal) {
    job.SetDestinationCode(12);
    ASSERT_EQ(job.CreatePrinterDestination(u"DEF_PRN_VX7"), 1u);
    // The job works on its current destination, so one has to be created and selected before the
    // checks that follow.
    ASSERT_EQ(job.SelectDestination(u"DEF_PRN_VX7"), 1u);
    EXPECT_EQ(job.CheckDestination(0), 1u);
    EXPECT_EQ(job.SyncMeasuringDestination(job.CurrentDestination(), 0), 1u);
    ASSERT_EQ(job.CreateGenericDestination(), 1u);
    EXPECT_EQ(job.CurrentDestination()->GetKind(), 1);
    job.SwitchDestination(12);
    auto* settings = static_cast<print::PrinterDeviceSettings*>(job.MeasuringDestination()->GetSettings());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Generic(), 1u);  // told that a generic printer exists
    EXPECT_NE(job.MeasuringDestination()->PrepareCanvas(), 0u);
    job.SetDestinationCode(0);
    // Made directly by the factory and not by the job, so the test destroys it. It is not ready
    // because the code was set to 0 just before.
    cabi::OutputDestination* gdiPrinter = print::CreateDestination(1, {u"DEF_PRN_VX7", &job, nullptr, 0, 0});
    EXPECT_EQ(gdiPrinter->IsReady(), 0u);
    gdiPrinter->Destroy();
}

// Code 0 prints on the printer's own context, which is not there: the
// destination has no canvas, and the job says so once. Code 9 measures on
// a memory bitmap that draws nothing.
TEST_F(GenericPrinterTest, CodeZeroHasNoPrinterAndCodeNineDrawsNothing) {
    // Clears earlier records, so that the count below covers this test's message boxes and no
    // others.
    platform::window::ResetMessageBoxScript();
    job.SetDestinationCode(0);
    ASSERT_EQ(job.CreatePrinterDestination(u"DEF_PRN_VX7"), 1u);
    ASSERT_EQ(job.SelectDestination(u"DEF_PRN_VX7"), 1u);
    EXPECT_EQ(job.CheckDestination(1), 0u);
    // The second check fails as the first did but shows no box: one record is expected after both.
    EXPECT_EQ(job.CheckDestination(1), 0u);
    const auto shown = platform::window::MessageBoxRecords();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"Aucune imprimante n'est disponible : l'impression est impossible.");
    job.SetDestinationCode(9);
    cabi::OutputDestination* nine = print::CreateDestination(1, {u"DEF_PRN_VX7", &job, nullptr, 0, 0});
    auto* canvas = static_cast<print::Canvas*>(nine->GetCanvas());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Kind(), print::kMemoryBitmapCanvas);
    // Cleared after the canvas exists, so that the journal holds what the two drawing calls do and
    // not what setting up the canvas did.
    gdi::ClearJournal();
    nine->DrawFrame(nullptr, 10.0, 10.0, 50.0, 50.0, 2.0, 0, 0, 0, 0, 15);
    nine->DrawEllipse(10.0, 10.0, 50.0, 50.0, 2.0, 0, 0, 0, 0);
    for (const gdi::GdiCall& call : gdi::JournalEntries()) {
        EXPECT_NE(call.call, "LineTo");
        EXPECT_NE(call.call, "Ellipse");
    }
    nine->Destroy();
}

using printtest::PrinterDrawingTest;

// Coordinates are in millimetres and thickness in points: 2 pt is 0.71 mm. The vertical segment at
// x = 10 grows to the right, so 10.5 is ink and 11.5 white.
TEST_F(PrinterDrawingTest, LinesAndSegments) {
    destination->DrawLine(10.0, 10.0, 50.0, 10.0, 1, 1.0, 0);
    destination->DrawSegment(10.0, 20.0, 10.0, 40.0, 2.0, 0x0000FF, 0);  // vertical, 2 pt wide
    destination->DrawSegment(20.0, 50.0, 60.0, 50.0, 0.0, 0, 0);         // thickness 0: one unit
    const std::string out = Probe({{30.0, 10.0}, {30.0, 11.0}, {10.0, 30.0}, {10.5, 30.0}, {11.5, 30.0},
                                   {40.0, 50.0}, {40.0, 50.4}});
    EXPECT_EQ(out, "ink\nwhite\nink\nink\nwhite\nink\nwhite\n");
}

TEST_F(PrinterDrawingTest, EqualEndPointsAreAVerticalSegment) {
    gdi::ClearJournal();
    destination->DrawSegment(10.0, 10.0, 10.0, 10.0, 1.0, 0, 0);
    int lines = 0;
    for (const gdi::GdiCall& call : gdi::JournalEntries())
        if (call.call == "LineTo") ++lines;
    // A thick segment is drawn as one LineTo for each device unit of its width: 1 pt at 300 dpi is
    // 0.35277 * 300 / 25.4 = 4.17 units, rounded to 4 lines. The lower bound of 1 matches the rule
    // that a thickness of 0 still draws one unit.
    EXPECT_EQ(lines, std::max(1, int(std::lround(1.0 * 0.35277 * 300 / 25.4))));
    Probe({});
}

TEST_F(PrinterDrawingTest, FrameBordersGrowInward) {
    destination->DrawFrame(nullptr, 10.0, 10.0, 60.0, 50.0, 4.0, 0, 0, 0, 0, 15);
    // Thickness 0 leaves the borders out although the last argument asks for all four, unlike
    // DrawSegment, where 0 draws one unit.
    destination->DrawFrame(nullptr, 70.0, 10.0, 90.0, 30.0, 0.0, 0, 0, 0, 0, 15);  // no borders
    // The last argument is a set of bits, one for each side: 4 is the top and 15 all four.
    destination->DrawFrame(nullptr, 70.0, 40.0, 90.0, 60.0, 4.0, 0, 0, 0, 0, 4);    // top only
    // 4 pt is 1.41 mm: inside the frame by 1 mm, not outside.
    const std::string out = Probe({{30.0, 10.5}, {30.0, 9.8}, {30.0, 49.5}, {30.0, 50.2}, {10.5, 30.0}, {9.8, 30.0},
                                   {59.5, 30.0}, {60.2, 30.0}, {30.0, 30.0}, {80.0, 10.0}, {70.0, 20.0},
                                   {80.0, 40.5}, {80.0, 59.5}});
    EXPECT_EQ(out, "ink\nwhite\nink\nwhite\nink\nwhite\nink\nwhite\nwhite\nwhite\nwhite\nink\nwhite\n");
}

TEST_F(PrinterDrawingTest, ShapesAndBackgrounds) {
    // The shapes are outlines: a probe in the middle of the ellipse, the triangle and the round
    // frame finds white, and FillArea alone fills its inside.
    destination->DrawEllipse(10.0, 10.0, 40.0, 30.0, 1.0, 100, 0, 0, 0);
    const cabi::PolygonPoint triangle[] = {{50.0, 10.0}, {80.0, 10.0}, {65.0, 40.0}};
    destination->DrawPolygon(triangle, 3, 1.0, 0, 0, 0, 0);
    destination->DrawRoundFrame(nullptr, 10.0, 50.0, 40.0, 70.0, 2.0, 2.0, 10.0, 0, 0, 0, 0);
    destination->FillArea(nullptr, 50.0, 50.0, 60.0, 60.0, 0x00FF00);
    // The round frame's 10 pt pen is inset by half its width: it covers
    // 50 to 53.5 mm, no further out.
    const std::string out = Probe({{10.1, 20.0}, {25.0, 20.0}, {65.0, 10.1}, {65.0, 20.0}, {25.0, 49.7},
                                   {25.0, 51.0}, {25.0, 60.0}, {55.0, 55.0}, {61.0, 55.0}});
    EXPECT_EQ(out, "ink\nwhite\nink\nwhite\nwhite\nink\nwhite\nink\nwhite\n");
}

TEST_F(PrinterDrawingTest, TextLandsAtThePosition) {
    const CXString face(u"Arial");
    destination->CreateNamedFont(1, 24, 0, &face, 0, 0, 1);
    destination->SelectFont(1);
    // Positions count from the margins but the probes from the page edge: the text set at 20 mm is
    // looked for from 20 + 5 = 25 mm.
    destination->SetMargins(5.0, 0.0, 20.0, 0.0);  // the area runs from 5 to 81.6 mm
    destination->SetHPos(20.0);
    destination->SetVPos(30.0);
    const CXString text(u"HHHH");
    EXPECT_EQ(destination->PrintText(&text, 0, 1, nullptr), 1u);
    // The line feed takes x back to the left margin, read as 0, and y down by one line; 24 pt is
    // about 8.5 mm, so from 30 it passes 38.
    EXPECT_NEAR(destination->SetHPos(-1.0), 0.0, 0.1);
    EXPECT_GT(destination->SetVPos(-1.0), 38.0);
    std::u16string words;
    // Far more text than the zone can hold, so that it would run over the right and lower edges if
    // it were not clipped.
    for (int i = 0; i < 60; ++i) words += u"MMM ";
    const CXString zone(words.c_str());
    destination->PrintZone(&zone, 10.0, 50.0, 500.0, 70.0, 0);  // clipped to the right margin
    // White from 82.5 mm on shows the cut at the right margin, and white below 72 mm the cut at
    // the zone's lower edge; the strip above 29 mm shows that the first text starts no higher than
    // its position.
    const std::string out = Probe({{25.0, 31.0, 40.0, 38.0}, {5.0, 20.0, 100.0, 29.0}, {16.0, 51.0, 80.0, 69.0},
                                   {82.5, 45.0, 101.0, 75.0}, {5.0, 72.0, 100.0, 75.0}});
    EXPECT_EQ(out, "ink\nwhite\nink\nwhite\nwhite\n");
}

}  // namespace
