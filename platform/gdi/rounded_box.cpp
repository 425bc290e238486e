/*
 * Draws a rounded box row by row, from the top to the bottom of the part near the clip. BoxShape
 * gives each row's leftmost pixel, and the right side is its mirror image. With a pen, a row
 * splits into a left outline run, the fill and a right outline run; without one it is a single
 * span.
 */
#include "platform/gdi/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {
namespace {

struct BoxShape {
    int64_t x0, y0, x1, y1;
    double a, b, cxLeft, cyTop, cyBottom;

    // The leftmost pixel of row y; the rightmost mirrors it.
    int64_t Left(int64_t y) const {
        // Rows between the two corner centres keep dy = 0 and so run the full width. In a 4 x 4
        // ellipse at 0, row 0 has dy = 1.5 and half = 1.32, so it starts at ceil(0.18) = 1 and
        // ends at 2.
        double dy = 0;
        if (y < cyTop) dy = cyTop - double(y);
        if (y > cyBottom) dy = double(y) - cyBottom;
        double t = dy / b;
        double half = a * std::sqrt(std::max(0.0, 1 - t * t));
        // The tiny offset stops a rounding error just above a whole number from moving the edge
        // one pixel inwards.
        return std::max<int64_t>(x0, int64_t(std::ceil(cxLeft - half - 1e-9)));
    }
    int64_t Right(int64_t left) const { return x0 + x1 - left; }
};

void Outline(Canvas& canvas, const LineStyle& pen, int64_t y, int64_t from, int64_t to) {
    if (from > to) return;
    if (pen.width <= 1) {
        canvas.Span(y, from, to, pen.pixel);
        return;
    }
    SweepTip(canvas, pen.tip, y, from, to, pen.pixel);
}

}  // namespace

void DrawRoundedBox(Canvas& canvas, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t ew, int64_t eh,
                    const uint32_t* fill, const LineStyle* pen) {
    if (x1 < x0 || y1 < y0 || canvas.Empty()) return;
    ew = std::clamp<int64_t>(ew, 1, x1 - x0 + 1);
    eh = std::clamp<int64_t>(eh, 1, y1 - y0 + 1);
    BoxShape s{x0, y0, x1, y1, ew / 2.0, eh / 2.0, x0 + (ew - 1) / 2.0, y0 + (eh - 1) / 2.0, y1 - (eh - 1) / 2.0};
    // A wide pen's tip reaches beyond its own row, so rows slightly outside the clip must be
    // walked too.
    int64_t margin = pen ? pen->width + 1 : 1;
    int64_t from = std::max<int64_t>(y0, canvas.clip.top - margin), to = std::min<int64_t>(y1, canvas.clip.bottom + margin);
    for (int64_t y = from; y <= to; ++y) {
        int64_t left = s.Left(y), right = s.Right(left);
        if (!pen) {
            if (fill) canvas.Span(y, left, right, *fill);
            continue;
        }
        // The outline reaches in as far as the narrower neighbouring row, so it stays connected.
        bool edgeRow = y == y0 || y == y1;
        int64_t neighbour = edgeRow ? right + 1 : std::max(s.Left(y - 1), s.Left(y + 1));
        int64_t innerLeft = std::min(std::max(left, neighbour - 1), (x0 + x1) / 2);
        int64_t innerRight = s.Right(innerLeft);
        // The top and bottom rows are all outline; crossing the inner bounds makes the fill test
        // below fail.
        if (edgeRow) innerLeft = right, innerRight = left;
        if (fill && innerLeft + 1 <= innerRight - 1) canvas.Span(y, innerLeft + 1, innerRight - 1, *fill);
        if (edgeRow) {
            Outline(canvas, *pen, y, left, right);
            continue;
        }
        Outline(canvas, *pen, y, left, std::min(innerLeft, right));
        // Starts past the left run, so the two do not overlap where they meet in the middle.
        Outline(canvas, *pen, y, std::max(innerRight, innerLeft + 1), right);
    }
}

}  // namespace platform::gdi
