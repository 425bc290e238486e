// ZoneItem: what the destinations read of a page-flow item, a layout of the
// report engine, through its slots:
//   rectangle        GetRect, mm inside the margins
//   background       drawn when GetTransparent is 0, in GetFillColour
//   corners          the two reals E and F: corner width and height in mm
//                    (rounded when either is above 0)
//   font             layout word C: the destination's font id
//   text layout      layout word D: bits 0-7 the horizontal alignment value,
//                    bits 8-15 the vertical one, bit 16 wrap
//   borders          half-word G: 1 left, 2 right, 4 top, 8 bottom
//   border records   J: thickness of the top, bottom, left and right
//                    borders in hundredths of a point, then their colours;
//                    K: their line styles
//   text             control slot 74: a CXString the layout owns (0: none)
#pragma once
#include <cstdint>

#include "abi/layout_object.h"

class CXString;

namespace print {

enum ZoneSide : int32_t { kZoneTop = 0, kZoneBottom = 1, kZoneLeft = 2, kZoneRight = 3 };

struct ZoneBorder {
    uint32_t flag;       // the border-flag bit of the side
    double thickness;    // points
    uint32_t colour;
    int32_t style;
};

struct ZoneItem {
    cabi::LayoutRect rect;
    bool background;
    uint32_t fillColour;
    double cornerWidth;
    double cornerHeight;
    int32_t fontId;
    int32_t hAlign;      // text-run codes
    int32_t vAlign;
    int32_t wrap;
    ZoneBorder borders[4];  // by ZoneSide
    const CXString* text;

    bool Rounded() const { return cornerWidth > 0.0 || cornerHeight > 0.0; }
    // Drawn thickness of a side in mm: 0 when it has no border.
    double BorderMm(ZoneSide side) const;
};

ZoneItem ReadZoneItem(cabi::LayoutObject& layout);

}  // namespace print
