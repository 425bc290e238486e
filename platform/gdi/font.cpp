/*
 * Turns a LOGFONTW into a font object with a fixed pixel size and ready metrics. CreateFontW fills
 * a LOGFONTW and passes it to CreateFontIndirectW, which calls MakeFont and registers the result
 * as a handle. MakeFont chooses the family, loads the shared face, and works out the vertical size
 * before the horizontal one. Sizes are in 26.6 fixed point, 64 units to a pixel, until the
 * constructor divides them for the metrics.
 */
#include "platform/gdi/font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/font_constants.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {
namespace {

constexpr long kMaxPixelSize = 4096;

int Round(double v) { return int(std::lround(v)); }

// Vertical measures scale with ppemY and widths with ppemX, so a condensed font keeps its line
// height.
FontMetrics ComputeMetrics(const FaceTables& t, double ppemX, double ppemY) {
    double sy = ppemY / t.unitsPerEm, sx = ppemX / t.unitsPerEm;
    FontMetrics m;
    m.ascent = Round(t.winAscent * sy);
    m.descent = Round(t.winDescent * sy);
    // Taken from the rounded ascent and descent, so the three values agree to the pixel.
    m.internalLeading = m.ascent + m.descent - Round(ppemY);
    int lineSpacing = t.hheaAscent + t.hheaDescent + t.lineGap;
    m.externalLeading = std::max(0, Round((lineSpacing - t.winAscent - t.winDescent) * sy));
    m.aveCharWidth = Round(t.avgCharWidth * sx);
    m.maxCharWidth = Round(t.maxAdvance * sx);
    // At least one pixel, or the line would vanish at small sizes.
    m.underlineThickness = std::max(1, Round(t.underlineThickness * sy));
    m.underlinePosition = Round(t.underlinePosition * sy);
    m.strikeoutThickness = std::max(1, Round(t.strikeoutSize * sy));
    m.strikeoutPosition = Round(t.strikeoutPosition * sy);
    return m;
}

// The em height in 26.6 pixels that a logical height asks for.
long EmSize26(const LOGFONTW& lf, const FaceTables& t) {
    // -16 gives 16 * 64 = 1024. Widening first keeps the lowest int from overflowing when negated.
    if (lf.lfHeight < 0) return long(-int64_t(lf.lfHeight)) * 64;
    // If ascent plus descent is 2560 units on an em of 2048, a cell height of 20 gives 20 * 2048 *
    // 64 / 2560 = 1024, an em of 16 pixels.
    if (lf.lfHeight > 0)
        return long(std::lround(double(lf.lfHeight) * t.unitsPerEm * 64 / (t.winAscent + t.winDescent)));
    return long(MulDiv(12, ScreenDpiY(), 72)) * 64;
}

}  // namespace

Font::Font(const LOGFONTW& lf, FontFace* face, long sizeX26, long sizeY26)
    : GdiObject(ObjectKind::Font), logical(lf), face(face), sized_(SizedFaceFor(face, sizeX26, sizeY26)) {
    metrics = ComputeMetrics(face->tables, sizeX26 / 64.0, sizeY26 / 64.0);
}

Turn TurnOf(int escapement) {
    // The second modulo makes negative angles positive: -900 becomes 2700.
    int tenths = ((escapement % 3600) + 3600) % 3600;
    switch (tenths) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: {
        double a = tenths * M_PI / 1800.0;
        return {std::cos(a), std::sin(a)};
    }
    }
}

Font* MakeFont(const LOGFONTW& asked) {
    LOGFONTW lf = asked;
    lf.lfFaceName[LF_FACESIZE - 1] = 0;  // a full, unterminated name is cut to 31 characters
    FaceFamily family = FamilyForName(lf.lfFaceName, lf.lfPitchAndFamily);
    FontFace* face = LoadFace(family, lf.lfWeight >= FW_SEMIBOLD, lf.lfItalic != 0);
    // `face` here is not owned: LoadFace keeps it and shares it between fonts.
    if (!face || !face->face) return nullptr;
    long sizeY = EmSize26(lf, face->tables);
    long sizeX = sizeY;
    if (lf.lfWidth != 0 && face->tables.avgCharWidth > 0) {
        double natural = double(face->tables.avgCharWidth) * sizeY / face->tables.unitsPerEm;
        // `natural` is the average width at sizeY in 26.6 units. If it is 512 (8 pixels) and
        // lfWidth is 4, the factor is 256 / 512, so sizeX is half of sizeY. The sign of lfWidth is
        // ignored.
        sizeX = long(std::lround(sizeY * (std::abs(double(lf.lfWidth)) * 64 / natural)));
    }
    // Sizes stay between 1 and kMaxPixelSize pixels, so a wild height cannot exhaust memory.
    sizeY = std::clamp(sizeY, 64L, kMaxPixelSize * 64);
    sizeX = std::clamp(sizeX, 64L, kMaxPixelSize * 64);
    return new Font(lf, face, sizeX, sizeY);
}

const char16_t* FontFaceName(const Font& font) { return FamilyFaceName(font.face->family); }

}  // namespace platform::gdi

using namespace platform::gdi;

HFONT CreateFontIndirectW(const LOGFONTW* lf) {
    if (!lf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Font* font = MakeFont(*lf);
    if (!font) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    // The unique_ptr takes over the raw pointer from MakeFont.
    return RegisterObject(std::unique_ptr<GdiObject>(font));
}

// The face name is read up to its terminator or 31 characters, whichever comes first.
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    lf.lfUnderline = BYTE(underline);
    lf.lfStrikeOut = BYTE(strikeOut);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    // The zeroed structure supplies the terminator. With a null face the name stays empty, so
    // pitch and family choose the font.
    for (int i = 0; face && i < LF_FACESIZE - 1 && face[i]; ++i) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}
