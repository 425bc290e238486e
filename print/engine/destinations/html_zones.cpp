// The page flow's zone items as page elements: the HTML kinds' box text,
// background and borders, and the PDF kind's background and borders (the
// PCL kind lays zone text out through its text runs).
#include "print/engine/destinations/html_destination.h"
#include "print/engine/destinations/pdf_destination.h"
#include "print/engine/destinations/zone_item.h"

namespace print {
namespace {

// 25.4 mm to the inch over 72 points, cut to five places. Border thicknesses are in points, zone
// rectangles in mm.
constexpr double kMmPerPoint = 0.35277;
constexpr int32_t kFullShade = 100;

// Text-run alignment codes as box-text flags.
uint32_t BoxFlags(const ZoneItem& zone) {
    // Codes without a case of their own fall back to 4 and 0. The horizontal codes 1 and 2 change
    // places: vAlign 2 with hAlign 1 gives 8 | 2, that is 10.
    const uint32_t vertical = zone.vAlign == 2 ? 8 : zone.vAlign == 4 ? 16 : 4;
    const uint32_t horizontal = zone.hAlign == 2 ? 1 : zone.hAlign == 1 ? 2 : 0;
    return vertical | horizontal;
}

// The borders, top, bottom, left, right, as horizontal and vertical lines;
// each line's far side moved in by `inset` times its thickness, the near
// side (top, left) by `nearInset` times it.
template <typename Destination>
void DrawBorderLines(Destination& d, const ZoneItem& zone, double nearInset, double farInset) {
    const cabi::LayoutRect& r = zone.rect;
    // The loop moves both positions, so the values handed back here are kept and set again at the
    // end; otherwise later output would start from the last border.
    const double x = d.SetHPos(-1.0), y = d.SetVPos(-1.0);
    for (ZoneSide side : {kZoneTop, kZoneBottom, kZoneLeft, kZoneRight}) {
        const ZoneBorder& border = zone.borders[side];
        if (!border.flag) continue;
        // A 2 point border is 0.70554 mm thick: an inset of 0.5 moves its line in by 0.35277 mm,
        // and an inset of 0.0 leaves it on the zone's edge.
        const double mm = border.thickness * kMmPerPoint;
        switch (side) {
        case kZoneTop: d.SetVPos(r.top + mm * nearInset); break;
        case kZoneBottom: d.SetVPos(r.bottom - mm * farInset); break;
        case kZoneLeft: d.SetHPos(r.left + mm * nearInset); break;
        case kZoneRight: d.SetHPos(r.right - mm * farInset); break;
        }
        // Each line runs the whole length of its side, so neighbouring borders meet at the
        // corners.
        if (side == kZoneTop || side == kZoneBottom)
            d.DrawHLineAtVPos(r.left, r.right, border.thickness, border.colour, border.style);
        else
            d.DrawVLineAtHPos(r.top, r.bottom, border.thickness, border.colour, border.style);
    }
    d.SetHPos(x);
    d.SetVPos(y);
}

}  // namespace

void HtmlDestination::DrawZoneText(const ZoneItem& zone, const CXString* text, int32_t start) {
    // A start at or past the end leaves nothing to draw, and returning here also leaves the
    // selected font alone.
    if (!text || start < 0 || start >= text->GetLength()) return;
    SelectFont(zone.fontId);
    const CXString rest(text->GetText() + start);
    const bool inline_ = kind_ == kHtmlKind;
    PrintBoxText(&rest, zone.rect.left, zone.rect.top, zone.rect.right, zone.rect.bottom, BoxFlags(zone), 1,
                 inline_ && zone.background ? 0 : 1, zone.fillColour, nullptr, nullptr, -1, -1, 0);
}

// The fill stops at the inner edge of each border, as the full border width is taken off every
// side. The picture comes after it, so that the fill doesn't cover it, and is placed by its own
// target, not by the zone's rectangle.
void HtmlDestination::FillZoneBackground(const ZoneItem& zone, cabi::LayoutObject&, void* picture) {
    if (zone.background)
        DrawFrame(nullptr, zone.rect.left + zone.BorderMm(kZoneLeft), zone.rect.top + zone.BorderMm(kZoneTop),
                  zone.rect.right - zone.BorderMm(kZoneRight), zone.rect.bottom - zone.BorderMm(kZoneBottom), 0.0,
                  kFullShade, zone.fillColour, 0, 0, 0);
    if (picture) PrintImageFile(picture, nullptr);
}

void HtmlDestination::DrawZoneBorders(const ZoneItem& zone) {
    DrawBorderLines(*this, zone, 0.0, 0.5);
}

// With square corners the fill reaches the middle of each border, where DrawZoneBorders centres
// its lines. With rounded corners both fill and outline are drawn here.
void PdfDestination::FillZoneBackground(const ZoneItem& zone, cabi::LayoutObject&, void* picture) {
    const cabi::LayoutRect& r = zone.rect;
    if (!zone.Rounded()) {
        if (zone.background)
            DrawFrame(nullptr, r.left + zone.BorderMm(kZoneLeft) * 0.5, r.top + zone.BorderMm(kZoneTop) * 0.5,
                      r.right - zone.BorderMm(kZoneRight) * 0.5, r.bottom - zone.BorderMm(kZoneBottom) * 0.5, 0.0,
                      kFullShade, zone.fillColour, 1, 1, 15);
    } else {
        if (zone.background)
            DrawRoundFrame(nullptr, r.left, r.top, r.right, r.bottom, zone.cornerWidth, zone.cornerHeight, 0.0,
                           kFullShade, zone.fillColour, 0, 0);
        // A rounded outline is one closed shape, so the top border's thickness, colour and style
        // serve for all four sides.
        const ZoneBorder& border = zone.borders[kZoneTop];
        if (border.flag)
            DrawRoundFrame(nullptr, r.left, r.top, r.right, r.bottom, zone.cornerWidth, zone.cornerHeight,
                           border.thickness, 0, border.colour, border.style, 0);
    }
    if (picture) PrintImageFile(picture, nullptr);
}

void PdfDestination::DrawZoneBorders(const ZoneItem& zone) {
    // Rounded zones got their outline in FillZoneBackground; straight lines here would run across
    // the round corners.
    if (!zone.Rounded()) DrawBorderLines(*this, zone, 0.5, 0.5);
}

}  // namespace print
