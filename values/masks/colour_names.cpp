/*
 * Turns a French or English colour name in any letter case, or "#" and hexadecimal digits, into a
 * colour number with red in the lowest byte; an unknown name or null gives kNoColour.
 */
#include "values/masks/text_mask.h"

#include "frame/text/xstring.h"

namespace values {
namespace {

struct ColourName {
    const char16_t* french;
    const char16_t* english;
    uint32_t value;
};

constexpr ColourName kColourNames[] = {
    {u"Rouge", u"Red", 255},           {u"Vert", u"Green", 65280},      {u"Bleu", u"Blue", 0xFF0000},
    {u"Noir", u"Black", 0},            {u"Blanc", u"White", 0xFFFFFF},  {u"Jaune", u"Yellow", 65535},
    {u"Orange", u"Orange", 33023},
};

int32_t HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

uint32_t HexColour(const char16_t* digits) {
    uint32_t number = 0;
    for (int32_t d; (d = HexDigit(*digits)) >= 0; ++digits) number = (number << 4) | uint32_t(d);
    // Swaps red and blue: "#FF8000" is read as 0xFF8000 and becomes 0x0080FF, or 33023, the
    // table's orange. Digits above the lowest six are dropped.
    return ((number & 0xFF) << 16) | (number & 0xFF00) | ((number >> 16) & 0xFF);
}

}  // namespace

uint32_t nColourFromName(const char16_t* name) {
    if (!name) return kNoColour;
    if (*name == u'#') return HexColour(name + 1);
    CXString text(name);
    for (const ColourName& colour : kColourNames)
        if (text.EqualsNoCaseText(colour.french) || text.EqualsNoCaseText(colour.english)) return colour.value;
    return kNoColour;
}

}  // namespace values
