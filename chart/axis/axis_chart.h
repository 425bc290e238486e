// AxisChart: the charts drawn against an x axis (categories, or the first
// value of each scatter pair) and a y axis (values) inside a plot zone.
// Draw runs one pipeline for every family: the overlay chain, ranges,
// steps, gradations, origins, label sides, scales, the label fit on a
// memory DC, then titles, grid, axes, series and labels. The families
// override the virtual steps; the decorations and 3D primitives are in
// axis_decorations.cpp.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/object/chart_object.h"

class CXNumericMask;

namespace chart {

// What one drawing computed; read after it by the hit tests and the tests.
struct AxisState {
    double xMinimum = 0, xMaximum = 0, yMinimum = 0, yMaximum = 0;
    double xStep = 1, yStep = 1;
    int64_t xFirst = 0, xLast = 0, yFirst = 0, yLast = 0;
    double xOrigin = 0, yOrigin = 0;
    double xScale = 1, yScale = 1, xOffset = 0, yOffset = 0;
    int32_t verticalLine = 0, horizontalLine = 0;
    bool labelsAbove = false, labelsRight = false;
    bool xUpright = true, yUpright = true;
    bool categoryDirection = true, valueDirection = true;
    int32_t firstVisible = 0, lastVisible = -1;
    double barWidth = 0;
    int32_t halfGap = 0;
    int32_t slots = 0;       // bar slots of a cell, for the whole chain
    int32_t slotOffset = 0;  // the first of them that this chart's bars take
    SIZE xLabel{0, 0}, yLabel{0, 0};  // widest and highest label of each axis
    RECT outer{};
    bool recordingZones = false;
};

class AxisChart : public ChartObject {
public:
    uint32_t Draw() override;
    // The x value at a pixel along x, by the last drawing's mapping.
    double ValueAtPosition(int32_t pixel) override;
    ChartObject* OverlayChart() override { return overlay_; }
    void SetOverlayChart(ChartObject* chart) override { overlay_ = dynamic_cast<AxisChart*>(chart); }
    uint32_t ItemColor(int32_t index) override;
    int32_t LegendItemCount() override;
    int32_t GroupOffset(int32_t index) override;
    std::u16string LegendItemText(int32_t item) override;
    int32_t NextLegendItem(int32_t item) override;

    virtual double GradationValueX(int64_t index);
    virtual std::u16string GradationTextX(int64_t index, CXNumericMask* mask);
    virtual void ComputeRangeX() = 0;
    virtual void ComputeRangeY() = 0;
    virtual void ApplyFixedBounds();
    virtual void ComputeSteps();
    virtual void ComputeOriginX();
    virtual void ComputeOriginY();
    virtual void ComputeGradationsX();
    virtual void ComputeGradationsY();
    virtual void ComputeVisibleCategories();
    virtual void ComputeScale();
    virtual void DrawGridX();
    virtual void DrawGridY();
    virtual void DrawTicksX();
    virtual void DrawTicksY();
    virtual void ComputeBarGeometry() {}
    virtual void DrawSeries() = 0;
    virtual void DrawValueLabels() {}
    virtual int32_t BarSlotsPerCategory() { return 0; }
    virtual bool HasCategoryBars() { return false; }

    double GradationValueY(int64_t index) const;
    POINT ValueToPoint(double x, double y) const;
    // The value of a series at a category, as log10 |v| with the
    // logarithmic flag; false when absent or not finite.
    bool SeriesValue(int32_t series, int32_t category, double* value);
    const AxisState& State() const { return state_; }
    AxisState& State() { return state_; }
    // The next chart of the chain during a drawing, else null.
    AxisChart* Overlay() const { return overlay_; }
    // A pixel along x or y: floor(scale * v + offset + 0.5), saturated.
    int32_t XPixel(double value) const;
    int32_t YPixel(double value) const;

    // Decorations (axis_decorations.cpp).
    void ReserveAxisTitles();
    void DrawAxisTitles();
    void DrawXLabels();
    void DrawYLabels();
    void DrawFrame();
    void DrawAxes();
    void DrawGridLineX(int32_t pixel);
    void DrawGridLineY(int32_t pixel);
    void DrawTickX(int32_t pixel);
    void DrawTickY(int32_t pixel);
    void DrawCellBoundaryGridX();
    // A grid line at a pixel of the horizontal axis (up the back wall and
    // across the floor) or of the vertical one; a tick on either line.
    void GridLine(bool atHorizontalPixel, int32_t pixel);
    void Tick(bool onHorizontalLine, int32_t pixel);
    void DrawCellBoundaryTicksX();

    // 3D primitives: faces recede by the depth to the right and upwards.
    void HorizontalFace(int32_t x1, int32_t x2, int32_t y, uint32_t line, uint32_t fill, uint32_t edge);
    void VerticalFace(int32_t y1, int32_t y2, int32_t x, uint32_t line, uint32_t fill, uint32_t edge);
    void CategorySegment(int32_t a, int32_t b, int32_t at, uint32_t line, uint32_t fill, uint32_t edge);
    void ValueSegment(int32_t a, int32_t b, int32_t at, uint32_t line, uint32_t fill, uint32_t edge);
    void OrientedBar(int32_t xa, int32_t ya, int32_t xb, int32_t yb, uint32_t colour, uint32_t edge);
    void Box(RECT rectangle, uint32_t colour, uint32_t edge);

protected:
    using ChartObject::ChartObject;

    // Own series count, without the overlay's.
    int32_t OwnCount() { return series_.Count(); }
    // Minimum and maximum over the present values of the series whose
    // number is first, first + stride, ...; false when there is none.
    bool ValueRange(int32_t first, int32_t stride, double* minimum, double* maximum);
    // The collection's bounds as the y range, widened to 0 when asked.
    void CollectionRangeY(bool widen);
    // Where each axis starts on the screen and its signed length, from the
    // plot zone and the directions.
    struct Spans {
        double xStart, xSpan, yStart, ySpan;
    };
    Spans ScreenSpans() const;
    double AutomaticStep(double range, int32_t pixels, bool tenfold, CXNumericMask* mask) const;
    uint32_t Colour(uint32_t index) const { return current_.parameters.colours[index]; }
    int32_t Depth() const { return current_.parameters.depth; }
    bool XHorizontal() const { return current_.parameters.xAxisHorizontal != 0; }

    AxisState state_;

private:
    enum Merge { kMergeX, kMergeY, kMergeGradationsX, kMergeGradationsY, kMergeVisible };
    void ResolveChain();
    void ClearChain();
    void RunMerged(void (AxisChart::*operation)(), Merge what);
    void ScaleChain();
    void MeasureLabels();
    void EnlargeXStep();
    void FitLabels();
    void DrawLabelsOfChain();
    void SetAxisSides();
    AxisChart* GridChart();

    AxisChart* overlay_ = nullptr;
    std::vector<AxisChart*> chain_;
    std::vector<HDC> overlayDCs_;  // each overlay's own DC, given back after the drawing
};

// Axis charts whose x axis carries the category numbers as points.
class CategoryAxisChart : public AxisChart {
public:
    double GradationValueX(int64_t index) override;
    std::u16string GradationTextX(int64_t index, CXNumericMask* mask) override;
    void ComputeRangeX() override;
    void ComputeRangeY() override;
    void ComputeSteps() override;
    void ComputeGradationsX() override;
    void ComputeVisibleCategories() override;

protected:
    using AxisChart::AxisChart;
};

// Category charts whose categories are cells of equal width.
class CategoryBarChart : public CategoryAxisChart {
public:
    void ComputeGradationsX() override;
    void ComputeScale() override;
    bool HasCategoryBars() override { return true; }

    // Half gap and bar width for the slots of this chart and those after it.
    void ComputeCellGeometry();

protected:
    using CategoryAxisChart::CategoryAxisChart;
    // The bar slots of this chart and of the charts after it in the chain.
    int32_t SlotsFromHere();
    // Calls draw(category, own slot, x) for each bar of this chart, in
    // increasing screen order along x.
    template <typename Fn>
    void WalkBars(Fn draw);
    // Calls label(category, own slot, p) at the middle of each bar, from
    // the first to the last visible category.
    template <typename Fn>
    void WalkLabels(Fn label);
    // Half the y step, the margin of the hit tests.
    double HitMargin() const { return state_.yStep / 2 < 0 ? -state_.yStep / 2 : state_.yStep / 2; }
    // Category and cell fraction of an axis-order pixel pair; false outside
    // the collection's categories.
    bool CellAt(int32_t px, int32_t py, int32_t* category, double* fraction, double* yValue);
};

}  // namespace chart

namespace chart {

template <typename Fn>
void CategoryBarChart::WalkBars(Fn draw) {
    const AxisState& s = state_;
    const int32_t n = s.slots > 0 ? s.slots : 1, own = BarSlotsPerCategory();
    const double w = s.barWidth, gap = 2.0 * s.halfGap;
    if (s.categoryDirection) {
        double x = std::floor(s.xScale * (s.firstVisible - 0.5) + s.xOffset + 0.5) + s.halfGap;
        for (int64_t c = s.firstVisible; c <= s.lastVisible; ++c, x += gap)
            for (int32_t k = 0; k < n; ++k, x += w)
                if (k - s.slotOffset >= 0 && k - s.slotOffset < own) draw(int32_t(c), k - s.slotOffset, x);
        return;
    }
    double x = std::floor(s.xScale * (s.lastVisible + 0.5) + s.xOffset + 0.5) - s.halfGap - w;
    for (int64_t c = s.lastVisible; c >= s.firstVisible; --c, x -= gap)
        for (int32_t k = n - 1; k >= 0; --k, x -= w)
            if (k - s.slotOffset >= 0 && k - s.slotOffset < own) draw(int32_t(c), k - s.slotOffset, x);
}

// floor(v + 0.5) kept inside what GDI coordinates can carry (NaN too).
int32_t ToPixel(double value);

template <typename Fn>
void CategoryBarChart::WalkLabels(Fn label) {
    const AxisState& s = state_;
    const int32_t n = s.slots > 0 ? s.slots : 1, own = BarSlotsPerCategory();
    double x = std::floor(s.xScale * (s.firstVisible - 0.5) + s.xOffset + 0.5) + s.barWidth / 2 + s.halfGap;
    for (int64_t c = s.firstVisible; c <= s.lastVisible; ++c, x += 2.0 * s.halfGap)
        for (int32_t k = 0; k < n; ++k, x += s.barWidth)
            if (k - s.slotOffset >= 0 && k - s.slotOffset < own)
                label(int32_t(c), k - s.slotOffset, ToPixel(x));
}

}  // namespace chart
