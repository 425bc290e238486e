/*
 * Reads a layout's slots once into a plain ZoneItem, turning packed words and hundredths of a
 * point into values ready for drawing.
 */
#include "print/engine/destinations/zone_item.h"

namespace print {
namespace {

constexpr double kMmPerPoint = 0.35277;
constexpr uint32_t kWrapBit = 1u << 16;
// The order is that of ZoneSide, which also indexes the borders and both records.
constexpr uint32_t kSideFlags[4] = {4, 8, 1, 2};  // top, bottom, left, right

// Page-flow alignment values to text-run codes.
int32_t HorizontalCode(uint32_t value) { return value == 2 ? 2 : value == 3 ? 1 : 0; }
int32_t VerticalCode(uint32_t value) { return value == 5 ? 2 : value == 6 ? 4 : 3; }

}  // namespace

double ZoneItem::BorderMm(ZoneSide side) const {
    const ZoneBorder& border = borders[side];
    return border.flag ? border.thickness * kMmPerPoint : 0.0;
}

ZoneItem ReadZoneItem(cabi::LayoutObject& layout) {
    ZoneItem item{};
    layout.GetRect(&item.rect);
    item.background = layout.GetTransparent() == 0;
    item.fillColour = layout.GetFillColour();
    item.cornerWidth = layout.GetLayoutValueE();
    item.cornerHeight = layout.GetLayoutValueF();
    item.fontId = int32_t(layout.GetLayoutWordC());
    const uint32_t textLayout = layout.GetLayoutWordD();
    // A text layout word of 0x10602 gives hAlign 2, vAlign 4 and wrap 1.
    item.hAlign = HorizontalCode(textLayout & 0xFF);
    item.vAlign = VerticalCode((textLayout >> 8) & 0xFF);
    item.wrap = textLayout & kWrapBit ? 1 : 0;
    const uint32_t flags = layout.GetHalfWordG();
    const cabi::LayoutRecord* thickness = layout.GetRecordJRef();
    const cabi::LayoutRecord* styles = layout.GetRecordKRef();
    for (int side = 0; side < 4; ++side) {
        ZoneBorder& border = item.borders[side];
        border.flag = flags & kSideFlags[side];
        if (thickness) {
            // A word of 150 becomes 1.5 points, which BorderMm turns into about 0.53 mm.
            border.thickness = thickness->words[side] / 100.0;
            border.colour = thickness->words[side + 4];
        }
        if (styles) border.style = int32_t(styles->words[side]);
        // A side needs both its flag bit and a thickness. Without record J the thickness stays 0
        // from the initialisation, so no side has a border.
        if (border.thickness <= 0.0) border.flag = 0;
    }
    // The text is borrowed from the layout, so the item must not be used after the layout has
    // gone.
    item.text = layout.GetControlText();
    return item;
}

}  // namespace print
