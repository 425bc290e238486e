// Hand-computed pixels for GDI's end-point and bounds rules.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/fill_modes.h"
#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/text_out_flags.h"
#include "platform/system/modules.h"
#include "tests/platform/gdi/gdi_fixture.h"

using gdi_test::DibCanvas;
using Pixels = std::vector<std::string>;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Differs from both the default black pen and white brush, so InkBounds on a gray ground sees
// outline and filling alike.
constexpr COLORREF kGray = RGB(128, 128, 128);

// No pen is selected, so the fresh context's default black one draws. A segment covers its start
// but not its end: from x = 1 to 5 it sets 1 to 4.
TEST(ShapeRules, LinesLeaveOutTheirLastPoint) {
    DibCanvas c(8, 8, 32);
    c.Clear(kWhite);
    MoveToEx(c.dc, 1, 1, nullptr);
    LineTo(c.dc, 5, 1);
    EXPECT_EQ(c.PixelsOf(kBlack), (Pixels{"1,1", "2,1", "3,1", "4,1"}));

    c.Clear(kWhite);
    // The corner (3,0) is left out by the first segment and drawn as the start of the second; just
    // the last point of the series, (3,3), stays blank.
    POINT corner[3] = {{0, 0}, {3, 0}, {3, 3}};
    Polyline(c.dc, corner, 3);
    EXPECT_EQ(c.PixelsOf(kBlack), (Pixels{"0,0", "1,0", "2,0", "3,0", "3,1", "3,2"}));

    // Stepping back one pixel draws both end pixels of a segment.
    c.Clear(kWhite);
    // The first segment sets 1 to 3. The second starts at 4 and stops before 3, so it adds the
    // missing end pixel.
    POINT both[3] = {{1, 5}, {4, 5}, {3, 5}};
    Polyline(c.dc, both, 3);
    EXPECT_EQ(c.PixelsOf(kBlack), (Pixels{"1,5", "2,5", "3,5", "4,5"}));

    // A one-point series drawn as a two-point polyline to x + 1 shows one pixel.
    c.Clear(kWhite);
    POINT dot[2] = {{6, 6}, {7, 6}};
    Polyline(c.dc, dot, 2);
    EXPECT_EQ(c.PixelsOf(kBlack), (Pixels{"6,6"}));

    // LineTo moves the current position; Polyline leaves it alone.
    POINT previous;
    // The position reported is still (5,1), where the LineTo at the top ended, although three
    // polylines were drawn since.
    MoveToEx(c.dc, 0, 0, &previous);
    EXPECT_EQ(previous.x, 5);
    EXPECT_EQ(previous.y, 1);
}

TEST(ShapeRules, RectangleExcludesRightAndBottom) {
    DibCanvas c(8, 8, 32);
    c.Clear(kGray);
    // The box covers columns 1 to 4 and rows 1 to 3, 12 pixels. The outline takes 10 and leaves 2
    // for the brush.
    Rectangle(c.dc, 1, 1, 5, 4);  // black pen, white brush
    EXPECT_EQ(c.PixelsOf(kWhite), (Pixels{"2,2", "3,2"}));
    EXPECT_EQ(c.PixelsOf(kBlack).size(), 10u);
    EXPECT_EQ(c.InkBounds(kGray).right, 5);
    EXPECT_EQ(c.InkBounds(kGray).bottom, 4);

    // Without a pen the filled area is one pixel smaller on those sides.
    c.Clear(kGray);
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    // The same call now fills columns 1 to 3 and rows 1 to 2, 6 pixels instead of 12.
    Rectangle(c.dc, 1, 1, 5, 4);
    EXPECT_EQ(c.PixelsOf(kBlack), (Pixels{"1,1", "2,1", "3,1", "1,2", "2,2", "3,2"}));

    // FillRect fills exactly left..right-1, top..bottom-1.
    c.Clear(kGray);
    RECT r{2, 3, 4, 5};
    FillRect(c.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.PixelsOf(kBlack), (Pixels{"2,3", "3,3", "2,4", "3,4"}));
}

TEST(ShapeRules, EllipseFitsItsBoxSymmetrically) {
    struct Case { int l, t, r, b; };
    // Odd and even sizes are mixed, down to a 2x2 box, because an even size has its centre between
    // two pixels.
    const Case cases[] = {{0, 0, 5, 5}, {2, 3, 12, 7}, {1, 1, 20, 30}, {4, 4, 6, 6}, {0, 0, 31, 17}};
    for (const Case& k : cases) {
        DibCanvas c(32, 32, 32);
        c.Clear(kGray);
        Ellipse(c.dc, k.l, k.t, k.r, k.b);
        RECT ink = c.InkBounds(kGray);
        EXPECT_EQ(ink.left, k.l);
        EXPECT_EQ(ink.top, k.t);
        EXPECT_EQ(ink.right, k.r);
        EXPECT_EQ(ink.bottom, k.b);
        for (int y = k.t; y < k.b; ++y)
            for (int x = k.l; x < k.r; ++x) {
                // The mirror of x in a box is l + r - 1 - x, as r is exclusive: for l = 2 and r =
                // 12, column 2 pairs with 11. Rows work the same way.
                COLORREF p = GetPixel(c.dc, x, y);
                ASSERT_EQ(p, GetPixel(c.dc, k.l + k.r - 1 - x, y)) << x << "," << y;
                ASSERT_EQ(p, GetPixel(c.dc, x, k.t + k.b - 1 - y)) << x << "," << y;
            }
    }
    // A marker drawn as Ellipse(x - r, y - r, x + r + 1, y + r + 1) is centred on its point.
    DibCanvas c(16, 16, 32);
    c.Clear(kGray);
    // The box is 5, 4, 12, 11. Its first and last columns, 5 and 11, add up to 16, twice the
    // centre 8; the + 1 makes up for the excluded edge.
    Ellipse(c.dc, 8 - 3, 7 - 3, 8 + 3 + 1, 7 + 3 + 1);
    RECT ink = c.InkBounds(kGray);
    EXPECT_EQ(ink.left + ink.right - 1, 2 * 8);
    EXPECT_EQ(ink.top + ink.bottom - 1, 2 * 7);
    EXPECT_EQ(GetPixel(c.dc, 8, 7), kWhite);
    EXPECT_EQ(GetPixel(c.dc, 8, 4), kBlack);
    EXPECT_EQ(GetPixel(c.dc, 5, 7), kBlack);
}

TEST(ShapeRules, RoundRectKeepsTheRectangleBoundsAndCutsCorners) {
    DibCanvas c(32, 32, 32);
    c.Clear(kGray);
    // The last two arguments are the full width and height of the corner ellipse, so the corners
    // have radii of 4 and 3.
    RoundRect(c.dc, 2, 2, 22, 14, 8, 6);
    RECT ink = c.InkBounds(kGray);
    EXPECT_EQ(ink.left, 2);
    EXPECT_EQ(ink.top, 2);
    EXPECT_EQ(ink.right, 22);
    EXPECT_EQ(ink.bottom, 14);
    // Opposite corner pixels keep the background, while the middles of the top and left edges
    // carry the pen and the centre the brush.
    EXPECT_EQ(GetPixel(c.dc, 2, 2), kGray);
    EXPECT_EQ(GetPixel(c.dc, 21, 13), kGray);
    EXPECT_EQ(GetPixel(c.dc, 12, 2), kBlack);
    EXPECT_EQ(GetPixel(c.dc, 2, 8), kBlack);
    EXPECT_EQ(GetPixel(c.dc, 12, 8), kWhite);
}

TEST(ShapeRules, PolygonFillModesAndEdges) {
    DibCanvas c(40, 40, 32);
    // Without a pen, the pixels counted below come from the filling alone.
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    // A five-pointed star in one stroke. Its outline goes round the centre twice, so ALTERNATE
    // leaves the middle open and WINDING fills it; the tip at (20,6) is enclosed once and filled
    // when ALTERNATE is set.
    POINT star[5] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    c.Clear(kWhite);
    // The call returns the previous mode, so this also checks that a new context starts with
    // ALTERNATE.
    EXPECT_EQ(SetPolyFillMode(c.dc, ALTERNATE), ALTERNATE);
    Polygon(c.dc, star, 5);
    EXPECT_EQ(GetPixel(c.dc, 20, 20), kWhite);
    EXPECT_EQ(GetPixel(c.dc, 20, 6), kBlack);
    c.Clear(kWhite);
    SetPolyFillMode(c.dc, WINDING);
    Polygon(c.dc, star, 5);
    EXPECT_EQ(GetPixel(c.dc, 20, 20), kBlack);

    // A four-point rectangle fills its inside without the right and bottom edge...
    c.Clear(kWhite);
    // Filled alone it covers columns 2 to 5 and rows 2 to 4, 4 * 3 = 12 pixels. The outline adds
    // column 6 and row 5, making 5 * 4 = 20.
    POINT box[4] = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};
    Polygon(c.dc, box, 4);
    EXPECT_EQ(c.PixelsOf(kBlack).size(), 12u);
    EXPECT_EQ(c.InkBounds(kWhite).right, 6);
    // ...and its outline, drawn closed, adds them.
    c.Clear(kWhite);
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    Polygon(c.dc, box, 4);
    EXPECT_EQ(c.PixelsOf(kBlack).size(), 20u);
    EXPECT_EQ(c.InkBounds(kWhite).right, 7);
    EXPECT_EQ(c.InkBounds(kWhite).bottom, 6);

    // A one-pixel band (left, y)-(right, y + 1) fills exactly one row.
    c.Clear(kWhite);
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    // Columns 3 to 8 of row 10 are set; row 11 and column 9 lie on the excluded edges.
    POINT band[4] = {{3, 10}, {9, 10}, {9, 11}, {3, 11}};
    Polygon(c.dc, band, 4);
    RECT ink = c.InkBounds(kWhite);
    EXPECT_EQ(ink.top, 10);
    EXPECT_EQ(ink.bottom, 11);
    EXPECT_EQ(ink.left, 3);
    EXPECT_EQ(ink.right, 9);
}

TEST(ShapeRules, PensByStyleAndWidth) {
    DibCanvas c(48, 8, 32);
    c.Clear(kWhite);
    // The pattern is 18 pixels on and 6 off: 0 to 17 are drawn, 18 to 23 are the gap, and 24
    // starts the next dash.
    HPEN dash = CreatePen(PS_DASH, 1, kBlack);
    HGDIOBJ old = SelectObject(c.dc, dash);
    SetBkMode(c.dc, TRANSPARENT);
    MoveToEx(c.dc, 0, 1, nullptr);
    LineTo(c.dc, 40, 1);
    EXPECT_EQ(GetPixel(c.dc, 17, 1), kBlack);
    EXPECT_EQ(GetPixel(c.dc, 18, 1), kWhite);
    EXPECT_EQ(GetPixel(c.dc, 23, 1), kWhite);
    EXPECT_EQ(GetPixel(c.dc, 24, 1), kBlack);
    // In OPAQUE mode the gaps take the background colour.
    SetBkMode(c.dc, OPAQUE);
    // Red, because gaps painted in white could not be told from the cleared surface. Column 20
    // lies in the first gap.
    SetBkColor(c.dc, RGB(255, 0, 0));
    MoveToEx(c.dc, 0, 3, nullptr);
    LineTo(c.dc, 40, 3);
    EXPECT_EQ(GetPixel(c.dc, 20, 3), RGB(255, 0, 0));

    // Width 0 draws one pixel; width 3 three rows.
    HPEN thin = CreatePen(PS_SOLID, 0, kBlack), wide = CreatePen(PS_SOLID, 3, kBlack);
    c.Clear(kWhite);
    SelectObject(c.dc, thin);
    MoveToEx(c.dc, 2, 2, nullptr);
    LineTo(c.dc, 30, 2);
    EXPECT_EQ(c.InkBounds(kWhite).bottom - c.InkBounds(kWhite).top, 1);
    c.Clear(kWhite);
    // The three rows are centred on the line: y = 4 covers rows 3 to 5, so the exclusive bottom is
    // 6.
    SelectObject(c.dc, wide);
    MoveToEx(c.dc, 2, 4, nullptr);
    LineTo(c.dc, 30, 4);
    EXPECT_EQ(c.InkBounds(kWhite).top, 3);
    EXPECT_EQ(c.InkBounds(kWhite).bottom, 6);

    // A null pen draws nothing.
    c.Clear(kWhite);
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    LineTo(c.dc, 0, 0);
    EXPECT_TRUE(c.PixelsOf(kBlack).empty());
    SelectObject(c.dc, old);
    // Deletion succeeds since another pen has replaced these three in the context; a pen still
    // selected would be refused.
    for (HPEN p : {dash, thin, wide}) EXPECT_TRUE(DeleteObject(p));
}

TEST(ShapeRules, PatBltOperations) {
    DibCanvas c(8, 8, 24);
    c.Clear(kWhite);
    EXPECT_TRUE(PatBlt(c.dc, 0, 0, 2, 2, BLACKNESS));
    // The surface is white here, so inverting it gives black, the same as the block beside it.
    EXPECT_TRUE(PatBlt(c.dc, 2, 0, 2, 2, DSTINVERT));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(c.dc, red);
    // PATCOPY paints with the selected brush. It covers columns 4 and 5, so column 6 must still be
    // white.
    EXPECT_TRUE(PatBlt(c.dc, 4, 0, 2, 2, PATCOPY));
    EXPECT_EQ(GetPixel(c.dc, 1, 1), kBlack);
    EXPECT_EQ(GetPixel(c.dc, 3, 1), kBlack);
    EXPECT_EQ(GetPixel(c.dc, 5, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(c.dc, 6, 1), kWhite);
    EXPECT_TRUE(PatBlt(c.dc, 0, 0, 8, 8, WHITENESS));
    EXPECT_EQ(c.PixelsOf(kWhite).size(), 64u);
    // DSTINVERT twice gives the picture back.
    PatBlt(c.dc, 0, 0, 8, 8, DSTINVERT);
    PatBlt(c.dc, 0, 0, 8, 8, DSTINVERT);
    EXPECT_EQ(c.PixelsOf(kWhite).size(), 64u);
    EXPECT_FALSE(PatBlt(c.dc, 0, 0, 8, 8, SRCCOPY));  // needs a source
    SelectObject(c.dc, old);
    DeleteObject(red);
}

TEST(ShapeRules, GradientsRunFromTheFirstColourToTheSecond) {
    DibCanvas c(4, 256, 32);
    // The two vertices are the top left and the exclusive bottom right corner; red rises while
    // blue falls.
    TRIVERTEX v[2] = {{0, 0, 0, 0, 0xFF00, 0}, {4, 256, 0xFF00, 0, 0, 0}};
    GRADIENT_RECT g{0, 1};
    ASSERT_TRUE(GradientFill(c.dc, v, 2, &g, 1, GRADIENT_FILL_RECT_V));
    // The end colour is not reached inside the rectangle: row 100 gives red 25500 / 256 = 99 and
    // blue 156, and the last row, 255, gives red 254 and blue 1.
    for (int y : {0, 1, 100, 254, 255}) EXPECT_EQ(GetPixel(c.dc, 2, y), RGB(y * 255 / 256, 0, 255 - y * 255 / 256)) << y;
    DibCanvas h(8, 2, 24);
    h.Clear(kWhite);
    // The same vertices on a wider, lower canvas: the gradient is cut off at 2 rows and ends
    // before column 4. Column 3 has red 3 * 255 / 4 = 191 and blue 64.
    ASSERT_TRUE(GradientFill(h.dc, v, 2, &g, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(GetPixel(h.dc, 0, 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(h.dc, 3, 1), RGB(191, 0, 64));  // 3 of 4 steps
    EXPECT_EQ(GetPixel(h.dc, 4, 1), RGB(255, 255, 255));
    // Charts look the call up by name in the system's library.
    HMODULE core = LoadLibraryW(u"CoreDll.dll");
    ASSERT_NE(core, nullptr);
    // Comparing addresses proves that the lookup by name and a direct call reach the same
    // function.
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(core, "GradientFill")), reinterpret_cast<void*>(&GradientFill));
    FreeLibrary(core);
    // Index 2 is past the two vertices passed, so the call must fail rather than read beyond the
    // array.
    GRADIENT_RECT bad{0, 2};
    EXPECT_FALSE(GradientFill(c.dc, v, 2, &bad, 1, GRADIENT_FILL_RECT_V));
    EXPECT_FALSE(GradientFill(c.dc, v, 2, &g, 1, 7));
}

TEST(ShapeRules, StretchBltPicksTheNearestSourcePixel) {
    DibCanvas source(2, 2, 32), out(4, 4, 32);
    SetPixel(source.dc, 0, 0, RGB(255, 0, 0));
    SetPixel(source.dc, 1, 0, RGB(0, 255, 0));
    SetPixel(source.dc, 0, 1, RGB(0, 0, 255));
    SetPixel(source.dc, 1, 1, RGB(255, 255, 255));
    // Each source pixel becomes a 2x2 block: destination columns 0 and 1 take source column 0,
    // columns 2 and 3 take column 1.
    ASSERT_TRUE(StretchBlt(out.dc, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(out.dc, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(out.dc, 2, 1), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(out.dc, 1, 2), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(out.dc, 3, 3), RGB(255, 255, 255));
    // A negative width mirrors.
    ASSERT_TRUE(StretchBlt(out.dc, 4, 0, -4, 4, source.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(out.dc, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(out.dc, 3, 0), RGB(255, 0, 0));
    // Raster operations combine source and destination.
    ASSERT_TRUE(BitBlt(out.dc, 0, 0, 2, 2, source.dc, 0, 0, SRCINVERT));
    EXPECT_EQ(GetPixel(out.dc, 0, 0), RGB(255, 255, 0));
    // A source without width has no pixel to pick, so the call is refused.
    EXPECT_FALSE(StretchBlt(out.dc, 0, 0, 4, 4, source.dc, 0, 0, 0, 2, SRCCOPY));
}

TEST(ShapeRules, FarCoordinatesAreClippedQuickly) {
    DibCanvas c(16, 16, 8);
    c.Clear(kWhite);
    // The ends are 2^32 - 1 apart, more than a signed 32-bit difference can hold. Walking that
    // distance pixel by pixel would stall the test.
    MoveToEx(c.dc, INT_MIN, 3, nullptr);
    LineTo(c.dc, INT_MAX, 3);
    for (int x = 0; x < 16; ++x) ASSERT_EQ(GetPixel(c.dc, x, 3), kBlack) << x;
    MoveToEx(c.dc, INT_MIN, INT_MIN, nullptr);
    LineTo(c.dc, INT_MAX, INT_MAX);
    // From here to the end of the pen loop no pixels are checked; the calls have to return
    // promptly with extreme positions, extents and corner sizes.
    Rectangle(c.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Ellipse(c.dc, -2000000000, -2000000000, 2000000000, 2000000000);
    RoundRect(c.dc, INT_MIN, 5, INT_MAX, 9, 1000000, 3);
    POINT far[3] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}};
    Polygon(c.dc, far, 3);
    PatBlt(c.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, DSTINVERT);
    Ellipse(c.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    RoundRect(c.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX);
    HPEN wide = CreatePen(PS_SOLID, 5, kBlack), dashed = CreatePen(PS_DASH, 1, kBlack);
    // The far line and polygon are repeated with a wide and a dashed pen, since the calls above
    // used the default pen.
    for (HPEN pen : {wide, dashed}) {
        HGDIOBJ old = SelectObject(c.dc, pen);
        MoveToEx(c.dc, INT_MIN, INT_MAX, nullptr);
        LineTo(c.dc, INT_MAX, INT_MIN);
        Polygon(c.dc, far, 3);
        SelectObject(c.dc, old);
        DeleteObject(pen);
    }
    // The surface has columns and rows 0 to 15, so 16 and -1 are the nearest positions outside it.
    EXPECT_EQ(SetPixel(c.dc, 16, 0, kBlack), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc, -1, 0, kBlack), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc, 0, 16), CLR_INVALID);
}

// Blits and gradients whose sizes span the whole coordinate range.
TEST(ShapeRules, FarBlitsAndGradientsStepExactly) {
    DibCanvas out(16, 16, 32), source(4, 4, 32), expected(16, 16, 32);
    source.Clear(kBlack);
    // Only the last column is white, which shows which source column a stretched pixel came from.
    for (int y = 0; y < 4; ++y) SetPixel(source.dc, 3, y, kWhite);
    // Mirrored once across the range, every pixel here is at its far end: the source's last column.
    out.Clear(kGray);
    // INT_MAX + INT_MIN is -1, so the span reaches back to the surface's left edge, and columns 0
    // to 15 sit at its very end.
    StretchBlt(out.dc, INT_MAX, 0, INT_MIN, 16, source.dc, 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(out.PixelsOf(kWhite).size(), 256u);
    // Mirrored twice, source and destination both from INT_MAX back by 2^31: one to one.
    out.Clear(kGray);
    // The two mirrorings cancel out. The source has just 4x4 pixels, so the rest of the surface
    // stays gray, as in the plain copy below.
    StretchBlt(out.dc, INT_MAX, INT_MAX, INT_MIN, INT_MIN, source.dc, INT_MAX, INT_MAX, INT_MIN, INT_MIN, SRCCOPY);
    expected.Clear(kGray);
    BitBlt(expected.dc, 0, 0, 4, 4, source.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(out.Checksum(), expected.Checksum());
    // Destinations off the surface, or sources off the bitmap, change nothing.
    out.Clear(kGray);
    expected.Clear(kGray);
    // INT_MIN + INT_MAX is -1, so this destination ends just before column 0 and row 0.
    StretchBlt(out.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, source.dc, 0, 0, 4, 4, SRCCOPY);
    StretchBlt(out.dc, 0, 0, 16, 16, source.dc, INT_MAX, INT_MIN, INT_MIN, INT_MAX, SRCCOPY);
    // The destination does cover the surface here, but the source runs backwards from 0 and so
    // misses the bitmap.
    StretchBlt(out.dc, 0, 0, INT_MAX, INT_MAX, source.dc, 0, 0, INT_MIN, INT_MIN, SRCCOPY);
    BitBlt(out.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, source.dc, INT_MAX, INT_MAX, SRCCOPY);
    BitBlt(out.dc, INT_MAX, INT_MAX, INT_MIN, INT_MIN, source.dc, INT_MIN, INT_MIN, SRCCOPY);
    EXPECT_EQ(out.Checksum(), expected.Checksum());
    // Black to white over 2^32 - 1 steps: the pixels here are steps 2^31 to 2^31 + 15, all 127.
    TRIVERTEX v[2] = {{INT_MIN, INT_MIN, 0, 0, 0, 0}, {INT_MAX, INT_MAX, 0xFF00, 0xFF00, 0xFF00, 0}};
    GRADIENT_RECT g{0, 1};
    for (ULONG mode : {GRADIENT_FILL_RECT_H, GRADIENT_FILL_RECT_V}) {
        out.Clear(kWhite);
        ASSERT_TRUE(GradientFill(out.dc, v, 2, &g, 1, mode));
        EXPECT_EQ(out.PixelsOf(RGB(127, 127, 127)).size(), 256u) << mode;
    }
}

// A pen far wider than the surface covers it without costing its width squared.
TEST(ShapeRules, HugePensCoverTheSurfaceQuickly) {
    DibCanvas c(64, 48, 32);
    // Half of this width reaches about 2^30 pixels to either side, so even a one-pixel line must
    // blacken the whole surface.
    HPEN huge = CreatePen(PS_SOLID, INT_MAX, kBlack);
    HGDIOBJ old = SelectObject(c.dc, huge);
    // Takes c by reference, so each call counts the pixels as they are then. The surface is
    // cleared before each shape; otherwise the black left by the last one would pass the check.
    auto covered = [&] { return c.PixelsOf(kBlack).size() == 64u * 48u; };
    c.Clear(kWhite);
    MoveToEx(c.dc, 10, 10, nullptr);
    LineTo(c.dc, 11, 10);
    EXPECT_TRUE(covered());
    c.Clear(kWhite);
    // The outline's inner edge must vanish too: no white filling may show inside the small shapes.
    Ellipse(c.dc, 20, 20, 30, 30);
    EXPECT_TRUE(covered());
    c.Clear(kWhite);
    RoundRect(c.dc, 10, 10, 50, 40, 8, 8);
    EXPECT_TRUE(covered());
    c.Clear(kWhite);
    Rectangle(c.dc, 5, 5, 9, 9);
    EXPECT_TRUE(covered());
    // The huge pen has to leave the context first, or the deletion checked next would fail.
    SelectObject(c.dc, old);
    EXPECT_TRUE(DeleteObject(huge));
}

}  // namespace
