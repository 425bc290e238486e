// Logical fonts: a LOGFONTW resolved to a Liberation face at a pixel size.
//
// Sizes: a negative height is the em height in pixels, a positive one the
// cell height (ascent plus descent), 0 is 12 points on the screen. A nonzero
// width is the average character width: the face is scaled horizontally to
// it (condensed and expanded faces). Glyph advances are the unhinted advances
// rounded to whole pixels, so measures depend on the font files alone.
#pragma once
#include <memory>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_records.h"
#include "platform/gdi/sized_face.h"

namespace platform::gdi {

class FontFace;

// The direction of text turned by `escapement` tenths of a degree, exact
// for the quarter turns so that turned text lands on whole pixels.
struct Turn {
    double cosA;
    double sinA;
};
Turn TurnOf(int escapement);

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int underlinePosition = 0;  // pixels below the baseline
    int underlineThickness = 1;
    int strikeoutPosition = 0;  // pixels above the baseline
    int strikeoutThickness = 1;
};

class Font : public GdiObject {
public:
    Font(const LOGFONTW& logical, FontFace* face, long sizeX26, long sizeY26);

    LOGFONTW logical;  // as asked, face name NUL-terminated
    FontFace* face;
    FontMetrics metrics;

    int Advance(char16_t c) { return sized_->Advance(c); }  // pixels
    // Null when the glyph cannot be rendered.
    std::shared_ptr<const GlyphImage> Glyph(char16_t c) { return sized_->Glyph(c, logical.lfEscapement); }

private:
    std::shared_ptr<SizedFace> sized_;
};

// Builds the font a LOGFONTW asks for; null when no face file can be read.
Font* MakeFont(const LOGFONTW& logical);

// The face name the font answers in GetTextFaceW.
const char16_t* FontFaceName(const Font& font);

}  // namespace platform::gdi
