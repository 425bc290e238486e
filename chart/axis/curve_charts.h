// Lines across the categories (type 2, smoothed with Lissage) and
// scatter pairs (type 5): series 1, 3, 5 ... give x, 2, 4, 6 ... give y.
#pragma once
#include "chart/axis/axis_chart.h"

namespace chart {

class SmoothingCurve;

class CurveChart final : public CategoryAxisChart {
public:
    CurveChart() : CategoryAxisChart(1) {}
    ChartClass Class() const override { return ChartClass::Curve; }
    void ComputeVisibleCategories() override;
    void DrawSeries() override;
    void LocatePoint(int32_t x, int32_t y) override;
};

class ScatterChart final : public AxisChart {
public:
    ScatterChart() : AxisChart(2) {}
    ChartClass Class() const override { return ChartClass::Scatter; }
    void ComputeRangeX() override;
    void ComputeRangeY() override;
    void DrawSeries() override;
    void LocatePoint(int32_t x, int32_t y) override;
};

}  // namespace chart
