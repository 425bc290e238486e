// Chart text and legend: measuring (DT_CALCRECT for several lines, the
// screen's context when the chart's cannot measure), placement of straight
// and turned texts for every alignment, the title strip, and the legend's
// grid search with its fallback and cut items.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "chart/pie/pie_chart.h"
#include "chart/text/chart_legend.h"
#include "chart/text/chart_text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/text_faults.h"
#include "tests/support/python_judge.h"

namespace {

// Gives each test a chart drawing into a memory context with a 639 by 479 bitmap, so nothing
// reaches the screen. The chart is a member and is destroyed only after TearDown has run, which is
// why TearDown must take the context back from it before deleting it.
class ChartText : public ::testing::Test {
protected:
    void SetUp() override {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        // Made compatible with the screen's context, not with dc: a new memory context holds a one
        // by one monochrome bitmap, and a bitmap made from it would be monochrome too.
        bitmap = CreateCompatibleBitmap(screen, 639, 479);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
        pie.SetDC(dc);
        pie.Current().TakeOver(pie.Pending());
    }
    void TearDown() override {
        // Clears the fault that the measuring test sets on dc, so that it is lifted even when that
        // test stops early.
        platform::gdi::FailTextExtentsOn(nullptr);
        pie.SetDC(nullptr);
        // GDI does not delete a bitmap that is still selected into a context, so the old one goes
        // back in before DeleteObject.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    chart::PieChart pie;
};

TEST_F(ChartText, MeasuringOneAndSeveralLines) {
    // The scope keeps the title font selected for the whole test; the three sizes are comparable
    // only because they share it.
    chart::FontScope font(dc, pie, chart::kTitleFont, false);
    const SIZE one = chart::MeasureText(pie, u"Ventes");
    EXPECT_GT(one.cx, 0);
    EXPECT_GT(one.cy, 0);
    // CR LF counts as a single break: two equal lines are as wide as one and exactly twice as
    // high, with no extra space between them.
    const SIZE two = chart::MeasureText(pie, u"Ventes\r\nVentes");
    EXPECT_EQ(two.cx, one.cx);
    EXPECT_EQ(two.cy, 2 * one.cy);
    platform::gdi::FailTextExtentsOn(dc);
    const SIZE fallback = chart::MeasureText(pie, u"Ventes");
    EXPECT_EQ(fallback.cx, one.cx) << "measured on the screen with the chart's font";
    EXPECT_EQ(fallback.cy, one.cy);
}

// The low alignment bits choose the place across (1 centre, 2 right), the next ones the place down
// (4 middle, 8 bottom), and 0 means left and top. 10 is therefore bottom right.
TEST_F(ChartText, StraightAndTurnedPlacementsByAlignment) {
    chart::FontScope font(dc, pie, chart::kLabelFont, false);
    const std::u16string text = u"Abc";
    const SIZE size = chart::MeasureText(pie, text);
    // A square of 200 with its middle at (200, 150). Left and top differ, so a swap of x and y
    // shows up in the expected points.
    const RECT r{100, 50, 300, 250};
    pie.Plot() = r;
    const int32_t cx = size.cx, cy = size.cy;
    // GDI has no vertical middle for straight text, so the middle row keeps TA_TOP and moves up by
    // half the height: 150 - cy / 2. Turned text runs along y, so the horizontal flags place it
    // vertically: at the top it ends at y 50 (TA_RIGHT), at the bottom it starts at y 250
    // (TA_LEFT). Its height then lies along x, hence 200 - cy / 2 for the centre.
    const struct {
        uint32_t alignment;
        bool horizontal;
        int32_t x, y;
        uint32_t textAlign;
    } cases[] = {
        {0, true, 100, 50, 0},                        // left, top: TA_LEFT | TA_TOP
        {1, true, 200, 50, 6},                        // centre: TA_CENTER
        {2, true, 300, 50, 2},                        // right: TA_RIGHT
        {4, true, 100, 150 - cy / 2, 0},              // middle
        {8, true, 100, 250, 8},                       // bottom: TA_BOTTOM
        {10, true, 300, 250, 10},
        {0, false, 100, 50, 2},                       // turned, top: TA_RIGHT
        {4, false, 100, 150, 6},                      // turned, middle: TA_CENTER
        {8, false, 100, 250, 0},
        {1, false, 200 - cy / 2, 50, 2},
        {2, false, 300, 50, 10},                      // TA_BOTTOM | TA_RIGHT
    };
    for (const auto& c : cases) {
        platform::gdi::ClearJournal();
        EXPECT_EQ(chart::DrawTextInRect(pie, text, r, false, c.alignment, c.horizontal, true), cy);
        bool drawn = false;
        for (const auto& call : platform::gdi::JournalEntries()) {
            // Alignment set after the text is out does not affect it, so only the calls before the
            // first ExtTextOutW are compared.
            if (call.call == "SetTextAlign" && call.args.size() == 1 && !drawn) {
                EXPECT_EQ(call.args[0], c.textAlign) << c.alignment << (c.horizontal ? " straight" : " turned");
            }
            if (call.call != "ExtTextOutW") continue;
            drawn = true;
            EXPECT_EQ(call.args[0], c.x) << c.alignment << (c.horizontal ? " straight" : " turned");
            EXPECT_EQ(call.args[1], c.y) << c.alignment << (c.horizontal ? " straight" : " turned");
            EXPECT_EQ(call.text, text);
        }
        // Without this check a row that draws nothing would pass, since the comparisons above run
        // only for calls found in the journal.
        EXPECT_TRUE(drawn) << c.alignment;
    }
    EXPECT_GE(pie.TextBounds().right - pie.TextBounds().left, cx);
}

// Position 3 cuts the title's strip from the top of the plot and position 4 from the bottom.
// DrawTitle changes the plot itself, so the plot is set again before the second title.
TEST_F(ChartText, TitleStripsTopAndBottom) {
    pie.Current().texts[chart::kTitleText] = u"Titre";
    pie.Plot() = RECT{0, 0, 639, 479};
    pie.Current().parameters.titlePosition = 3;
    chart::DrawTitle(pie);
    const RECT top = pie.Zone(chart::kTitleZone);
    EXPECT_EQ(top.top, 0);
    EXPECT_EQ(pie.Plot().top, top.bottom);
    EXPECT_GT(top.bottom, 4);
    pie.Current().parameters.titlePosition = 4;
    // Three lines need more than these 10 pixels, so a strip measured up from the bottom would
    // start above 0. It is held at the plot's top instead, and the plot left over is empty.
    pie.Plot() = RECT{0, 0, 639, 10};
    pie.Current().texts[chart::kTitleText] = u"Un\r\ntitre\r\nhaut";
    chart::DrawTitle(pie);
    EXPECT_EQ(pie.Zone(chart::kTitleZone).top, 0) << "a title higher than the plot takes it all";
    EXPECT_TRUE(IsRectEmpty(&pie.Plot()));
}

// Legends of ten items on the right or at the bottom of plot rectangles of
// several sizes; Python searches the grid from the measured item sizes.
TEST_F(ChartText, LegendGridSearch) {
    const char16_t* labels[] = {u"Nord", u"Sud", u"Est", u"Ouest", u"Centre", u"Nord-Est", u"Sud-Ouest",
                                u"Ile", u"Outre-mer", u"Autres"};
    for (int32_t c = 1; c <= 10; ++c) {
        pie.Series().SetValue(1, c, 1);
        pie.Series().Labels()->SetLabel(c, labels[c - 1]);
    }
    const struct {
        int32_t position;
        RECT plot;
    } cases[] = {{1, {0, 0, 639, 479}}, {1, {0, 0, 639, 110}}, {1, {0, 0, 120, 30}}, {2, {0, 0, 639, 60}},
                 {4, {0, 0, 639, 479}}, {4, {0, 0, 200, 479}}, {3, {0, 0, 20, 479}}, {4, {0, 0, 100, 40}}};
    std::ostringstream input;
    for (const auto& c : cases) {
        pie.Current().parameters.legendPosition = c.position;
        chart::LegendLayout layout;
        // PlaceLegend works on a copy; the judge needs the width and height from before the call,
        // which are right and bottom because each rectangle starts at 0, 0.
        RECT plot = c.plot;
        chart::PlaceLegend(pie, layout, plot, true);
        input << c.position << ' ' << c.plot.right << ' ' << c.plot.bottom << ' ' << layout.rows << ' '
              << layout.columns;
        for (const SIZE& item : layout.items) input << ' ' << item.cx << ' ' << item.cy;
        input << '\n';
    }
    // Beside the plot the search starts with one column and adds columns, with rows rounded up:
    // ten items give 10x1, 5x2, 4x3, 3x4, 2x5 and so on to 1x10. Below or above it starts with one
    // row and adds rows. If nothing fits, the starting shape comes back. With items 13 high, a
    // side legend of ten rows needs 4 + 10 * 17 = 174 and does not fit in 110, while five rows
    // need 89. A single row adds up the items' own widths; other shapes give each column the
    // widest.
    const char* program = R"(
import sys
def fits(items, side, rows, cols, aw, ah):
    w, h = (4 + 8, 4) if side else (4, 4 + 8)
    widest, highest = max([0] + [i[0] for i in items]), max([4] + [i[1] for i in items])
    w += (widest + 12) * cols if rows != 1 else sum(i[0] + 12 for i in items)
    h += (highest + 4) * rows
    return w <= aw and h <= ah
bad = []
for line in sys.stdin:
    v = list(map(int, line.split()))
    position, aw, ah, rows, cols = v[:5]
    items = list(zip(v[5::2], v[6::2]))
    n, side = len(items), position in (1, 2)
    r, c = (n, 1) if side else (1, n)
    while not fits(items, side, r, c, aw, ah):
        if side:
            if r < 2: r, c = n, 1; break
            c += 1; r = -(-n // c)
        else:
            if c < 2: r, c = 1, n; break
            r += 1; c = -(-n // r)
    if (r, c) != (rows, cols): bad.append('%s: %r, expected %r' % (v[:3], (rows, cols), (r, c)))
print('\n'.join(bad) or 'ok')
)";
    EXPECT_EQ(RunPythonJudge(program, input.str()), "ok\n");
    pie.Current().parameters.legendPosition = 1;
    RECT plot{0, 0, 639, 30};
    platform::gdi::ClearJournal();
    chart::DrawLegend(pie, plot);
    size_t texts = 0;
    for (const auto& call : platform::gdi::JournalEntries()) texts += call.call == "ExtTextOutW";
    EXPECT_GT(texts, 0u);
    // No grid fits in 60 by 30 by the judge's rules: four rows or more need at least 4 + 4 * 8 =
    // 36 in height, and three rows or fewer mean at least four columns, wider than 12 + 4 * 12 =
    // 60.
    pie.Current().parameters.legendPosition = 2;
    plot = RECT{0, 0, 60, 30};
    platform::gdi::ClearJournal();
    chart::DrawLegend(pie, plot);
    texts = 0;
    for (const auto& call : platform::gdi::JournalEntries()) texts += call.call == "ExtTextOutW";
    EXPECT_LT(texts, 10u) << "one column of ten rows: the items past the legend's bottom are cut";
}

TEST_F(ChartText, OneItemKeepsItsWidthAndTenThousandItemsEnd) {
    pie.Series().SetValue(1, 1, 1);
    pie.Series().Labels()->SetLabel(1, u"Seul");
    pie.Current().parameters.legendPosition = 1;
    chart::LegendLayout layout;
    RECT plot{0, 0, 639, 479};
    chart::PlaceLegend(pie, layout, plot, false);
    EXPECT_EQ(layout.rows, 1);
    // A single row has no common item width, and -1 records that.
    EXPECT_EQ(layout.itemWidth, -1);
    // Adds 9999 items without labels to a plot far too small for them. The search has to come to
    // an end, and the zone it leaves must not be inverted.
    for (int32_t c = 2; c <= 10000; ++c) pie.Series().SetValue(1, c, 1);
    RECT small{0, 0, 300, 200};
    chart::DrawLegend(pie, small);
    EXPECT_GE(pie.Zone(chart::kLegendZone).right, pie.Zone(chart::kLegendZone).left);
}

}  // namespace
