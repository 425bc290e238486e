/*
 * Keeps the values of a font and turns them into GDI font handles. MakeFont settles the character
 * set, has MakeLogicalFont fill the structure and creates the font; for a condensed or expanded
 * style it measures that font and creates another with an explicit width. The description's own
 * handle methods are defaults that yield nothing, for derived classes to override.
 */
#include "print/engine/fonts/font_description.h"

#include <algorithm>
#include <cstring>

#include "abi/output_destination.h"
#include "abi/vm_window_object.h"
#include "platform/text/char_case.h"
#include "print/engine/print_controller.h"

namespace print {

namespace {

constexpr int32_t kNormalWeight = 400;
constexpr int32_t kBoldWeight = 700;

struct WidthFactor {
    uint32_t bit;
    int64_t percent;
};
constexpr WidthFactor kWidthFactors[] = {{kFontWidth60, 60}, {kFontWidth120, 120}, {kFontWidth140, 140}};

uint32_t ResolveCharset(const FontDescription& font, PrintController* job) {
    if (font.charSet > 1 || !job) return font.charSet;
    cabi::VMWindowObject* window = job->GetVmWindowObject();
    if (!window) return font.charSet;
    uint32_t answer = window->QueryCharset(4, 0);
    window->Release();
    // An answer of 0 or 1 does not replace the description's own value.
    return answer > 1 ? answer : font.charSet;
}

// Width bits combine by multiplication: an average of 10 with the 120 and 140 bits gives 10 * 120
// * 140 / 10000 = 16.8, rounded to 17. The 64-bit product has room for all three factors.
int32_t ScaledWidth(int32_t average, uint32_t styleFlags) {
    int64_t width = average, divisor = 1;
    for (const WidthFactor& factor : kWidthFactors) {
        if (!(styleFlags & factor.bit)) continue;
        width *= factor.percent;
        divisor *= 100;
    }
    int64_t rounded = int64_t(double(width) / double(divisor) + 0.5);
    // The result stays at 1 or more because GDI takes a width of 0 as a request to choose the
    // width itself, which would lose the scaling.
    return rounded > 1 ? int32_t(std::min<int64_t>(rounded, INT32_MAX)) : 1;
}

}  // namespace

FontDescription::FontDescription() = default;

FontDescription::FontDescription(int32_t number, int32_t size, uint32_t styleFlags, const char16_t* faceName,
                                 uint32_t colour, int32_t angle, uint32_t charSet)
    : valid(1), number(number), faceName(faceName ? faceName : u""), size(size), styleFlags(styleFlags),
      colour(colour), angle(angle), weight(kNormalWeight), charSet(charSet) {}

// This form names a family instead of a face, and its character set of 1 lets ResolveCharset ask
// the job's window.
FontDescription::FontDescription(int32_t number, int32_t size, uint32_t styleFlags, uint32_t family,
                                 uint32_t colour, int32_t angle)
    : valid(1), number(number), size(size), styleFlags(styleFlags), colour(colour), angle(angle),
      weight(kNormalWeight), family(NormaliseFamily(family)), charSet(1) {}

HFONT FontDescription::GetFontHandle(cabi::OutputDestination*) { return nullptr; }

uint32_t FontDescription::Query() { return 0; }

void FontDescription::ReleaseFontHandle() {}

uint32_t FontDescription::NormaliseFamily(uint32_t family) {
    return family == 16 || family == 32 || family == 48 ? family : 0;
}

void FontDescription::CopyFrom(const FontDescription& other) {
    number = other.number;
    faceName = other.faceName;
    size = other.size;
    styleFlags = other.styleFlags;
    colour = other.colour;
    angle = other.angle;
    weight = other.weight;
    family = other.family;
    fontObjectFlag = other.fontObjectFlag;
    charSet = other.charSet;
    optionBits = other.optionBits;
    // The copy is marked valid whatever the source's own mark says.
    valid = 1;
}

int32_t FontDescription::Matches(const char16_t* face, int32_t fontSize, uint32_t flags, uint32_t fontFamily,
                                 uint32_t fontColour, int32_t fontAngle, uint32_t fontCharSet) const {
    // The table number and weight are not compared, so entries with different numbers can match. A
    // null face equals an empty name, and the family is normalised as the constructor did when
    // storing it.
    return _wcsicmp(faceName.GetText(), face ? face : u"") == 0 && size == fontSize && styleFlags == flags &&
           family == NormaliseFamily(fontFamily) && colour == fontColour && angle == fontAngle &&
           charSet == fontCharSet;
}

LOGFONTW MakeLogicalFont(const FontDescription& font, int32_t height, int32_t width, uint32_t charSet) {
    LOGFONTW logical;
    std::memset(&logical, 0, sizeof(logical));
    logical.lfHeight = height;
    logical.lfWidth = width;
    // GDI counts the angle in tenths of a degree, so 90 becomes 900.
    logical.lfEscapement = LONG(int64_t(font.angle) * 10);
    // The weight follows the bold bit; the description's weight field is not read.
    logical.lfWeight = font.styleFlags & kFontBold ? kBoldWeight : kNormalWeight;
    logical.lfItalic = font.styleFlags & kFontItalic ? 1 : 0;
    logical.lfUnderline = font.styleFlags & kFontUnderline ? 1 : 0;
    logical.lfStrikeOut = font.styleFlags & kFontStrikeOut ? 1 : 0;
    logical.lfCharSet = BYTE(charSet);
    logical.lfPitchAndFamily = BYTE(font.family);
    const char16_t* face = font.faceName.GetText();
    // Copying stops one short of the array's length, and the memset above supplies the terminator.
    for (int i = 0; i < LF_FACESIZE - 1 && face[i]; ++i) logical.lfFaceName[i] = face[i];
    return logical;
}

HFONT MakeFont(cabi::OutputDestination* destination, const FontDescription& font, int32_t height, int32_t width,
               PrintController* job) {
    uint32_t charSet = ResolveCharset(font, job);
    LOGFONTW logical = MakeLogicalFont(font, height, width, charSet);
    HFONT handle = CreateFontIndirectW(&logical);
    bool scaled = font.styleFlags & (kFontWidth60 | kFontWidth120 | kFontWidth140);
    // The first font is final when a width was given, no width bit is set or there is nothing to
    // measure with.
    if (!handle || width != 0 || !scaled || !destination) return handle;
    int32_t average = destination->GetAverageCharWidth(handle);
    // The trial font is deleted only after measuring, which leaves the caller a single handle to
    // own.
    DeleteObject(handle);
    logical.lfWidth = ScaledWidth(average, font.styleFlags);
    return CreateFontIndirectW(&logical);
}

}  // namespace print
