// The canvas's operations stand in its table in slot order: with the
// destructor's two entries first, slot N is vtable entry N.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "print/engine/canvas/canvas.h"

namespace {

using print::Canvas;

template <typename Member>
int64_t VtableEntry(Member member) {
    struct Representation {
        uintptr_t pointer;
        ptrdiff_t adjust;
    } representation;
    static_assert(sizeof(member) == sizeof(representation));
    std::memcpy(&representation, &member, sizeof(representation));
    if (!(representation.pointer & 1)) return -1;  // not virtual
    return int64_t((representation.pointer - 1) / sizeof(void*));
}

TEST(CanvasSlots, OperationsStandInSlotOrder) {
    struct Slot {
        int64_t number;
        int64_t entry;
    };
    const Slot slots[] = {
        {2, VtableEntry(&Canvas::GetReferenceValue)},
        {4, VtableEntry(&Canvas::GetMeasuringDC)},
        {8, VtableEntry(&Canvas::SetHPos)},
        {12, VtableEntry(&Canvas::SetMargins)},
        {17, VtableEntry(&Canvas::GetMarginAreaWidthDevice)},
        {20, VtableEntry(&Canvas::GetPrintableWidthDevice)},
        {26, VtableEntry(&Canvas::GetScale)},
        {33, VtableEntry(&Canvas::MmToDevice)},
        {35, VtableEntry(&Canvas::StartDoc)},
        {39, VtableEntry(&Canvas::EndPage)},
        {45, VtableEntry(&Canvas::InitDevice)},
        {48, VtableEntry(&Canvas::DrawTextBlock)},
        {49, VtableEntry(&Canvas::SelectPen)},
        {50, VtableEntry(&Canvas::SelectFontObject)},
        {51, VtableEntry(&Canvas::RestoreObject)},
        {56, VtableEntry(&Canvas::DrawLine)},
        {60, VtableEntry(&Canvas::Polygon)},
        {66, VtableEntry(&Canvas::MeasureText)},
        {68, VtableEntry(&Canvas::FillBackgroundFor)},
        {70, VtableEntry(&Canvas::DrawRotatedText)},
        {72, VtableEntry(&Canvas::HomeAt)},
        {75, VtableEntry(&Canvas::GetDrawingDCHandle)},
        {76, VtableEntry(&Canvas::GetReferenceCanvas)},
        {77, VtableEntry(&Canvas::TwipsToDevice)},
        {78, VtableEntry(&Canvas::DeviceToTwips)},
    };
    for (const Slot& slot : slots) EXPECT_EQ(slot.entry, slot.number) << slot.number;
}

}  // namespace
