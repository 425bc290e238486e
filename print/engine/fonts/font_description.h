// What a print script said about a font: its number in the destination's
// font table, face or family, size, style bits, colour, angle and character
// set; counted, and turned into a logical font and a font handle here.
#pragma once
#include <cstdint>

#include "frame/object/ref_counted.h"
#include "frame/text/xstring.h"
#include "platform/gdi/gdi.h"

namespace cabi {
class OutputDestination;
}

namespace print {

class PrintController;

// Style bits.
constexpr uint32_t kFontUnderline = 0x2;
constexpr uint32_t kFontItalic = 0x4;
constexpr uint32_t kFontBold = 0x8;
constexpr uint32_t kFontStrikeOut = 0x10;
constexpr uint32_t kFontWidth60 = 0x100;
constexpr uint32_t kFontWidth120 = 0x200;
constexpr uint32_t kFontWidth140 = 0x400;

class FontDescription : public CXRefCounted {
public:
    FontDescription();
    FontDescription(int32_t number, int32_t size, uint32_t styleFlags, const char16_t* faceName, uint32_t colour,
                    int32_t angle, uint32_t charSet);
    FontDescription(int32_t number, int32_t size, uint32_t styleFlags, uint32_t family, uint32_t colour,
                    int32_t angle);

    // Slots after the destructor and Release.
    virtual HFONT GetFontHandle(cabi::OutputDestination* destination);
    virtual uint32_t Query();
    virtual void ReleaseFontHandle();

    void CopyFrom(const FontDescription& other);
    // Face names equal ignoring case, the six numbers exact.
    int32_t Matches(const char16_t* faceName, int32_t size, uint32_t styleFlags, uint32_t family, uint32_t colour,
                    int32_t angle, uint32_t charSet) const;

    // 16, 32 and 48 are kept, any other family is 0.
    static uint32_t NormaliseFamily(uint32_t family);

    int32_t valid = 0;
    int32_t number = 0;
    CXString faceName;
    int32_t size = 0;
    uint32_t styleFlags = 0;
    uint32_t colour = 0;
    int32_t angle = 0;
    int32_t weight = 0;
    uint32_t family = 0;
    int32_t fontObjectFlag = 0;
    uint32_t charSet = 0;
    uint32_t optionBits = 0x8000;
};

// The logical font of a description at a height and width.
LOGFONTW MakeLogicalFont(const FontDescription& font, int32_t height, int32_t width, uint32_t charSet);

// A new font handle that the caller deletes. Character sets 0 and 1 ask the
// job's VM window object (none: the description's own); a width of 0 on a
// condensed or expanded font is scaled from the average character width the
// destination measures for the plain font.
HFONT MakeFont(cabi::OutputDestination* destination, const FontDescription& font, int32_t height, int32_t width,
               PrintController* job);

}  // namespace print
