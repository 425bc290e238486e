// Stock charts: one price item per category, drawn as a high-low line
// with open and close ticks (type 7) or as a candlestick (type 6).
#pragma once
#include "chart/axis/axis_chart.h"

namespace chart {

class BarStockChart : public CategoryBarChart {
public:
    BarStockChart() : CategoryBarChart(4) {}
    ChartClass Class() const override { return ChartClass::BarStock; }
    void ComputeRangeY() override { CollectionRangeY(false); }
    void ComputeOriginY() override { state_.yOrigin = state_.yMinimum; }
    void DrawSeries() override;
    void LocatePoint(int32_t x, int32_t y) override;
    virtual void DrawStockItem(int32_t category, uint32_t colour, uint32_t edge);
};

class CandlestickChart final : public BarStockChart {
public:
    ChartClass Class() const override { return ChartClass::Candlestick; }
    void DrawStockItem(int32_t category, uint32_t colour, uint32_t edge) override;
};

}  // namespace chart
