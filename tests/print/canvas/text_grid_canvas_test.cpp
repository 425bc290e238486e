/*
 * Checks a canvas that writes text as characters into a grid of cells instead of drawing it.
 * TextOut turns a device position into a row and column and stores the characters there, while the
 * other drawing calls tried here leave the cells unchanged. Resolution, fonts, text metrics and
 * layout are passed on to a reference canvas, which is created before the grid canvas and outlives
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/stock_objects.h"
#include "print/engine/canvas/memory_bitmap_canvas.h"
#include "print/engine/canvas/text_grid_canvas.h"

namespace {

using print::TextGridCanvas;

// Owns the cells and the descriptor that points into them. Copying a Grid or resizing its cells
// would leave grid.chars pointing at the wrong buffer.
struct Grid {
    // Each row takes one cell more than its columns, for a closing NUL: 8 columns and 4 rows need
    // 9 * 4 = 36 cells, and row 2 starts at cell 18.
    Grid(int32_t columns, int32_t rows) : cells(size_t((columns + 1) * rows), u'\0') {
        grid.chars = cells.data();
        grid.columns = columns;
        grid.rows = rows;
        grid.cellWidth = 10;
        grid.cellHeight = 20;
    }
    std::u16string Row(int32_t row) const {
        return std::u16string(cells.data() + row * (grid.columns + 1), size_t(grid.columns + 1));
    }
    std::u16string cells;
    print::TextPageGrid grid;
};

// Pads with NUL to the full row length, so a comparison also covers the untouched cells and the
// closing one.
std::u16string Cells(const char16_t* text, int32_t total) {
    std::u16string row(text);
    row.resize(size_t(total), u'\0');
    return row;
}

TEST(TextGridCanvas, TextGoesIntoTheCellUnderThePosition) {
    print::MemoryBitmapCanvas reference;
    Grid page(8, 4);
    TextGridCanvas canvas(&reference, &page.grid);
    EXPECT_EQ(canvas.Kind(), print::kTextGridCanvas);
    // x 25 over a cell width of 10 is 2.5 and goes to column 3; y 41 over 20 goes to row 2. The
    // empty cells to the left become spaces, since a NUL there would end the row early.
    canvas.TextOut(25, 41, u"ab", 2);
    EXPECT_EQ(page.Row(2), Cells(u"   ab", 9));
    canvas.TextOut(25, 41, u"xy", 2);
    EXPECT_EQ(page.Row(2), Cells(u"   xy", 9));
    canvas.TextOut(0, 40, u"z", 1);
    EXPECT_EQ(page.Row(2), Cells(u"z  xy", 9));
    // Other drawing leaves the grid as it is.
    std::u16string before = page.cells;
    RECT rect{0, 0, 80, 80};
    canvas.Ellipse(0, 0, 50, 50);
    canvas.FillRect(&rect, nullptr, 0);
    canvas.DrawText(u"texte", 5, &rect, 0);
    canvas.DrawLine(0, 0, 80, 80);
    canvas.DrawRotatedText(0, 0, 0, u"texte", &rect, 90, 1);
    EXPECT_EQ(page.cells, before);
    EXPECT_EQ(canvas.DrawTextBlock(u"texte", -1, &rect, 0, nullptr), 0);
    int32_t count = 9;
    EXPECT_EQ(canvas.MeasureText(u"texte", 1, &rect, 0, &count), 0);
    EXPECT_EQ(count, 0);
}

TEST(TextGridCanvas, WritesNothingOutsideTheGrid) {
    print::MemoryBitmapCanvas reference;
    Grid page(8, 2);
    TextGridCanvas canvas(&reference, &page.grid);
    canvas.TextOut(60, 0, u"0123456789", 10);  // column 6: two fit
    EXPECT_EQ(page.Row(0), Cells(u"      01", 9));
    std::u16string before = page.cells;
    // x 80 is column 8, the cell kept for the closing NUL, and y 40 is row 2 of a grid whose last
    // row is 1. The extreme values check that the conversion to cells does not overflow into a
    // valid index.
    const POINT outside[] = {{-20, 0}, {0, -20}, {80, 0}, {0, 40}, {INT32_MAX, 0}, {0, INT32_MIN}};
    for (POINT p : outside) canvas.TextOut(p.x, p.y, u"abc", 3);
    canvas.TextOut(0, 20, nullptr, 3);
    EXPECT_EQ(page.cells, before);
    // A length of -1 takes the text up to its NUL.
    canvas.TextOut(0, 20, u"ab", -1);
    EXPECT_EQ(page.Row(1), Cells(u"ab", 9));
}

TEST(TextGridCanvas, MeasuresThroughTheReferenceCanvas) {
    print::MemoryBitmapCanvas reference;
    Grid page(8, 2);
    TextGridCanvas canvas(&reference, &page.grid);
    EXPECT_EQ(canvas.GetDpiX(), 96u);
    EXPECT_EQ(canvas.GetDrawingDC(), reference.GetDrawingDC());
    EXPECT_EQ(canvas.GetDrawingDCHandle(), reference.GetDrawingDC());
    EXPECT_EQ(canvas.GetReferenceCanvas(), &reference);
    EXPECT_EQ(canvas.TwipsToDevice(1440, print::kHorizontalAxis), 96);
    reference.SetReferenceValue(7);
    EXPECT_EQ(canvas.GetReferenceValue(), 7);
    HFONT font = CreateFontW(-16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
    HGDIOBJ previous = canvas.SelectFontObject(font);
    EXPECT_EQ(GetCurrentObject(reference.GetDrawingDC(), OBJ_FONT), font);
    TEXTMETRICW metrics;
    canvas.GetTextMetrics(&metrics);
    EXPECT_GT(metrics.tmHeight, 15);
    canvas.RestoreObject(previous);
    DeleteObject(font);
    reference.SetMargins(30.0, -1.0, -1.0, -1.0);
    canvas.ResetLayout();
    // The reset reaches the reference canvas: its top margin drops from 30 mm, about 113 units at
    // 96 dpi, to 10. It does not become 0 as on a printer canvas.
    EXPECT_EQ(reference.GetTopMargin(), 10);
}

}  // namespace
