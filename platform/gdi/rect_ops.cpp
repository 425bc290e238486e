// Rectangle arithmetic. An empty rectangle has no width or no height.
#include <algorithm>
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/gdi/long_arithmetic.h"

using platform::gdi::FitsLong;

namespace {

// Sets the rectangle when every side fits a LONG; otherwise answers FALSE
// and leaves it as it was.
BOOL SetRectWithin(RECT* rect, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    // All four sides are checked before any is stored, so a failing call never leaves a half-moved
    // rectangle.
    if (!FitsLong(left) || !FitsLong(top) || !FitsLong(right) || !FitsLong(bottom)) return FALSE;
    return SetRect(rect, int(left), int(top), int(right), int(bottom));
}

}  // namespace

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect) { return SetRect(rect, 0, 0, 0, 0); }

// A null pointer counts as empty, and so does a rectangle whose sides are reversed.
BOOL IsRectEmpty(const RECT* rect) { return !rect || rect->left >= rect->right || rect->top >= rect->bottom; }

BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
    if (!out || !a || !b) return FALSE;
    bool emptyA = IsRectEmpty(a), emptyB = IsRectEmpty(b);
    if (emptyA && emptyB) {
        SetRectEmpty(out);
        return FALSE;
    }
    // An empty rectangle adds nothing, wherever it lies: the union is the other one unchanged, not
    // a box stretched to reach both.
    if (emptyA || emptyB) {
        *out = emptyA ? *b : *a;
        return TRUE;
    }
    *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
    if (!out || !a || !b) return FALSE;
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    // Rectangles that only touch do not intersect: 0..10 and 10..20 give left = right = 10, which
    // is empty.
    if (IsRectEmpty(&r)) {
        SetRectEmpty(out);
        return FALSE;
    }
    *out = r;
    return TRUE;
}

// A side moved past the LONG range fails the call rather than wrap round.
BOOL OffsetRect(RECT* rect, int dx, int dy) {
    if (!rect) return FALSE;
    return SetRectWithin(rect, int64_t(rect->left) + dx, int64_t(rect->top) + dy, int64_t(rect->right) + dx,
                         int64_t(rect->bottom) + dy);
}

// Negative amounts shrink the rectangle and may push its sides past each other: 0..4 with dx = -3
// becomes 3..1, still answered with TRUE.
BOOL InflateRect(RECT* rect, int dx, int dy) {
    if (!rect) return FALSE;
    return SetRectWithin(rect, int64_t(rect->left) - dx, int64_t(rect->top) - dy, int64_t(rect->right) + dx,
                         int64_t(rect->bottom) + dy);
}

BOOL PtInRect(const RECT* rect, POINT p) {
    return rect && p.x >= rect->left && p.x < rect->right && p.y >= rect->top && p.y < rect->bottom;
}

// Rounds to the nearest integer, halves away from zero: 5 * 3 / 2 gives (15 + 1) / 2 = 8, and -5 *
// 3 / 2 gives -8. The work is done on magnitudes in 128 bits, with the sign put back last. The
// answer -1 stands for a zero denominator or an overflow, but can also be a true result.
int platform::gdi::MulDiv64(int64_t number, int64_t numerator, int64_t denominator) {
    if (denominator == 0) return -1;
    __int128 product = __int128(number) * numerator;
    bool negative = (product < 0) != (denominator < 0);
    unsigned __int128 p = product < 0 ? -product : product;
    unsigned __int128 d = denominator < 0 ? -__int128(denominator) : __int128(denominator);
    unsigned __int128 q = (p + d / 2) / d;
    // The negative side reaches one further, so -2147483648 is still a valid answer.
    if (q > unsigned(INT32_MAX) + (negative ? 1u : 0u)) return -1;
    return negative ? int(-__int128(q)) : int(q);
}

int MulDiv(int number, int numerator, int denominator) { return platform::gdi::MulDiv64(number, numerator, denominator); }
