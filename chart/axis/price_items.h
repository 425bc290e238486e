// The four-series items of min-max and stock charts: series 1 to 4 at a
// category are the low (minimum), high (maximum), open (start) and close
// (end).
#pragma once
#include <cstdint>

namespace chart {

class AxisChart;

struct PriceItem {
    double low = 0, high = 0, open = 0, close = 0;
    // Low <= high and both open and close between them.
    bool Complete() const {
        return low <= high && low <= open && open <= high && low <= close && close <= high;
    }
};

// False unless all four values are present.
bool ReadPriceItem(AxisChart& chart, int32_t category, PriceItem* item);
// Records series 1, the category and the four values when y lies within
// the item's low-high span widened by the margin.
void LocatePriceItem(AxisChart& chart, int32_t category, const PriceItem& item, double y, double margin);

}  // namespace chart
