#include "platform/gdi/font.h"

#include <ft2build.h>
#include FT_SIZES_H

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
constexpr size_t kMaxCachedGlyphs = 512;

int Round(double v) { return int(std::lround(v)); }

FontMetrics ComputeMetrics(const FaceTables& t, double ppemX, double ppemY) {
    double sy = ppemY / t.unitsPerEm, sx = ppemX / t.unitsPerEm;
    FontMetrics m;
    m.ascent = Round(t.winAscent * sy);
    m.descent = Round(t.winDescent * sy);
    m.internalLeading = m.ascent + m.descent - Round(ppemY);
    int lineSpacing = t.hheaAscent + t.hheaDescent + t.lineGap;
    m.externalLeading = std::max(0, Round((lineSpacing - t.winAscent - t.winDescent) * sy));
    m.aveCharWidth = Round(t.avgCharWidth * sx);
    m.maxCharWidth = Round(t.maxAdvance * sx);
    m.underlineThickness = std::max(1, Round(t.underlineThickness * sy));
    m.underlinePosition = Round(t.underlinePosition * sy);
    m.strikeoutThickness = std::max(1, Round(t.strikeoutSize * sy));
    m.strikeoutPosition = Round(t.strikeoutPosition * sy);
    return m;
}

// The em height in 26.6 pixels that a logical height asks for.
long EmSize26(const LOGFONTW& lf, const FaceTables& t) {
    if (lf.lfHeight < 0) return long(-int64_t(lf.lfHeight)) * 64;
    if (lf.lfHeight > 0)
        return long(std::lround(double(lf.lfHeight) * t.unitsPerEm * 64 / (t.winAscent + t.winDescent)));
    return long(MulDiv(12, ScreenDpiY(), 72)) * 64;
}

}  // namespace

Font::Font(const LOGFONTW& lf, FontFace* face, long sizeX26, long sizeY26)
    : GdiObject(ObjectKind::Font), logical(lf), face(face) {
    latin_.fill(-1);
    metrics = ComputeMetrics(face->tables, sizeX26 / 64.0, sizeY26 / 64.0);
    FT_Size size = nullptr;
    if (FT_New_Size(face->face, &size) == 0) {
        ftSize = size;
        FT_Activate_Size(size);
        FT_Set_Char_Size(face->face, sizeX26, sizeY26, 72, 72);
    }
}

Font::~Font() {
    if (ftSize) FT_Done_Size(static_cast<FT_Size>(ftSize));
}

void Font::Activate() {
    FT_Activate_Size(static_cast<FT_Size>(ftSize));
    FT_Set_Transform(face->face, nullptr, nullptr);
}

int Font::Advance(char16_t c) {
    int* slot = c < 256 ? &latin_[c] : nullptr;
    if (slot && *slot >= 0) return *slot;
    if (!slot) {
        if (auto it = others_.find(c); it != others_.end()) return it->second;
    }
    Activate();
    int advance = 0;
    FT_UInt index = FT_Get_Char_Index(face->face, c);
    if (FT_Load_Glyph(face->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
        advance = int((face->face->glyph->metrics.horiAdvance + 32) >> 6);
    if (slot)
        *slot = advance;
    else
        others_[c] = advance;
    return advance;
}

Turn TurnOf(int escapement) {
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

const GlyphImage* Font::Glyph(char16_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
    Activate();
    FT_Face f = face->face;
    Turn t = TurnOf(logical.lfEscapement);
    FT_Matrix m{FT_Fixed(std::lround(t.cosA * 65536)), FT_Fixed(std::lround(-t.sinA * 65536)),
                FT_Fixed(std::lround(t.sinA * 65536)), FT_Fixed(std::lround(t.cosA * 65536))};
    FT_Set_Transform(f, &m, nullptr);
    bool ok = FT_Load_Glyph(f, FT_Get_Char_Index(f, c), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) == 0 &&
              FT_Render_Glyph(f->glyph, FT_RENDER_MODE_MONO) == 0;
    FT_Set_Transform(f, nullptr, nullptr);
    if (!ok) return nullptr;
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();  // bounds the memory of huge fonts
    const FT_Bitmap& bm = f->glyph->bitmap;
    GlyphImage g;
    g.left = f->glyph->bitmap_left;
    g.top = f->glyph->bitmap_top;
    g.width = int(bm.width);
    g.rows = int(bm.rows);
    g.pitch = (g.width + 7) / 8;
    for (int row = 0; row < g.rows; ++row) {
        const unsigned char* src = bm.buffer + int64_t(row) * bm.pitch;
        g.bits.insert(g.bits.end(), src, src + g.pitch);
    }
    return &glyphs_.emplace(c, std::move(g)).first->second;
}

Font* MakeFont(const LOGFONTW& asked) {
    LOGFONTW lf = asked;
    lf.lfFaceName[LF_FACESIZE - 1] = 0;  // a full, unterminated name is cut to 31 characters
    FaceFamily family = FamilyForName(lf.lfFaceName, lf.lfPitchAndFamily);
    FontFace* face = LoadFace(family, lf.lfWeight >= FW_SEMIBOLD, lf.lfItalic != 0);
    if (!face || !face->face) return nullptr;
    long sizeY = EmSize26(lf, face->tables);
    long sizeX = sizeY;
    if (lf.lfWidth != 0 && face->tables.avgCharWidth > 0) {
        double natural = double(face->tables.avgCharWidth) * sizeY / face->tables.unitsPerEm;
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
    GdiGuard guard(GdiLock());
    if (!lf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Font* font = MakeFont(*lf);
    if (!font) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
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
    for (int i = 0; face && i < LF_FACESIZE - 1 && face[i]; ++i) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}
