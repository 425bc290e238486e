#include "platform/gdi/polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/fill_modes.h"

namespace platform::gdi {
namespace {

struct Crossing {
    double x;
    int direction;
};

}  // namespace

void FillPolygon(Canvas& canvas, const POINT* points, int count, int fillMode, uint32_t pixel) {
    if (count < 3 || canvas.Empty()) return;
    int64_t minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min<int64_t>(minY, points[i].y);
        maxY = std::max<int64_t>(maxY, points[i].y);
    }
    int64_t y0 = std::max<int64_t>(minY, canvas.clip.top), y1 = std::min<int64_t>(maxY, canvas.clip.bottom);
    std::vector<Crossing> crossings;
    for (int64_t y = y0; y < y1; ++y) {
        double yc = double(y) + 0.5;
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const POINT& a = points[i];
            const POINT& b = points[(i + 1) % count];
            if (a.y == b.y) continue;
            bool down = b.y > a.y;
            double top = down ? a.y : b.y, bottom = down ? b.y : a.y;
            if (yc < top || yc >= bottom) continue;
            double x = a.x + (yc - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
            crossings.push_back({x, down ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int winding = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k) {
            winding += crossings[k].direction;
            bool inside = fillMode == WINDING ? winding != 0 : (k % 2) == 0;
            if (!inside) continue;
            // Pixels whose centres lie in [left, right).
            double left = std::ceil(crossings[k].x - 0.5), right = std::ceil(crossings[k + 1].x - 0.5) - 1;
            left = std::max(left, double(canvas.clip.left));
            right = std::min(right, double(canvas.clip.right - 1));
            if (left <= right) canvas.Span(y, int64_t(left), int64_t(right), pixel);
        }
    }
}

}  // namespace platform::gdi
