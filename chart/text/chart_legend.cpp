#include "chart/text/chart_legend.h"

#include <algorithm>

#include "chart/object/chart_object.h"
#include "chart/text/chart_text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/stock_objects.h"

namespace chart {
namespace {

constexpr int32_t kItemGap = 12;
constexpr int32_t kRowGap = 4;
constexpr int32_t kMargin = 4;
constexpr uint32_t kNoBackground = uint32_t(-1);
// Legends past this many items are laid out as if they had no more.
constexpr size_t kMostItems = 65536;

struct Grid {
    int64_t width;
    int64_t height;
    int32_t itemWidth;
};

Grid GridSize(const LegendLayout& layout, int64_t width, int64_t height, int32_t widest, int32_t highest,
              int32_t rows, int32_t columns) {
    Grid grid{width, height, -1};
    if (rows != 1) {
        grid.width += int64_t(widest + kItemGap) * columns;
        grid.itemWidth = widest;
    } else {
        for (const SIZE& item : layout.items) grid.width += int64_t(item.cx) + kItemGap;
    }
    grid.height += int64_t(highest + kRowGap) * rows;
    return grid;
}

int32_t CeilDiv(int32_t a, int32_t b) { return (a + b - 1) / b; }

}  // namespace

SIZE LegendSize(ChartObject& chart, LegendLayout& layout, const RECT& available) {
    int64_t width = 4, height = 4;
    HDC screen = nullptr;
    if (!chart.DC()) {
        screen = GetDC(nullptr);
        chart.SetDC(screen);
    }
    int32_t widest = 0, highest = 4;
    {
        FontScope font(chart.DC(), chart, kLegendFont, false);
        layout.items.clear();
        for (int32_t item = chart.NextLegendItem(0); item != -1 && layout.items.size() < kMostItems;
             item = chart.NextLegendItem(item)) {
            const SIZE size = MeasureText(chart, chart.LegendItemText(item));
            layout.items.push_back(size);
            widest = std::max<int32_t>(widest, size.cx);
            highest = std::max<int32_t>(highest, size.cy);
        }
    }
    if (screen) {
        chart.SetDC(nullptr);
        ReleaseDC(nullptr, screen);
    }
    const int32_t count = int32_t(layout.items.size());
    const int64_t availableWidth = int64_t(available.right) - available.left;
    const int64_t availableHeight = int64_t(available.bottom) - available.top;
    const int32_t position = chart.Current().parameters.legendPosition;
    const bool side = position == 1 || position == 2;
    if (side) width += 8;
    else height += 8;
    auto fits = [&](int32_t rows, int32_t columns) {
        const Grid g = GridSize(layout, width, height, widest, highest, rows, columns);
        return g.width <= availableWidth && g.height <= availableHeight;
    };
    int32_t rows = side ? count : 1;
    int32_t columns = side ? 1 : count;
    while (count > 0 && !fits(rows, columns)) {
        if (side) {
            if (rows < 2) {
                rows = count;
                columns = 1;
                break;
            }
            ++columns;
            rows = CeilDiv(count, columns);
        } else {
            if (columns < 2) {
                rows = 1;
                columns = count;
                break;
            }
            ++rows;
            columns = CeilDiv(count, rows);
        }
    }
    const Grid g = GridSize(layout, width, height, widest, highest, rows, columns);
    layout.rows = rows;
    layout.columns = columns;
    layout.itemWidth = g.itemWidth;
    layout.itemHeight = highest;
    return {LONG(std::min<int64_t>(g.width, INT32_MAX)), LONG(std::min<int64_t>(g.height, INT32_MAX))};
}

void PlaceLegend(ChartObject& chart, LegendLayout& layout, RECT& plot, bool inset) {
    const int32_t position = chart.Current().parameters.legendPosition;
    if (position == 0) {
        SetRectEmpty(&layout.rectangle);
        return;
    }
    RECT& legend = layout.rectangle;
    legend = plot;
    const SIZE size = LegendSize(chart, layout, plot);
    const bool side = position == 1 || position == 2;
    if (side && legend.bottom - legend.top > size.cy) {
        legend.top = (legend.top - size.cy + legend.bottom) / 2;
        legend.bottom = legend.top + size.cy;
    }
    if (!side && legend.right - legend.left > size.cx) {
        legend.left = (legend.left - size.cx + legend.right) / 2;
        legend.right = legend.left + size.cx;
    }
    switch (position) {
        case 1: legend.left = plot.right = plot.right - size.cx; break;
        case 2: legend.right = plot.left = plot.left + size.cx; break;
        case 3: legend.bottom = plot.top = plot.top + size.cy; break;
        default: legend.top = plot.bottom = plot.bottom - size.cy; break;
    }
    if (!inset) return;
    if (side) InflateRect(&legend, -kMargin, 0);
    else InflateRect(&legend, 0, -kMargin);
}

void DrawLegend(ChartObject& chart, RECT& plot) {
    if (chart.Current().parameters.legendPosition == 0) return;
    LegendLayout layout;
    layout.items.reserve(size_t(std::max(0, std::min<int32_t>(chart.LegendItemCount(), int32_t(kMostItems)))));
    PlaceLegend(chart, layout, plot, true);
    HDC dc = chart.DC();
    const uint32_t* colours = chart.Current().parameters.colours;
    HPEN pen = CreatePen(PS_SOLID, 1, colours[kColourLegend]);
    HBRUSH brush = colours[kColourLegendBackground] == kNoBackground
                       ? static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH))
                       : CreateSolidBrush(colours[kColourLegendBackground]);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    FontScope font(dc, chart, kLegendFont, true);
    const RECT& legend = layout.rectangle;
    chart.FillRectangle(legend);
    const bool side = chart.Current().parameters.legendPosition <= 2;
    int32_t previousRight = legend.left;
    size_t i = 0;
    for (int32_t item = chart.NextLegendItem(0); item != -1 && i < layout.items.size();
         item = chart.NextLegendItem(item), ++i) {
        const int32_t row = int32_t(i) / layout.columns;
        const int32_t column = int32_t(i) % layout.columns;
        const int32_t x0 = layout.itemWidth == -1 ? (i == 0 ? legend.left : previousRight)
                                                   : legend.left + (layout.itemWidth + kItemGap) * column;
        const int32_t width = layout.itemWidth == -1 ? layout.items[i].cx : layout.itemWidth;
        const int32_t top = legend.top + (layout.itemHeight + kRowGap) * row + kRowGap;
        const RECT symbol{x0 + 4, top, x0 + 8, top + layout.itemHeight};
        const RECT text{x0 + kItemGap, top, x0 + kItemGap + width, top + layout.itemHeight};
        if (side ? text.bottom > legend.bottom : symbol.right > legend.right) break;
        chart.DrawLegendSymbol(item, symbol);
        SelectObject(dc, pen);
        SelectObject(dc, brush);
        DrawTextInRect(chart, chart.LegendItemText(item), text, false, kAlignLeft | kAlignMiddle, true, true);
        previousRight = text.right;
    }
    chart.Zone(kLegendZone) = legend;
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    if (colours[kColourLegendBackground] != kNoBackground) DeleteObject(brush);
}

}  // namespace chart
