#include "platform/gdi/polygon_fill.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/fill_modes.h"

namespace platform::gdi {
namespace {

// Floor division for a positive divisor.
int64_t FloorDiv(__int128 n, int64_t d) {
    __int128 q = n / d;
    return int64_t(q * d > n ? q - 1 : q);
}

// One edge, walked down the rows it crosses. Its crossing of row y (at the
// pixel centre y + 0.5) is the first pixel whose centre lies right of it:
// ceil(x - 1/2) = ceil(N / D) with N = 2 x0 dy + (2 (y - y0) + 1) dx - dy
// and D = 2 dy, kept as N = q D + r so each row costs an addition.
struct Edge {
    int64_t first, last;  // rows
    int direction;
    int64_t q, r, d;      // N = q d + r, 0 <= r < d
    int64_t stepQ, stepR; // 2 dx = stepQ d + stepR

    int64_t Crossing() const { return q + (r > 0 ? 1 : 0); }
    void Step() {
        q += stepQ;
        r += stepR;
        if (r >= d) r -= d, ++q;
    }
};

bool MakeEdge(const POINT& a, const POINT& b, int64_t fromRow, Edge& e) {
    if (a.y == b.y) return false;
    bool down = b.y > a.y;
    const POINT& top = down ? a : b;
    const POINT& bottom = down ? b : a;
    int64_t dx = int64_t(bottom.x) - top.x, dy = int64_t(bottom.y) - top.y;
    e.first = std::max<int64_t>(top.y, fromRow);
    e.last = int64_t(bottom.y) - 1;
    e.direction = down ? 1 : -1;
    e.d = 2 * dy;
    __int128 n = __int128(2) * top.x * dy + __int128(2 * (e.first - top.y) + 1) * dx - dy;
    e.q = FloorDiv(n, e.d);
    e.r = int64_t(n - __int128(e.q) * e.d);
    e.stepQ = FloorDiv(2 * __int128(dx), e.d);
    e.stepR = int64_t(2 * __int128(dx) - __int128(e.stepQ) * e.d);
    return true;
}

struct Crossing {
    int64_t x;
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
    if (y0 >= y1) return;
    std::vector<Edge> edges;
    for (int i = 0; i < count; ++i) {
        Edge e;
        if (MakeEdge(points[i], points[(i + 1) % count], y0, e) && e.first <= e.last) edges.push_back(e);
    }
    std::vector<Crossing> crossings;
    for (int64_t y = y0; y < y1; ++y) {
        crossings.clear();
        for (Edge& e : edges) {
            if (y < e.first || y > e.last) continue;
            crossings.push_back({e.Crossing(), e.direction});
            e.Step();
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int winding = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k) {
            winding += crossings[k].direction;
            bool inside = fillMode == WINDING ? winding != 0 : (k % 2) == 0;
            if (inside) canvas.Span(y, crossings[k].x, crossings[k + 1].x - 1, pixel);
        }
    }
}

}  // namespace platform::gdi
