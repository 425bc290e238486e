// The legend: its grid of rows and columns searched until it fits the plot
// rectangle, its strip cut from one side of the plot, and its items drawn
// symbol and text, those that do not fit left out.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/win_types.h"

namespace chart {

class ChartObject;

struct LegendLayout {
    RECT rectangle{};
    int32_t rows = 0;
    int32_t columns = 0;
    int32_t itemWidth = -1;  // -1: items keep their own widths
    int32_t itemHeight = -1;
    std::vector<SIZE> items;
};

// The legend's size for the available rectangle; fills the layout's items,
// rows, columns and item sizes.
SIZE LegendSize(ChartObject& chart, LegendLayout& layout, const RECT& available);
void PlaceLegend(ChartObject& chart, LegendLayout& layout, RECT& plot, bool inset);
void DrawLegend(ChartObject& chart, RECT& plot);

}  // namespace chart
