/*
 * Draws one stock item per category and finds the item under the pointer. DrawSeries walks the
 * visible categories and calls the virtual DrawStockItem, which is the part the candlestick
 * replaces; the range, the walk and the hit test are shared. The parts of an item are drawn in
 * axis direction, so that where they overlap the later part covers the earlier.
 */
#include "chart/axis/stock_charts.h"

#include <algorithm>

#include "chart/axis/price_items.h"
#include "chart/drawing/chart_colours.h"

namespace chart {
namespace {

// In categories, to each side of the centre, so an item takes up 0.6 of its cell.
constexpr double kHalfItem = 0.3;

}  // namespace

void BarStockChart::DrawSeries() {
    const uint32_t colour = ItemColor(1), edge = Colour(kColourBorder);
    const AxisState& s = state_;
    // Reversed on a reversed axis, so neighbouring items overlap in the same order on the screen.
    if (s.categoryDirection) {
        for (int64_t c = s.firstVisible; c <= s.lastVisible; ++c) DrawStockItem(int32_t(c), colour, edge);
        return;
    }
    for (int64_t c = s.lastVisible; c >= s.firstVisible; --c) DrawStockItem(int32_t(c), colour, edge);
}

void BarStockChart::DrawStockItem(int32_t k, uint32_t c, uint32_t e) {
    PriceItem item;
    if (!ReadPriceItem(*this, k, &item) || !item.Complete()) return;
    const int32_t xc = XPixel(k), xl = XPixel(k - kHalfItem), xr = XPixel(k + kHalfItem);
    auto openTick = [&] { CategorySegment(xl, xc, YPixel(item.open), c, LighterShade(c), e); };
    auto line = [&] { ValueSegment(YPixel(item.low), YPixel(item.high), xc, c, DarkerShade(c), e); };
    auto closeTick = [&] { CategorySegment(xc, xr, YPixel(item.close), c, LighterShade(c), e); };
    if (state_.categoryDirection) {
        openTick();
        line();
        closeTick();
        return;
    }
    closeTick();
    line();
    openTick();
}

void CandlestickChart::DrawStockItem(int32_t k, uint32_t c, uint32_t e) {
    PriceItem item;
    if (!ReadPriceItem(*this, k, &item) || !item.Complete()) return;
    // An item that closes at its opening price counts as bullish.
    const uint32_t fill = item.close < item.open ? c : Colour(kColourBullishCandle);
    const int32_t xc = XPixel(k), xl = XPixel(k - kHalfItem), xr = XPixel(k + kHalfItem);
    // b1 is the lower value's pixel and b2 the higher one's, so the wicks meet the body whichever
    // way the price moved.
    const int32_t b1 = YPixel(std::min(item.open, item.close)), b2 = YPixel(std::max(item.open, item.close));
    auto lower = [&] { ValueSegment(YPixel(item.low), b1, xc, e, DarkerShade(fill), e); };
    auto body = [&] { OrientedBar(xl, b1, xr, b2, fill, e); };
    auto upper = [&] { ValueSegment(b2, YPixel(item.high), xc, e, DarkerShade(fill), e); };
    if (state_.valueDirection) {
        lower();
        body();
        upper();
        return;
    }
    upper();
    body();
    lower();
}

void BarStockChart::LocatePoint(int32_t px, int32_t py) {
    int32_t k = 0;
    double f = 0, yv = 0;
    if (!CellAt(px, py, &k, &f, &yv)) return;
    PriceItem item;
    if (!ReadPriceItem(*this, k, &item)) return;
    LocatePriceItem(*this, k, item, yv, HitMargin());
}

}  // namespace chart
