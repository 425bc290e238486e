// The frame's colour value: one 32-bit word holding an RGB colour (red in
// the low byte), a code for a system interface colour (0xF1000000 to
// 0xF7900002), or a mark for no colour (0xFF000000, 0xFFFFFFFF); 0xFBADC0DE
// is the invalid colour.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace frame {

constexpr uint32_t ColourBlack = 0x000000;
constexpr uint32_t ColourRed = 0x0000FF;
constexpr uint32_t ColourGreen = 0x00FF00;
constexpr uint32_t ColourBlue = 0xFF0000;
constexpr uint32_t ColourMagenta = 0xFF00FF;
constexpr uint32_t ColourYellow = 0x00FFFF;
constexpr uint32_t ColourCyan = 0xFFFF00;
constexpr uint32_t ColourDarkRed = 0x000080;
constexpr uint32_t ColourDarkGreen = 0x008000;
constexpr uint32_t ColourDarkBlue = 0x800000;
constexpr uint32_t ColourPurple = 0x800080;
constexpr uint32_t ColourOlive = 0x008080;
constexpr uint32_t ColourTeal = 0x808000;
constexpr uint32_t ColourWhite = 0xFFFFFF;
constexpr uint32_t ColourLightGrey = 0xC0C0C0;
constexpr uint32_t ColourGrey = 0x808080;
constexpr uint32_t ColourLightYellow = 0xE8FFFF;
constexpr uint32_t ColourButtonHighlight = 0xF1000000;
constexpr uint32_t ColourButtonLight = 0xF1800000;
constexpr uint32_t ColourButtonFace = 0xF2000000;
constexpr uint32_t ColourButtonShadow = 0xF3000000;
constexpr uint32_t ColourDarkShadow = 0xF3800000;
constexpr uint32_t ColourButtonText = 0xF4000000;
constexpr uint32_t ColourWindow = 0xF4800000;
constexpr uint32_t ColourHighlight = 0xF5000000;
constexpr uint32_t ColourHighlightText = 0xF5800000;
constexpr uint32_t ColourWindowText = 0xF6000000;
constexpr uint32_t ColourScrollBar = 0xF6800000;
constexpr uint32_t ColourMenuText = 0xF7000000;
constexpr uint32_t ColourMenu = 0xF7000001;
constexpr uint32_t ColourAppWorkspace = 0xF7800000;
constexpr uint32_t ColourInfoBack = 0xF7900001;
constexpr uint32_t ColourInfoText = 0xF7900002;
constexpr uint32_t ColourNone = 0xFF000000;
constexpr uint32_t ColourNoneAlt = 0xFFFFFFFF;
constexpr uint32_t ColourInvalid = 0xFBADC0DE;

uint32_t nResolveColour(uint32_t colour);
int32_t bIsRgbColour(uint32_t colour);
// The stock null pen for no colour or width 0.
HPEN hCreatePenForColour(uint32_t colour, int32_t style, int32_t width);
HBRUSH hCreateBrushForColour(uint32_t colour);
// No colour: answers the colour and changes nothing.
uint32_t nSetBackgroundColour(uint32_t colour, HDC dc);
// Relief variants: system relief codes map among themselves, other colours
// lose (gain) 64 in each component.
void DarkerColour(uint32_t colour, uint32_t* out);
void LighterColour(uint32_t colour, uint32_t* out);
uint32_t nDesktopColour();

}  // namespace frame
