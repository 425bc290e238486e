// PieChart: types 0, 3 (raised by its depth) and 10: the values of series
// 1 as slices clockwise from twelve o'clock, one per category that has a
// value, each pulled out by its category's pull-out; labels around it and
// one legend item per category.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chart/object/chart_object.h"

class CXNumericMask;

namespace chart {

class PieChart final : public ChartObject {
public:
    PieChart() : ChartObject(1) {}

    uint32_t Draw() override;
    void LocatePoint(int32_t x, int32_t y) override;
    int32_t LegendItemCount() override;
    std::u16string LegendItemText(int32_t item) override;
    ChartClass Class() const override { return ChartClass::Pie; }
    virtual void FillSlices();

    // A point of the circle at an angle, `extra` pixels past the radius.
    POINT PointOnCircle(double angle, int32_t extra) const;

    double Total() const { return total_; }
    int32_t CentreX() const { return centreX_; }
    int32_t CentreY() const { return centreY_; }
    int32_t Radius() const { return radius_; }

    struct Slice {
        int32_t category;
        double value;  // as read, with its sign
    };
    // The categories with a value, in order.
    std::vector<Slice> Slices();

private:
    struct LabelTexts {
        std::u16string label, value, percent;
    };
    LabelTexts TextsOf(const Slice& slice, CXNumericMask* valueMask, CXNumericMask* percentMask);
    SIZE MeasureLabel(const LabelTexts& texts);
    void FitRadius();
    void DrawLabels();

    double total_ = 0;
    int32_t centreX_ = 0, centreY_ = 0, radius_ = 0;
};

// The alignment of a label at a middle angle, by octant.
uint32_t LabelAlignment(double angle);

}  // namespace chart
