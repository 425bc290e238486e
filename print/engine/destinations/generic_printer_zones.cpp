// The page flow's zone items on the generic printer destination: their
// background, borders and text, read through the item's layout.
#include <algorithm>

#include "print/engine/destinations/canvas_text_run.h"
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/destinations/zone_item.h"
#include "print/engine/print_controller.h"

namespace print {
namespace {

// Added to the right edge only, after the padding: a zone from 10 to 50 mm with a padding of 1 mm
// gives text from 11 to 49.3 mm.
constexpr double kRightEdgeAllowanceMm = 0.3;
constexpr int32_t kFullShade = 100;

}  // namespace

void GenericPrinterDestination::DrawTextItem(void* item, const CXString* text, int32_t start) {
    if (item) DrawZoneText(ReadZoneItem(*static_cast<cabi::LayoutObject*>(item)), text, start);
}

void GenericPrinterDestination::DrawZoneText(const ZoneItem& zone, const CXString* text, int32_t start) {
    // An empty text stops here too, since a start of 0 already equals its length.
    if (!text || start < 0 || start >= text->GetLength()) return;
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return;
    const double padX = job_ ? job_->GetFlowMargin(0) : 0.0;
    const double padY = job_ ? job_->GetFlowMargin(1) : 0.0;
    // The font must be selected before AcquireCurrentFont, which takes whichever font is current.
    // The selection is not put back afterwards.
    SelectFont(zone.fontId);
    HeldFont font(AcquireCurrentFont());
    const int32_t left = canvas->GetLeftMargin();
    const int32_t top = canvas->GetTopMargin();
    RECT rect{left + canvas->MmToDevice(zone.rect.left + padX, kHorizontalAxis),
              top + canvas->MmToDevice(zone.rect.top + padY, kVerticalAxis),
              left + canvas->MmToDevice(zone.rect.right - padX + kRightEdgeAllowanceMm, kHorizontalAxis),
              top + canvas->MmToDevice(zone.rect.bottom - padY, kVerticalAxis)};
    // Padding can use up a small zone entirely. This return stands before Lock, so it owes no
    // Unlock.
    if (rect.right - rect.left < 1 || rect.bottom - rect.top < 1) return;
    // Lock and Unlock are paired by hand here, without a DestinationLock. A return added between
    // them would leave the destination locked.
    Lock();
    HFONT handle = DeviceFont(font.get());
    Canvas* target = DrawingCanvas();
    if (font.get()) target->SetTextColor(font.get()->colour);
    // The scratch context is kept instead of made for every item.
    auto run = CreateTextRun(target, text->GetText() + start, MeasuringOrScratchDC(*canvas), handle, &rect,
                             zone.wrap, zone.hAlign, zone.vAlign);
    run->Process(kTextRunDraw);
    Unlock();
}

void GenericPrinterDestination::DrawZoneItem(void*, void*, void* item, uint32_t, void* companion) {
    if (!item) return;
    auto& layout = *static_cast<cabi::LayoutObject*>(item);
    const ZoneItem zone = ReadZoneItem(layout);
    // The order is the stacking order: background first, text over it, borders last.
    FillZoneBackground(zone, layout, companion);
    if (zone.text) DrawZoneText(zone, zone.text, 0);
    DrawZoneBorders(zone);
}

void GenericPrinterDestination::FillZoneBackground(const ZoneItem& zone, cabi::LayoutObject& layout,
                                                   void* picture) {
    if (zone.background) {
        // The fill is drawn inside the borders: a zone starting at 10 mm with a left border of 0.5
        // mm is filled from 10.5 mm.
        const double x1 = zone.rect.left + zone.BorderMm(kZoneLeft);
        const double y1 = zone.rect.top + zone.BorderMm(kZoneTop);
        const double x2 = zone.rect.right - zone.BorderMm(kZoneRight);
        const double y2 = zone.rect.bottom - zone.BorderMm(kZoneBottom);
        if (zone.Rounded())
            DrawRoundFrame(&layout, x1, y1, x2, y2, zone.cornerWidth, zone.cornerHeight, 0.0, kFullShade,
                           zone.fillColour, 0, 0);
        else
            DrawFrame(&layout, x1, y1, x2, y2, 0.0, kFullShade, zone.fillColour, 0, 0, 0);
    }
    // The picture does not depend on a background being set; when both are there it is drawn over
    // the fill.
    if (picture) {
        const uint32_t none[6] = {};
        PrintImageFile(picture, none);
    }
}

void GenericPrinterDestination::DrawZoneBorders(const ZoneItem& zone) {
    const cabi::LayoutRect& r = zone.rect;
    for (ZoneSide side : {kZoneTop, kZoneBottom, kZoneLeft, kZoneRight}) {
        const ZoneBorder& border = zone.borders[side];
        // Each flagged side is a separate DrawFrame over the whole zone rectangle, limited to that
        // side by its flag, because thickness, colour and style may differ from side to side. The
        // shade of 0 is passed so that the call asks for no fill.
        if (border.flag)
            DrawFrame(nullptr, r.left, r.top, r.right, r.bottom, border.thickness, 0, border.colour, border.style, 0,
                      border.flag);
    }
}

}  // namespace print
