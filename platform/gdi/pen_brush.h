// Pens and brushes.
#pragma once
#include "platform/gdi/gdi_object.h"

namespace platform::gdi {

class Pen : public GdiObject {
public:
    // The kind given to the base must match the class, because ObjectHold::As casts on the kind
    // alone.
    Pen(int style, int width, COLORREF color) : GdiObject(ObjectKind::Pen), style(style), width(width), color(color) {}
    bool IsNull() const;
    int style;
    // 0 and 1 both stroke one pixel wide; dashes apply only at that width.
    int width;
    COLORREF color;
};

class Brush : public GdiObject {
public:
    Brush(int style, COLORREF color) : GdiObject(ObjectKind::Brush), style(style), color(color) {}
    bool IsNull() const;
    int style;
    COLORREF color;
};

}  // namespace platform::gdi
