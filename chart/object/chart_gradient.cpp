// Gradients and legend symbols of ChartObject.
#include <cmath>

#include "chart/component/chart_host.h"
#include "chart/drawing/chart_colours.h"
#include "chart/object/chart_object.h"
#include "platform/gdi/fill_modes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/stock_objects.h"

namespace chart {
namespace {

// 2 to the power 24: the top and bottom weights add up to this on every row.
constexpr double kWholeWeight = 16777216.0;

uint32_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

// TRIVERTEX channels have 16 bits, so the byte goes into the upper half: 0x80 becomes 0x8000.
TRIVERTEX Vertex(int32_t x, int32_t y, uint32_t colour) {
    return {x, y, COLOR16(Channel(colour, 0) << 8), COLOR16(Channel(colour, 8) << 8), COLOR16(Channel(colour, 16) << 8),
            0};
}

}  // namespace

void ChartObject::FillGradient(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t topColour,
                               uint32_t bottomColour) {
    // An empty or reversed rectangle draws nothing, which also keeps the height below from being a
    // zero divisor.
    if (!(left < right && top < bottom)) return;
    // The host's gradient routine is used when there is one; otherwise the rows are mixed and
    // drawn here one by one.
    if (host_ && host_->GradientFill()) {
        TRIVERTEX vertices[2] = {Vertex(left, top, topColour), Vertex(right, bottom, bottomColour)};
        GRADIENT_RECT mesh{0, 1};
        host_->GradientFill()(dc_, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
        return;
    }
    // Four rows give a step of a quarter: a channel going from 0 to 200 takes 0, 50, 100 and 150,
    // so the last row stops short of the bottom colour. The 64-bit height cannot overflow.
    const int64_t step = int64_t(16777216) / (int64_t(bottom) - top);
    int64_t bottomWeight = 0;
    int64_t topWeight = int64_t(kWholeWeight);
    for (int64_t y = top; y < bottom; ++y) {
        uint32_t colour = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const double mixed =
                double(bottomWeight) * Channel(bottomColour, shift) + double(topWeight) * Channel(topColour, shift);
            colour |= (uint32_t(std::trunc(mixed / kWholeWeight)) & 0xFF) << shift;
        }
        // Polygon outlines with the pen and fills with the brush, so both take the row's colour.
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ oldPen = SelectObject(dc_, pen);
        HGDIOBJ oldBrush = SelectObject(dc_, brush);
        const POINT band[4] = {{left, int32_t(y)}, {right, int32_t(y)}, {right, int32_t(y + 1)}, {left, int32_t(y + 1)}};
        Polygon(dc_, band, 4);
        // The old objects go back first, because GDI objects must not be deleted while selected.
        SelectObject(dc_, oldBrush);
        SelectObject(dc_, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
        bottomWeight += step;
        topWeight -= step;
    }
}

void ChartObject::DrawLegendSymbol(int32_t item, const RECT& rectangle) {
    const uint32_t colour = ItemColor(item);
    HPEN pen = CreatePen(PS_SOLID, 1, current_.parameters.colours[kColourLegend]);
    HBRUSH brush = nullptr;
    HGDIOBJ oldBrush = nullptr;
    if (current_.parameters.gradient) {
        // Two lightenings add up to 128 per channel, so 100 at the bottom is 228 at the top.
        FillGradient(rectangle.left, rectangle.top, rectangle.right, rectangle.bottom,
                     LighterShade(LighterShade(colour)), colour);
        // The hollow brush keeps the outline step from painting over the gradient.
        oldBrush = SelectObject(dc_, GetStockObject(HOLLOW_BRUSH));
    } else {
        brush = CreateSolidBrush(colour);
        oldBrush = SelectObject(dc_, brush);
    }
    HGDIOBJ oldPen = SelectObject(dc_, pen);
    FillRectangle(rectangle);
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(pen);
    // Null in the gradient case, where the selected brush was a stock object and is not ours to
    // delete.
    if (brush) DeleteObject(brush);
}

}  // namespace chart
