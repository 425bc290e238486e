/*
 * Checks the colour helpers, which take either a plain RGB value or a named colour with a nonzero
 * top byte, and the defaults of the font description. Named colours are resolved to system colours
 * before they reach a pen, a brush or a device context, and "no colour" leads to the null stock
 * objects instead.
 */
#include "frame/drawing/colours.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/drawing/font_desc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"

namespace {

TEST(Colours, DarkerAndLighter) {
    // Plain colours move by 64 per channel and stop at 0 and 255: (32, 64, 128) darkens to (0, 0,
    // 64). The button colours step along a ladder of names instead, which ends in black and white.
    const struct {
        uint32_t colour, darker, lighter;
    } cases[] = {
        {RGB(64, 64, 64), 0, RGB(128, 128, 128)},
        {RGB(32, 64, 128), RGB(0, 0, 64), RGB(96, 128, 192)},
        {frame::ColourLightGrey, RGB(128, 128, 128), frame::ColourWhite},
        {RGB(48, 32, 16), 0, RGB(112, 96, 80)},
        {frame::ColourDarkShadow, frame::ColourBlack, frame::ColourButtonShadow},
        {frame::ColourButtonShadow, frame::ColourDarkShadow, frame::ColourButtonFace},
        {frame::ColourButtonFace, frame::ColourButtonShadow, frame::ColourButtonHighlight},
        {frame::ColourButtonHighlight, frame::ColourButtonFace, frame::ColourButtonLight},
        {frame::ColourButtonLight, frame::ColourButtonHighlight, frame::ColourWhite},
        {frame::ColourNone, frame::ColourNone, frame::ColourNone},
    };
    for (const auto& c : cases) {
        // Starting from 1 proves that an expected 0 was really written.
        uint32_t darker = 1, lighter = 1;
        frame::DarkerColour(c.colour, &darker);
        frame::LighterColour(c.colour, &lighter);
        EXPECT_EQ(darker, c.darker) << std::hex << c.colour;
        EXPECT_EQ(lighter, c.lighter) << std::hex << c.colour;
    }
    uint32_t fromWindow = 0;
    frame::DarkerColour(frame::ColourWindow, &fromWindow);
    // The window colour has no neighbour on the ladder, so a plain RGB value comes back. Its exact
    // value depends on the system.
    EXPECT_LT(fromWindow, 0x1000000u);
}

TEST(Colours, ResolvingPensAndBrushes) {
    EXPECT_EQ(frame::nResolveColour(frame::ColourInfoBack), GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(frame::nResolveColour(frame::ColourButtonLight), GetSysColor(COLOR_BTNHIGHLIGHT));
    // An unknown name passes through unchanged, while the two names below become 0xFFFFFFFF.
    EXPECT_EQ(frame::nResolveColour(0xF1000001), 0xF1000001u);
    EXPECT_EQ(frame::nResolveColour(frame::ColourNone), 0xFFFFFFFFu);
    EXPECT_EQ(frame::nResolveColour(frame::ColourInvalid), 0xFFFFFFFFu);
    EXPECT_EQ(frame::nResolveColour(0x123456), 0x123456u);
    EXPECT_EQ(frame::bIsRgbColour(0xFFFFFF), 1);
    EXPECT_EQ(frame::bIsRgbColour(0x1000000), 0);

    // A width of 0 gives the null pen even for a real colour, and "no colour" gives it at any
    // width tested.
    for (uint32_t colour : {0x0000FFu, frame::ColourNone, frame::ColourNoneAlt})
        EXPECT_EQ(frame::hCreatePenForColour(colour, 0, 0), GetStockObject(NULL_PEN));
    EXPECT_EQ(frame::hCreatePenForColour(frame::ColourNoneAlt, 0, 3), GetStockObject(NULL_PEN));
    HPEN pen = frame::hCreatePenForColour(frame::ColourRed, 0, 2);
    EXPECT_NE(pen, GetStockObject(NULL_PEN));
    // A pen or brush made for a colour belongs to the caller, who must delete it.
    DeleteObject(pen);
    EXPECT_EQ(frame::hCreateBrushForColour(frame::ColourNone), GetStockObject(NULL_BRUSH));
    HBRUSH brush = frame::hCreateBrushForColour(frame::ColourWindow);
    EXPECT_NE(brush, GetStockObject(NULL_BRUSH));
    DeleteObject(brush);

    HDC dc = CreateCompatibleDC(nullptr);
    SetBkColor(dc, 0x111111);
    // With no colour to set, the context stays as it was and the argument comes back. Otherwise
    // the previous background is returned, so it can be restored.
    EXPECT_EQ(frame::nSetBackgroundColour(frame::ColourNone, dc), frame::ColourNone);
    EXPECT_EQ(GetBkColor(dc), 0x111111u);
    EXPECT_EQ(frame::nSetBackgroundColour(frame::ColourButtonFace, dc), 0x111111u);
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
    DeleteDC(dc);
    EXPECT_EQ(frame::nDesktopColour(), GetSysColor(COLOR_BACKGROUND));
}

TEST(FontDesc, DefaultsAndFaceNames) {
    frame::CXFontDesc font;
    EXPECT_EQ(std::u16string(font.faceName), u"Arial");
    EXPECT_EQ(font.size, 12);
    EXPECT_EQ(font.styleFlags, 1u);
    EXPECT_EQ(font.angle, 0);
    EXPECT_EQ(int32_t(font.colour), -3);
    EXPECT_EQ(font.further[0], 1u);
    EXPECT_EQ(font.RefCount(), 0);
    // Forty units are cut to 31. The shorter name set afterwards must end cleanly, with nothing
    // left of the long one.
    std::u16string forty(40, u'n');
    font.SetFaceName(forty.c_str());
    EXPECT_EQ(std::u16string(font.faceName), forty.substr(0, 31));
    font.SetFaceName(u"Courier New");
    EXPECT_EQ(std::u16string(font.faceName), u"Courier New");
}

}  // namespace
