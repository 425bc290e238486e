// SmoothingCurve: the natural cubic spline through a series' points over
// the point number, drawn as 20 straight pieces per segment.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/win_types.h"

namespace chart {

class SmoothingCurve {
public:
    explicit SmoothingCurve(int32_t capacity);

    // Points past the capacity are dropped.
    void AddPoint(int32_t x, int32_t y);
    void ComputeSecondDerivatives();
    // The point at t (0 <= t <= count - 1), each coordinate rounded to the
    // nearest integer.
    POINT EvaluateAt(double t) const;
    void DrawSmoothPolyline(HDC dc, bool smooth);
    // Back to no points, the capacity kept.
    void Clear();

    int32_t Count() const { return int32_t(x_.size()); }
    const std::vector<double>& SecondDerivativesX() const { return mx_; }
    const std::vector<double>& SecondDerivativesY() const { return my_; }

private:
    size_t capacity_;
    std::vector<int32_t> x_, y_;
    std::vector<double> mx_, my_;
};

}  // namespace chart
