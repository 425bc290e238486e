/*
 * Builds pens and brushes, passes their ownership to RegisterObject in exchange for a handle, and
 * tells which of them draw nothing.
 */
#include "platform/gdi/pen_brush.h"

#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/gdi/pen_brush_styles.h"

namespace platform::gdi {

bool Pen::IsNull() const { return (style & PS_STYLE_MASK) == PS_NULL; }
bool Brush::IsNull() const { return style == BS_NULL; }

}  // namespace platform::gdi

using namespace platform::gdi;

HPEN CreatePen(int style, int width, COLORREF color) {
    // A negative width becomes 0, which MakeLineStyle later raises to one pixel.
    return RegisterObject(std::make_unique<Pen>(style, width < 0 ? 0 : width, color));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return RegisterObject(std::make_unique<Brush>(BS_SOLID, color));
}
