/*
 * Collects points and draws them as a polyline, straight or smoothed. For smoothing, x and y are
 * each splined against the point number, so x need not increase. The second derivatives belong to
 * the points they were solved from: after AddPoint, ComputeSecondDerivatives must run before
 * EvaluateAt, as DrawSmoothPolyline does.
 */
#include "chart/drawing/smoothing_curve.h"

#include <cmath>

#include "platform/gdi/gdi.h"

namespace chart {
namespace {

// The step 0.05 in DrawSmoothPolyline is one twentieth and has to change with this.
constexpr int kPiecesPerSegment = 20;

// Second derivatives of the natural spline through p at unit spacing.
std::vector<double> Solve(const std::vector<int32_t>& p) {
    const size_t n = p.size();
    std::vector<double> m(n, 0.0);
    if (n < 3) return m;
    std::vector<double> d(n, 4.0), r(n, 0.0);
    // Each inner row reads m[i-1] + 4 m[i] + m[i+1] = r[i]; 64 bits keep the differences from
    // overflowing.
    for (size_t i = 1; i + 1 < n; ++i) r[i] = double(6 * (int64_t(p[i + 1]) - 2 * int64_t(p[i]) + p[i - 1]));
    for (size_t i = 1; i + 2 < n; ++i) {
        r[i + 1] -= r[i] / d[i];
        d[i + 1] -= 1.0 / d[i];
    }
    // Back substitution, both end values staying 0. Points 0, 10, 0 give r[1] = -120 and m[1] =
    // -30.
    for (size_t i = n - 2; i >= 1; --i) m[i] = (r[i] - m[i + 1]) / d[i];
    return m;
}

// Value at fraction u between points i and i + 1. For 0, 10, 0 at u = 0.5 in the first segment, 5
// + 1.875 rounds to 7.
int32_t Coordinate(const std::vector<int32_t>& p, const std::vector<double>& m, size_t i, double u) {
    const double a = 1.0 - u;
    const double value =
        (m[i] * (a * a * a - a) + m[i + 1] * (u * u * u - u)) * 0.16666666666666666 + p[i] * a + p[i + 1] * u;
    const double rounded = std::floor(value + 0.5);
    // The negated comparison also catches NaN, which must not reach the integer cast.
    if (!(rounded > INT32_MIN)) return INT32_MIN;
    if (!(rounded < INT32_MAX)) return INT32_MAX;
    return int32_t(rounded);
}

}  // namespace

SmoothingCurve::SmoothingCurve(int32_t capacity) : capacity_(capacity > 0 ? size_t(capacity) : 0) {
    x_.reserve(capacity_);
    y_.reserve(capacity_);
}

void SmoothingCurve::AddPoint(int32_t x, int32_t y) {
    if (x_.size() >= capacity_) return;
    x_.push_back(x);
    y_.push_back(y);
}

void SmoothingCurve::ComputeSecondDerivatives() {
    mx_ = Solve(x_);
    my_ = Solve(y_);
}

POINT SmoothingCurve::EvaluateAt(double t) const {
    const size_t n = x_.size();
    if (n < 2) return n ? POINT{x_[0], y_[0]} : POINT{0, 0};
    size_t i = t > 0 ? size_t(t) : 0;
    // The last point is read as the end of the last segment, u = 1, so i + 1 stays inside the
    // arrays.
    if (i > n - 2) i = n - 2;
    const double u = t - double(i);
    return {Coordinate(x_, mx_, i, u), Coordinate(y_, my_, i, u)};
}

void SmoothingCurve::DrawSmoothPolyline(HDC dc, bool smooth) {
    const size_t n = x_.size();
    if (!n) return;
    std::vector<POINT> points;
    if (n == 1) {
        // A polyline needs two points; the second lies one pixel to the right unless x would
        // overflow.
        points = {{x_[0], y_[0]}, {x_[0] + (x_[0] < INT32_MAX), y_[0]}};
    } else if (!smooth || n == 2) {
        for (size_t i = 0; i < n; ++i) points.push_back({x_[i], y_[i]});
    } else {
        ComputeSecondDerivatives();
        const size_t total = kPiecesPerSegment * (n - 1) + 1;
        points.reserve(total);
        for (size_t k = 0; k < total; ++k) points.push_back(EvaluateAt(double(k) * 0.05));
    }
    Polyline(dc, points.data(), int(points.size()));
}

void SmoothingCurve::Clear() {
    x_.clear();
    y_.clear();
    mx_.clear();
    my_.clear();
}

}  // namespace chart
