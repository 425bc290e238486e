#include "frame/drawing/colours.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"

namespace frame {
namespace {

struct SystemColourCode {
    uint32_t code;
    int index;
};

const SystemColourCode kSystemColours[] = {
    {0xF1000000, COLOR_BTNHIGHLIGHT}, {0xF1800000, COLOR_BTNHIGHLIGHT}, {0xF2000000, COLOR_BTNFACE},
    {0xF3000000, COLOR_BTNSHADOW},    {0xF3800000, COLOR_3DDKSHADOW},   {0xF4000000, COLOR_BTNTEXT},
    {0xF4800000, COLOR_WINDOW},       {0xF5000000, COLOR_HIGHLIGHT},    {0xF5800000, COLOR_HIGHLIGHTTEXT},
    {0xF6000000, COLOR_WINDOWTEXT},   {0xF6800000, COLOR_SCROLLBAR},    {0xF7000000, COLOR_MENUTEXT},
    {0xF7000001, COLOR_MENU},         {0xF7800000, COLOR_APPWORKSPACE}, {0xF7900001, COLOR_INFOBK},
    {0xF7900002, COLOR_INFOTEXT},
};

struct ReliefStep {
    uint32_t colour;
    uint32_t darker;
    uint32_t lighter;
};

const ReliefStep kReliefSteps[] = {
    {ColourDarkShadow, ColourBlack, ColourButtonShadow},
    {ColourButtonShadow, ColourDarkShadow, ColourButtonFace},
    {ColourButtonFace, ColourButtonShadow, ColourButtonHighlight},
    {ColourButtonHighlight, ColourButtonFace, ColourButtonLight},
    {ColourButtonLight, ColourButtonHighlight, ColourWhite},
    {ColourNone, ColourNone, ColourNone},
};

bool IsNoColour(uint32_t colour) { return colour == ColourNone || colour == ColourNoneAlt; }

const ReliefStep* ReliefStepOf(uint32_t colour) {
    for (const ReliefStep& step : kReliefSteps)
        if (step.colour == colour) return &step;
    return nullptr;
}

// Each of red, green and blue moved by `delta`, kept within 0-255.
uint32_t Shift(uint32_t colour, int delta) {
    uint32_t rgb = nResolveColour(colour);
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int component = int((rgb >> shift) & 0xFF) + delta;
        out |= uint32_t(std::clamp(component, 0, 255)) << shift;
    }
    return out;
}

}  // namespace

uint32_t nResolveColour(uint32_t colour) {
    if (colour == ColourNone || colour == ColourInvalid) return ColourNoneAlt;
    for (const SystemColourCode& system : kSystemColours)
        if (system.code == colour) return GetSysColor(system.index);
    return colour;
}

int32_t bIsRgbColour(uint32_t colour) { return colour < 0x1000000 ? 1 : 0; }

HPEN hCreatePenForColour(uint32_t colour, int32_t style, int32_t width) {
    if (IsNoColour(colour) || width == 0) return GetStockObject(NULL_PEN);
    return CreatePen(style, width, nResolveColour(colour));
}

HBRUSH hCreateBrushForColour(uint32_t colour) {
    if (IsNoColour(colour)) return GetStockObject(NULL_BRUSH);
    return CreateSolidBrush(nResolveColour(colour));
}

uint32_t nSetBackgroundColour(uint32_t colour, HDC dc) {
    if (IsNoColour(colour)) return colour;
    return SetBkColor(dc, nResolveColour(colour));
}

void DarkerColour(uint32_t colour, uint32_t* out) {
    const ReliefStep* step = ReliefStepOf(colour);
    *out = step ? step->darker : Shift(colour, -64);
}

void LighterColour(uint32_t colour, uint32_t* out) {
    const ReliefStep* step = ReliefStepOf(colour);
    *out = step ? step->lighter : Shift(colour, 64);
}

uint32_t nDesktopColour() { return GetSysColor(COLOR_BACKGROUND); }

}  // namespace frame
