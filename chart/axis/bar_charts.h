// Bars in category cells: columns (types 1 and 4), stacked columns (9)
// and min-max bars (8), all with the grid and ticks at the cell
// boundaries.
#pragma once
#include <string>

#include "chart/axis/axis_chart.h"

namespace chart {

class BarCellChart : public CategoryBarChart {
public:
    void DrawGridX() override { DrawCellBoundaryGridX(); }
    void DrawTicksX() override { DrawCellBoundaryTicksX(); }
    void ComputeBarGeometry() override { ComputeCellGeometry(); }

protected:
    using CategoryBarChart::CategoryBarChart;
    // A value label at the end of a bar: p along x, q the value's pixel.
    void BarEndLabel(const std::u16string& text, int32_t p, int32_t q);
    // The labels of a bar between two values, one at each end.
    void RangeLabels(const std::u16string& low, int32_t qLow, const std::u16string& high, int32_t qHigh, int32_t p);
};

class ColumnChart final : public BarCellChart {
public:
    ColumnChart() : BarCellChart(1) {}
    ChartClass Class() const override { return ChartClass::Column; }
    void DrawSeries() override;
    void DrawValueLabels() override;
    void LocatePoint(int32_t x, int32_t y) override;
    int32_t BarSlotsPerCategory() override { return OwnCount(); }
};

class StackedColumnChart final : public BarCellChart {
public:
    StackedColumnChart() : BarCellChart(1) {}
    ChartClass Class() const override { return ChartClass::StackedColumn; }
    void ComputeRangeY() override;
    void DrawSeries() override;
    void DrawValueLabels() override;
    void LocatePoint(int32_t x, int32_t y) override;
    int32_t BarSlotsPerCategory() override { return 1; }
};

// Items of four series: minimum, maximum, start and end.
class MinMaxChart final : public BarCellChart {
public:
    MinMaxChart() : BarCellChart(4) {}
    ChartClass Class() const override { return ChartClass::MinMax; }
    void ComputeRangeY() override { CollectionRangeY(false); }
    void ComputeOriginY() override { state_.yOrigin = state_.yMinimum; }
    void DrawSeries() override;
    void DrawValueLabels() override;
    void LocatePoint(int32_t x, int32_t y) override;
    int32_t BarSlotsPerCategory() override { return 1; }
};

}  // namespace chart
