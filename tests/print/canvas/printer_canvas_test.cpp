/*
 * Checks unit conversion, positions, margins, text measuring, drawing and document control of a
 * PrinterCanvas built on a test printer context. MakePrinter takes the resolution in dots per
 * inch, then the page width and height in device units. Most tests compare the numbers the canvas
 * returns. Others clear the GDI journal, make calls and read them back with CallsNamed, and one
 * has the page written to an image whose pixels are compared. The journal and the forced printer
 * failures are shared outside the canvas, so a test that depends on them clears them itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/text/xstring.h"
#include "platform/gdi/stock_objects.h"
#include "print/engine/canvas/device_units.h"
#include "print/engine/canvas/printer_canvas.h"
#include "print/engine/print_exceptions.h"
#include "tests/print/canvas/canvas_fixture.h"
#include "tests/support/python_judge.h"

namespace {

using namespace canvastest;
using print::PrinterCanvas;

// A conversion to device units goes through inches and then RoundDevice: at 200 dpi, 10 mm is 10 /
// 25.4 * 200 = 78.74, which gives 79. Twips are 1440 to the inch, so 100 device units are half an
// inch, or 720 twips.
TEST(PrinterCanvas, ReadsTheDeviceAndConvertsUnits) {
    PrinterCanvas canvas(MakePrinter(200, 1600, 2200), nullptr);
    EXPECT_EQ(canvas.Kind(), print::kPrinterCanvas);
    EXPECT_EQ(canvas.GetPrintableWidthDevice(), 1600);
    EXPECT_EQ(canvas.GetPrintableHeightDevice(), 2200);
    EXPECT_EQ(canvas.GetDpiX(), 200u);
    EXPECT_EQ(canvas.GetDpiY(), 200u);
    EXPECT_EQ(canvas.GetPaperWidthDevice(), 0);
    EXPECT_EQ(canvas.GetHorizontalOffsetDevice(), 0);
    EXPECT_DOUBLE_EQ(canvas.GetScale(), 1.0);
    EXPECT_EQ(canvas.MmToDevice(10.0, print::kHorizontalAxis), 79);
    EXPECT_EQ(canvas.MmToDevice(10.0, print::kVerticalAxis), 79);
    EXPECT_DOUBLE_EQ(canvas.DeviceToMm(200, print::kHorizontalAxis), 25.4);
    EXPECT_EQ(canvas.TwipsToDevice(1440, print::kHorizontalAxis), 200);
    EXPECT_EQ(canvas.DeviceToTwips(100, print::kVerticalAxis), 720);
    // Exactly one half rounds down, anything above up.
    EXPECT_EQ(print::RoundDevice(78.5), 78);
    EXPECT_EQ(print::RoundDevice(78.5000001), 79);
    // Rounding down at one half means towards minus infinity, not towards zero, so -0.5 gives -1
    // and not 0.
    EXPECT_EQ(print::RoundDevice(-0.5), -1);
    // Millimetres that are not finite or leave the device range saturate.
    EXPECT_EQ(canvas.MmToDevice(std::numeric_limits<double>::quiet_NaN(), 1), 0);
    EXPECT_EQ(canvas.MmToDevice(std::numeric_limits<double>::infinity(), 1), INT32_MAX);
    EXPECT_EQ(canvas.MmToDevice(-1e300, 1), INT32_MIN);
}

// The second argument of SetHPos and SetVPos decides whether the position may pass the margin: 0
// stops it there, 1 lets it through. The margins start at zero here, so the first limit is the
// page edge itself.
TEST(PrinterCanvas, PositionsStopAtTheMarginUnlessAllowedPast) {
    PrinterCanvas canvas(MakePrinter(200, 1600, 2200), nullptr);
    // The return value is the position reached, not the one asked for: 1600 units at 200 dpi are 8
    // inches, or 203.2 mm.
    EXPECT_DOUBLE_EQ(canvas.SetHPos(500.0, 0), 203.2);
    EXPECT_EQ(canvas.X(), 1600);
    // Here -1 is not a coordinate. It leaves the position alone and returns it, so X stays at 1600
    // instead of going to 0.
    EXPECT_DOUBLE_EQ(canvas.SetHPos(-1.0, 0), 203.2);
    EXPECT_EQ(canvas.X(), 1600);
    canvas.SetHPos(500.0, 1);
    EXPECT_EQ(canvas.X(), 3937);
    // Even with the limit lifted, a position too large for 32 bits saturates instead of wrapping
    // round to a negative one.
    canvas.SetVPos(1e12, 1);
    EXPECT_EQ(canvas.Y(), INT32_MAX);
    // The order is top, bottom, left, right. 10 mm gives 79 units and 5 mm gives 39 (39.37
    // rounded). Setting margins also moves the current position to the top left corner of the new
    // margin area, so the overflowing Y from above is gone.
    canvas.SetMargins(10.0, 10.0, 5.0, 5.0);
    EXPECT_EQ(canvas.GetTopMargin(), 79);
    EXPECT_EQ(canvas.GetBottomMargin(), 79);
    EXPECT_EQ(canvas.GetLeftMargin(), 39);
    EXPECT_EQ(canvas.GetRightMargin(), 39);
    EXPECT_EQ(canvas.X(), 39);
    EXPECT_EQ(canvas.Y(), 79);
    EXPECT_EQ(canvas.GetMarginAreaWidthDevice(), 1600 - 78);
    EXPECT_EQ(canvas.GetMarginAreaHeightDevice(), 2200 - 158);
    // X counts from the edge of the printable area, while GetHPosDevice counts from the left
    // margin: 39 - 39 = 0.
    EXPECT_EQ(canvas.GetHPosDevice(), 0);
    // With margins set, the limit is the margin and no longer the page edge: 2200 - 79 = 2121.
    canvas.SetVPos(3000.0, 0);
    EXPECT_EQ(canvas.Y(), 2200 - 79);
    // -1 keeps a margin.
    canvas.SetMargins(-1.0, 0.0, -1.0, -1.0);
    EXPECT_EQ(canvas.GetTopMargin(), 79);
    EXPECT_EQ(canvas.GetBottomMargin(), 0);
    // Kept in millimetres, so a device of another resolution recomputes them.
    canvas.ResetLayout();
    // ResetLayout sets the margins back to zero, including the top one that was still 79 just
    // before.
    EXPECT_EQ(canvas.GetTopMargin(), 0);
    EXPECT_EQ(canvas.GetLeftMargin(), 0);
}

// A point is 1/72 inch, so 10 points at 300 dpi are 41.67, rounded to 42. A Didot point is about
// 1.066 times larger, which makes the same size 44.4, rounded to 44. At 96 dpi the two sizes are
// 13.33 and 14.2, giving 13 and 14.
TEST(PrinterCanvas, PointSizesFollowTheResolutionAndTheDidotFlag) {
    struct Case {
        int dpi;
        int didot;
        int32_t points;
        int32_t device;
    };
    const Case cases[] = {{96, 0, 10, 13}, {96, 1, 10, 14}, {300, 1, 10, 44}, {300, 0, 10, 42},
                          {300, 0, 0, 0},  {300, 0, 1638, 6825}};
    for (const Case& c : cases) {
        PrinterCanvas canvas(MakePrinter(c.dpi, 100, 100), nullptr);
        canvas.SetDidot(c.didot);
        EXPECT_EQ(canvas.SizeToDevice(c.points), c.device) << c.dpi << " " << c.didot;
        EXPECT_EQ(canvas.PointsToDevice(c.points), c.device);
    }
}

// RestorePosition consumes what SavePosition stored. The first call brings back 10 mm and 20 mm as
// 79 and 157. The second finds nothing saved and sets both coordinates to -1, so each restore
// needs its own save.
TEST(PrinterCanvas, SavedPositionIsUsedOnce) {
    PrinterCanvas canvas(MakePrinter(200, 1600, 2200), nullptr);
    canvas.SetHPos(10.0, 0);
    canvas.SetVPos(20.0, 0);
    canvas.SavePosition();
    canvas.HomePosition();
    canvas.RestorePosition();
    EXPECT_EQ(canvas.X(), 79);
    EXPECT_EQ(canvas.Y(), 157);
    canvas.RestorePosition();
    EXPECT_EQ(canvas.X(), -1);
    EXPECT_EQ(canvas.Y(), -1);
    EXPECT_EQ(canvas.SaveState(), 0);
}

TEST(PrinterCanvas, MeasuringContextAndObjectSelection) {
    // Two different contexts make it visible which one a call works on: a font selected for
    // measuring must show up in the second and leave the first alone.
    HDC drawing = MakePrinter(200, 100, 100), measuring = CreateCompatibleDC(nullptr);
    PrinterCanvas canvas(drawing, measuring);
    EXPECT_EQ(canvas.GetMeasuringDC(0), measuring);
    EXPECT_EQ(canvas.GetDrawingDCHandle(), drawing);
    EXPECT_EQ(canvas.GetReferenceCanvas(), &canvas);
    HFONT font = CreateFontW(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
    HGDIOBJ previous = print::SelectForMeasure(&canvas, font);
    EXPECT_EQ(GetCurrentObject(measuring, OBJ_FONT), font);
    EXPECT_NE(GetCurrentObject(drawing, OBJ_FONT), font);
    TEXTMETRICW metrics;
    print::GetMeasureTextMetrics(&canvas, &metrics);
    EXPECT_GT(metrics.tmHeight, 18);
    // The object returned by SelectForMeasure has to be handed back here, or the measuring context
    // would keep the test's font selected.
    print::RestoreAfterMeasure(&canvas, previous);
    EXPECT_EQ(GetCurrentObject(measuring, OBJ_FONT), previous);
    canvas.SetMeasuringDC(nullptr);
    // Without a measuring context, argument 0 falls back to the drawing context, while argument 1
    // reports the missing one as null. SelectForMeasure then follows the fallback, so the font
    // goes into the drawing context.
    EXPECT_EQ(canvas.GetMeasuringDC(0), drawing);
    EXPECT_EQ(canvas.GetMeasuringDC(1), nullptr);
    previous = print::SelectForMeasure(&canvas, font);
    EXPECT_EQ(GetCurrentObject(drawing, OBJ_FONT), font);
    print::RestoreAfterMeasure(&canvas, previous);
    canvas.SetDCs(drawing, measuring);
    // The font is selected in neither context by now. GDI objects must not be deleted while a
    // context still has them selected.
    DeleteObject(font);
}

// The second argument of StartDoc chooses how pages are grouped: 0 prints one document for the
// whole run, 1 prints a separate document for each page and adds the page number to its name. An
// empty or null name becomes "Document".
TEST(PrinterCanvas, DocumentsAndPagesReachTheDevice) {
    gdi::ClearJournal();
    PrinterCanvas canvas(MakePrinter(200, 400, 300), nullptr);
    EXPECT_EQ(canvas.StartDoc(u"", 0), 1);
    EXPECT_EQ(canvas.StartPage(), 1);
    EXPECT_EQ(canvas.EndPage(), 1);
    EXPECT_EQ(canvas.EndDoc(), 1);
    EXPECT_EQ(canvas.StartDoc(u"Etat", 1), 1);
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(canvas.StartPage(), 1);
        EXPECT_EQ(canvas.EndPage(), 1);
    }
    EXPECT_EQ(canvas.EndDoc(), 1);
    canvas.StartDocAndPage(nullptr);
    canvas.EndPageAndDoc();
    std::vector<std::u16string> names;
    for (const gdi::GdiCall& call : CallsNamed("StartDocW")) names.push_back(call.text);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Document", u"Etat (page 1)", u"Etat (page 2)", u"Document"}));
    // One document for the first run, two for the two pages of "Etat" and one for the last run
    // make four, and each one started is also ended.
    EXPECT_EQ(CallsNamed("EndDoc").size(), 4u);
    EXPECT_EQ(canvas.PageNumber(), 2);
}

TEST(PrinterCanvas, DeviceFailuresRaisePrintExceptions) {
    struct Case {
        gdi::PrinterCall call;
        // Used only to label a failed check. The exception's own code is expected to be 1 in all
        // four cases.
        uint32_t message;
        const char16_t* text;
    };
    const Case cases[] = {
        {gdi::PrinterCall::StartDoc, 323, u"Impossible de commencer le document sur l'imprimante."},
        {gdi::PrinterCall::StartPage, 324, u"Impossible de commencer une nouvelle page sur l'imprimante."},
        {gdi::PrinterCall::EndPage, 326, u"Impossible de terminer la page sur l'imprimante."},
        {gdi::PrinterCall::EndDoc, 325, u"Impossible de terminer le document sur l'imprimante."},
    };
    for (const Case& c : cases) {
        PrinterCanvas canvas(MakePrinter(200, 400, 300), nullptr);
        // Makes one printer call fail. The body below goes through the complete sequence, so
        // whichever call was chosen is reached, and the exception skips the calls after it.
        gdi::FailPrinterCall(c.call, true);
        std::u16string message;
        int32_t code = 0;
        print::TryCatchPrint(
            [&] {
                canvas.StartDoc(u"Etat", 0);
                canvas.StartPage();
                canvas.EndPage();
                canvas.EndDoc();
            },
            [&](print::PrintException& exception) {
                message = exception.Message().GetText();
                code = exception.Code();
            });
        // Lifted before the checks, so the forced failure cannot carry over into the next case.
        gdi::ClearPrinterFailures();
        EXPECT_EQ(code, 1) << c.message;
        // A result of 0 from rfind with start 0 means that the message begins with the text.
        EXPECT_EQ(message.rfind(c.text, 0), 0u) << c.message;
        // The system's text follows on its own line.
        EXPECT_NE(message.find(u"\r\n"), std::u16string::npos) << c.message;
        // The 2 stands for the line break, so something must follow it.
        EXPECT_GT(message.size(), std::u16string(c.text).size() + 2) << c.message;
    }
}

// MeasureText works on its own copy of the rectangle, so the caller's stays as it was, unlike in
// FillRect. When a count is asked for, the text is limited to the rectangle and the count tells
// how many characters fitted. Without one, the height covers the whole text, even past the
// rectangle's bottom.
TEST(PrinterCanvas, MeasuresTextInARectangleOnACopy) {
    PrinterCanvas canvas(MakePrinter(96, 800, 600), nullptr);
    HFONT font = CreateFontW(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
    canvas.SelectFontObject(font);
    const char16_t* text = u"un deux trois quatre cinq six sept huit neuf dix onze douze treize";
    RECT rect{0, 0, 150, 50};
    gdi::ClearJournal();
    // Neither a possible result nor zero, so the check on the count fails if MeasureText does not
    // write it.
    int32_t count = -5;
    int32_t height = canvas.MeasureText(text, 1, &rect, 0, &count);
    EXPECT_EQ(rect.right, 150);
    EXPECT_EQ(rect.bottom, 50);
    EXPECT_GT(height, 0);
    EXPECT_GT(count, 0);
    EXPECT_LT(count, int32_t(std::char_traits<char16_t>::length(text)));
    // Drawn off the page: nothing shows.
    for (const gdi::GdiCall& call : CallsNamed("ExtTextOutW")) EXPECT_LT(call.args[0], 0);
    // Without a count: the block's own height, nothing drawn.
    gdi::ClearJournal();
    int32_t all = canvas.MeasureText(text, 1, &rect, 0, nullptr);
    EXPECT_GT(all, height);
    EXPECT_TRUE(CallsNamed("ExtTextOutW").empty());
    // One line without wrap; from a start index.
    TEXTMETRICW metrics;
    canvas.GetTextMetrics(&metrics);
    EXPECT_EQ(canvas.MeasureText(text, 0, &rect, 3, nullptr), metrics.tmHeight);
    // A start index past the end of the text (66 characters) measures as empty: height 0, and the
    // count is written as 0 rather than left alone. Empty and null text are handled the same way.
    EXPECT_EQ(canvas.MeasureText(text, 0, &rect, 1000, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(canvas.MeasureText(u"", 1, &rect, 0, &count), 0);
    EXPECT_EQ(canvas.MeasureText(nullptr, 1, &rect, 0, &count), 0);
    // Takes the test's font out of the context so that it can be deleted.
    canvas.SelectFontObject(GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(PrinterCanvas, DrawsOnThePageMovedByTheMargins) {
    std::string folder = testing::TempDir() + "printer_canvas_pages";
    // An ASSERT that fails returns before the cleanup at the end, so pages left by an earlier run
    // are cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    HDC dc = MakePrinter(254, 400, 300, folder);  // 10 px per mm
    std::vector<std::string> files;
    {
        PrinterCanvas canvas(dc, nullptr);
        canvas.SetMargins(2.0, 0.0, 3.0, 0.0);  // top 20, left 30
        canvas.StartDoc(u"Formes", 0);
        canvas.StartPage();
        HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
        RECT box{0, 0, 10, 10};
        canvas.FillRect(&box, black, 0);
        EXPECT_EQ(box.left, 30);  // the caller's rectangle moves with it
        // Takes millimetres where FillRect takes device units: 10 to 11 mm is 100 to 110, and the
        // left margin moves it to 130 to 140. The pixel at x 135 lies in the middle of that.
        canvas.FillBackground(10.0, 0.0, 11.0, 1.0, RGB(255, 0, 0));
        HPEN blue = CreatePen(0, 1, RGB(0, 0, 255));
        HGDIOBJ previous = canvas.SelectPen(blue);
        canvas.DrawLine(0, 50, 100, 50);
        canvas.RestoreObject(previous);
        // Ellipse, RoundRect and Polygon fill with the brush selected in the context, not with one
        // passed as an argument.
        SelectObject(dc, black);
        canvas.Ellipse(200, 0, 240, 40);
        canvas.RoundRect(250, 0, 290, 40, 10, 10);
        // Polygon does not add the margins, unlike the shapes above. The lowest point stays at y
        // 240, so 230 is inside and 250 is outside.
        const POINT triangle[] = {{300, 200}, {340, 200}, {320, 240}};
        canvas.Polygon(triangle, 3, 1);
        canvas.EndPage();
        canvas.EndDoc();
        files = gdi::PrinterPagesWritten(dc);
        DeleteObject(blue);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(black);
    }
    ASSERT_EQ(files.size(), 1u);
    std::string out = RunPythonJudge(
        "from PIL import Image\n"
        "im = Image.open('" + files[0] + "').convert('RGB')\n"
        "for p in [(35, 25), (25, 25), (135, 25), (80, 70), (250, 40), (231, 21), (300, 40), (320, 230), (320, 250)]:\n"
        "    print(p, im.getpixel(p))\n");
    EXPECT_EQ(out,
              "(35, 25) (0, 0, 0)\n"          // the filled box, moved by (30, 20)
              "(25, 25) (255, 255, 255)\n"    // left of it
              "(135, 25) (255, 0, 0)\n"       // the background fill in millimetres
              "(80, 70) (0, 0, 255)\n"        // the line, moved
              "(250, 40) (0, 0, 0)\n"         // the ellipse's centre
              "(231, 21) (255, 255, 255)\n"   // its bounding corner stays blank
              "(300, 40) (0, 0, 0)\n"         // the rounded box
              "(320, 230) (0, 0, 0)\n"        // the polygon, points as given
              "(320, 250) (255, 255, 255)\n");
    std::filesystem::remove_all(folder);
}

// The font's own angle is in tenths of a degree (900), while DrawRotatedText takes whole degrees
// (90).
TEST(PrinterCanvas, RotatedTextTakesDegrees) {
    PrinterCanvas canvas(MakePrinter(96, 400, 400), nullptr);
    HFONT font = CreateFontW(-20, 0, 900, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
    HGDIOBJ previous = canvas.SelectFontObject(font);
    SIZE l{};
    GetTextExtentPoint32W(canvas.GetDrawingDC(), u"L", 1, &l);
    const RECT rect{100, 100, 300, 300};
    gdi::ClearJournal();
    canvas.DrawRotatedText(0, 2, 8, u"un\r\ndeux", &rect, 90, 0);
    std::vector<gdi::GdiCall> calls = CallsNamed("ExtTextOutW");
    ASSERT_EQ(calls.size(), 2u);
    // Turned by 90 degrees, the text runs upwards from the bottom edge at 300 and its lines follow
    // each other from left to right. Two lines of height cy end at the right edge, so the first
    // starts at 300 - 2 * cy and the second at 300 - cy.
    EXPECT_EQ(calls[0].args[0], 300 - 2 * l.cy);
    EXPECT_EQ(calls[0].args[1], 300);
    EXPECT_EQ(calls[1].args[0], 300 - l.cy);
    EXPECT_EQ(calls[1].text, u"deux");
    // Null text has no result to compare; the call just has to return.
    canvas.DrawRotatedText(0, 0, 0, nullptr, &rect, 0, 0);
    canvas.SelectFontObject(previous);
    DeleteObject(font);
}

// With no context the resolution is 0. Conversions in both directions answer 0 then, including
// DeviceToMm, where a division by the resolution would have no finite result.
TEST(PrinterCanvas, ADeviceWithoutMetricsAnswersZero) {
    PrinterCanvas canvas(nullptr, nullptr);
    EXPECT_EQ(canvas.GetDpiX(), 0u);
    EXPECT_EQ(canvas.MmToDevice(10.0, 1), 0);
    EXPECT_EQ(canvas.SizeToDevice(10), 0);
    EXPECT_DOUBLE_EQ(canvas.DeviceToMm(10, 1), 0.0);
    EXPECT_EQ(canvas.TwipsToDevice(1440, 1), 0);
    RECT rect{0, 0, 100, 100};
    int32_t count = 7;
    EXPECT_EQ(canvas.MeasureText(u"texte", 1, &rect, 0, &count), 0);
    EXPECT_EQ(count, 0);
    TEXTMETRICW metrics;
    canvas.GetTextMetrics(&metrics);
    // The structure was not initialised above, so a zero here shows that GetTextMetrics fills it
    // even without a device.
    EXPECT_EQ(metrics.tmHeight, 0);
}

}  // namespace
