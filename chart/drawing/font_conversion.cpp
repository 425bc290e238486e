/*
 * Fills a zeroed LOGFONTW from a font description, turning points into pixels with the screen's
 * vertical resolution.
 */
#include "chart/drawing/font_conversion.h"

#include <cstring>

#include "frame/platform_helpers/mul_div.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi.h"

namespace chart {

void FontDescToLogFont(const frame::CXFontDesc& font, LOGFONTW* out) {
    std::memset(out, 0, sizeof *out);
    // The copy stops one unit short of the face array, where the memset has left the terminator.
    for (uint32_t i = 0; i + 1 < frame::CXFontDesc::kFaceUnits && font.faceName[i]; ++i)
        out->lfFaceName[i] = font.faceName[i];
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    // INT32_MIN has no positive counterpart, so it is replaced before negating.
    const int32_t points = font.size == INT32_MIN ? INT32_MAX : (font.size < 0 ? -font.size : font.size);
    // A negative height asks for character height, not cell height: 12 points at 96 dpi give -16.
    out->lfHeight = -frame::nMulDivRound(points, dpi, 72);
    out->lfWeight = font.styleFlags & frame::CXFontDesc::kBold ? 700 : 400;
    out->lfItalic = (font.styleFlags & frame::CXFontDesc::kItalic) != 0;
    out->lfUnderline = (font.styleFlags & frame::CXFontDesc::kUnderline) != 0;
    out->lfStrikeOut = (font.styleFlags & frame::CXFontDesc::kStrikeOut) != 0;
}

}  // namespace chart
