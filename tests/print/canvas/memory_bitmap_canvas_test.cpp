#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "print/engine/canvas/memory_bitmap_canvas.h"
#include "print/engine/canvas/paper_table.h"
#include "tests/support/python_judge.h"

namespace {

using print::MemoryBitmapCanvas;

// Every row of the paper table, sized by the canvas and by exact fractions.
TEST(MemoryBitmapCanvas, PaperRowsMatchExactArithmetic) {
    std::ostringstream rows, sizes;
    for (const print::PaperRow& paper : print::PaperTable()) {
        rows << paper.code << ' ' << paper.widthMicrometres << ' ' << paper.heightMicrometres << '\n';
        MemoryBitmapCanvas canvas;
        EXPECT_EQ(canvas.SetPaperCode(paper.code), paper.row);
        sizes << canvas.GetPaperWidthDevice() << ' ' << canvas.GetPaperHeightDevice() << '\n';
    }
    std::string expected = RunPythonJudge(
        "import sys, math\n"
        "from fractions import Fraction\n"
        "def px(um):\n"
        "    v = Fraction(96 * um, 25400)\n"
        "    f = math.floor(v)\n"
        "    return f + 1 if v - f > Fraction(1, 2) else f\n"
        "for line in sys.stdin:\n"
        "    code, w, h = map(int, line.split())\n"
        "    print(px(w), px(h))\n",
        rows.str());
    EXPECT_EQ(sizes.str(), expected);
    EXPECT_EQ(print::PaperTable().size(), 31u);
    EXPECT_EQ(print::FindPaper(13), 5);  // row 4 stands twice
    EXPECT_EQ(print::PaperTable()[5].row, 4);
}

TEST(MemoryBitmapCanvas, DefaultsToA4PortraitAt96Dpi) {
    MemoryBitmapCanvas canvas;
    EXPECT_EQ(canvas.Kind(), print::kMemoryBitmapCanvas);
    EXPECT_EQ(canvas.GetPaperWidthDevice(), 794);
    EXPECT_EQ(canvas.GetPaperHeightDevice(), 1123);
    EXPECT_EQ(canvas.GetMarginAreaWidthDevice(), 774);
    EXPECT_EQ(canvas.GetMarginAreaHeightDevice(), 1103);
    EXPECT_EQ(canvas.GetPrintableWidthDevice(), 784);
    EXPECT_EQ(canvas.GetPrintableHeightDevice(), 1113);
    EXPECT_EQ(canvas.GetDpiX(), 96u);
    EXPECT_EQ(canvas.GetDpiY(), 96u);
    EXPECT_EQ(canvas.GetHorizontalOffsetDevice(), 10);
    EXPECT_EQ(canvas.GetVerticalOffsetDevice(), 10);
    canvas.ClearOffsets();
    EXPECT_EQ(canvas.GetHorizontalOffsetDevice(), 10);
    EXPECT_EQ(canvas.TwipsToDevice(1440, print::kHorizontalAxis), 96);
    EXPECT_EQ(canvas.TwipsToDevice(1440, print::kVerticalAxis), 96);
    EXPECT_EQ(canvas.DeviceToTwips(96, print::kVerticalAxis), 1440);
    EXPECT_EQ(canvas.GetHPosDevice(), 0);
    EXPECT_EQ(canvas.X(), 10);
    EXPECT_EQ(canvas.Y(), 10);
    EXPECT_EQ(canvas.PaperRowNumber(), 1);
    EXPECT_NE(canvas.GetDrawingDC(), nullptr);
    EXPECT_DOUBLE_EQ(canvas.GetMarginAreaWidthMm(), 774 * 25400.0 / 96 * 0.001);
    EXPECT_DOUBLE_EQ(canvas.GetMarginAreaHeight(), canvas.GetMarginAreaHeightMm());
}

TEST(MemoryBitmapCanvas, PaperAndOrientation) {
    MemoryBitmapCanvas canvas;
    canvas.SetOrientation(2);
    EXPECT_EQ(canvas.GetPaperWidthDevice(), 1123);
    EXPECT_EQ(canvas.GetPaperHeightDevice(), 794);
    canvas.SetOrientation(1);
    EXPECT_EQ(canvas.SetPaperCode(5), 11);
    EXPECT_EQ(canvas.GetPaperWidthDevice(), 816);
    EXPECT_EQ(canvas.GetPaperHeightDevice(), 1344);
    // Letter has no row: the paper stays.
    EXPECT_EQ(canvas.SetPaperCode(1), -1);
    EXPECT_EQ(canvas.GetPaperWidthDevice(), 816);
    EXPECT_EQ(canvas.PaperRowNumber(), 11);
}

TEST(MemoryBitmapCanvas, MarginsAndPositions) {
    MemoryBitmapCanvas canvas;
    EXPECT_EQ(canvas.MmToDevice(10.0009, print::kHorizontalAxis), 38);
    EXPECT_EQ(canvas.MmToDevice(10.0009, print::kVerticalAxis), 38);
    EXPECT_DOUBLE_EQ(canvas.DeviceToMm(96, print::kHorizontalAxis), 25.4);
    EXPECT_EQ(canvas.MmToDevice(std::numeric_limits<double>::infinity(), 1), INT32_MAX);
    EXPECT_EQ(canvas.MmToDevice(std::numeric_limits<double>::quiet_NaN(), 1), 0);
    // Restoring before any save goes to the saved (0, 0).
    canvas.RestorePosition();
    EXPECT_EQ(canvas.X(), 0);
    EXPECT_EQ(canvas.Y(), 0);
    canvas.SetMargins(20.0, -1.0, -1.0, -1.0);
    EXPECT_EQ(canvas.GetTopMargin(), 76);
    EXPECT_EQ(canvas.GetBottomMargin(), 10);
    EXPECT_EQ(canvas.X(), 10);
    EXPECT_EQ(canvas.Y(), 76);
    canvas.SetHPos(1000.0, 0);
    EXPECT_EQ(canvas.X(), 784);
    canvas.SetHPos(1000.0, 1);
    EXPECT_EQ(canvas.X(), 10 + 3780);
    canvas.SetHPos(5.0, 0);
    canvas.SavePosition();
    canvas.HomePosition();
    canvas.RestorePosition();
    canvas.HomePosition();
    canvas.RestorePosition();  // the saved pair stays
    EXPECT_EQ(canvas.X(), 10 + 19);
    EXPECT_EQ(canvas.Y(), 76);
    canvas.SetDidot(1);
    EXPECT_EQ(canvas.PointsToDevice(10), 14);
    canvas.ResetLayout();
    EXPECT_EQ(canvas.Didot(), 0);
    EXPECT_EQ(canvas.PointsToDevice(10), 13);
    EXPECT_EQ(canvas.GetTopMargin(), 10);
    EXPECT_EQ(canvas.X(), 10);
    canvas.RestorePosition();
    EXPECT_EQ(canvas.X(), 0);
}

TEST(MemoryBitmapCanvas, MeasuresButNeverDraws) {
    MemoryBitmapCanvas canvas;
    EXPECT_EQ(canvas.StartDoc(u"x", 0), 1);
    EXPECT_EQ(canvas.StartPage(), 1);
    EXPECT_EQ(canvas.EndPage(), 1);
    EXPECT_EQ(canvas.EndDoc(), 1);
    EXPECT_EQ(canvas.AbortDoc(), 1);
    HFONT font = CreateFontW(-16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
    HGDIOBJ previous = canvas.SelectFontObject(font);
    TEXTMETRICW metrics;
    canvas.GetTextMetrics(&metrics);
    EXPECT_GT(metrics.tmHeight, 15);
    RECT rect{0, 0, 100, 100};
    EXPECT_EQ(canvas.DrawTextBlock(u"texte", -1, &rect, 0, nullptr), 0);
    int32_t count = 3;
    EXPECT_EQ(canvas.MeasureText(u"texte", 1, &rect, 0, &count), 0);
    EXPECT_EQ(canvas.DrawObject(nullptr), 0);
    canvas.RestoreObject(previous);
    DeleteObject(font);
}

}  // namespace
