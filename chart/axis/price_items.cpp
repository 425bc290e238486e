/*
 * Reads the four values of an item and records an item as the hit point, for the min-max and stock
 * charts alike.
 */
#include "chart/axis/price_items.h"

#include <algorithm>

#include "chart/axis/axis_chart.h"

namespace chart {

bool ReadPriceItem(AxisChart& chart, int32_t category, PriceItem* item) {
    // Stops at the first missing value, so after false the item may be partly filled.
    return chart.SeriesValue(1, category, &item->low) && chart.SeriesValue(2, category, &item->high) &&
           chart.SeriesValue(3, category, &item->open) && chart.SeriesValue(4, category, &item->close);
}

void LocatePriceItem(AxisChart& chart, int32_t category, const PriceItem& item, double y, double margin) {
    // Taking the smaller and larger value also covers items whose low exceeds their high.
    if (!(std::min(item.low, item.high) - margin <= y && y <= std::max(item.low, item.high) + margin)) return;
    ChartPointInfo& info = chart.PointInfo();
    info.series = 1;
    info.category = category;
    info.values[0] = item.low;
    info.values[1] = item.high;
    info.values[2] = item.open;
    info.values[3] = item.close;
}

}  // namespace chart
