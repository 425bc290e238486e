// The axis charts: their classes and values per point. Their drawing is
// pending (pending_operations.cpp): a drawing that reaches it draws
// nothing and fails with 60015.
#pragma once

#include "chart/object/chart_object.h"

namespace chart {

class AxisChart : public ChartObject {
public:
    uint32_t Draw() override;
    ChartObject* OverlayChart() override { return overlay_; }
    void SetOverlayChart(ChartObject* chart) override { overlay_ = chart; }

protected:
    using ChartObject::ChartObject;

private:
    ChartObject* overlay_ = nullptr;
};

template <ChartClass kClass, int32_t kValuesPerPoint>
class AxisChartOf final : public AxisChart {
public:
    AxisChartOf() : AxisChart(kValuesPerPoint) {}
    ChartClass Class() const override { return kClass; }
};

using ColumnChart = AxisChartOf<ChartClass::Column, 1>;
using CurveChart = AxisChartOf<ChartClass::Curve, 1>;
using ScatterChart = AxisChartOf<ChartClass::Scatter, 2>;
using CandlestickChart = AxisChartOf<ChartClass::Candlestick, 4>;
using BarStockChart = AxisChartOf<ChartClass::BarStock, 4>;
using MinMaxChart = AxisChartOf<ChartClass::MinMax, 4>;
using StackedColumnChart = AxisChartOf<ChartClass::StackedColumn, 1>;

}  // namespace chart
