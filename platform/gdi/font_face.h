// The Liberation faces behind logical fonts, loaded with FreeType from the
// font folder: RAZORA_FONTS when set, else Debian's
// /usr/share/fonts/truetype/liberation. Faces are loaded once and kept.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <string>

namespace platform::gdi {

enum class FaceFamily { Sans, Serif, Mono };

// What a face's files say, in font units.
struct FaceTables {
    int unitsPerEm = 2048;
    int winAscent = 0;
    int winDescent = 0;
    int hheaAscent = 0;
    int hheaDescent = 0;
    int lineGap = 0;
    int avgCharWidth = 0;
    int maxAdvance = 0;
    int underlinePosition = 0;
    int underlineThickness = 0;
    int strikeoutPosition = 0;
    int strikeoutSize = 0;
};

class FontFace {
public:
    // Held over every use of `face` that may change it (sizes, loading
    // glyphs): FreeType lets one thread at a time work on a face.
    std::mutex lock;
    FT_Face face = nullptr;
    FaceFamily family = FaceFamily::Sans;
    bool bold = false;
    bool italic = false;
    FaceTables tables;
    std::string path;  // the file the face was loaded from
};

// The family a face name maps to: "Arial", "Times New Roman" and "Courier
// New" (and the Liberation names) to theirs, an empty name by the pitch and
// family byte, any other name to Sans.
FaceFamily FamilyForName(const char16_t* name, int pitchAndFamily);

// The name the family answers to (GetTextFaceW).
const char16_t* FamilyFaceName(FaceFamily family);

// Null when the file cannot be loaded.
FontFace* LoadFace(FaceFamily family, bool bold, bool italic);

FT_Library FreeTypeLibrary();

}  // namespace platform::gdi
