/*
 * Maps face names to three font families and loads their files through FreeType. FamilyForName
 * picks a family; LoadFace then builds the path from the folder, the family's stem and the style,
 * opens the file and copies its measures into FaceTables. Loaded faces stay in a map keyed by
 * family, bold and italic, so equal requests share one FontFace.
 */
#include "platform/gdi/font_face.h"

#include FT_TRUETYPE_TABLES_H

#include <cstdlib>
#include <map>
#include <tuple>

#include "platform/gdi/font_constants.h"

namespace platform::gdi {
namespace {

struct FamilyName {
    const char16_t* name;
    FaceFamily family;
};

constexpr FamilyName kFaceNames[] = {
    {u"Arial", FaceFamily::Sans},
    {u"Liberation Sans", FaceFamily::Sans},
    {u"Times New Roman", FaceFamily::Serif},
    {u"Liberation Serif", FaceFamily::Serif},
    {u"Courier New", FaceFamily::Mono},
    {u"Liberation Mono", FaceFamily::Mono},
};

struct FamilyFile {
    FaceFamily family;
    const char16_t* faceName;
    const char* stem;
};

// Needs one row per FaceFamily, as FileOf falls back to the first row. The faceName is the one
// reported back: a font asked for as "Liberation Sans" answers "Arial".
constexpr FamilyFile kFamilyFiles[] = {
    {FaceFamily::Sans, u"Arial", "LiberationSans"},
    {FaceFamily::Serif, u"Times New Roman", "LiberationSerif"},
    {FaceFamily::Mono, u"Courier New", "LiberationMono"},
};

const FamilyFile& FileOf(FaceFamily family) {
    for (const FamilyFile& f : kFamilyFiles)
        if (f.family == family) return f;
    return kFamilyFiles[0];
}

// Folds ASCII letters only, which is enough for the names in the table.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool SameName(const char16_t* a, const char16_t* b) {
    for (; *a && *b; ++a, ++b)
        if (Lower(*a) != Lower(*b)) return false;
    // True only if both names ended together: "Arial" against "Arial Black" compares the
    // terminator with a space.
    return *a == *b;
}

std::string FontFolder() {
    const char* folder = std::getenv("RAZORA_FONTS");
    // A variable that is set but empty counts as not set.
    return folder && *folder ? folder : "/usr/share/fonts/truetype/liberation";
}

FaceTables ReadTables(FT_Face face) {
    FaceTables t;
    t.unitsPerEm = face->units_per_EM;
    t.hheaAscent = face->ascender;
    // FreeType gives descents as negative numbers; here they are stored positive.
    t.hheaDescent = -face->descender;
    // The descender is still negative here: height 2400, ascender 1900 and descender -400 leave a
    // gap of 100.
    t.lineGap = face->height - face->ascender + face->descender;
    t.maxAdvance = face->max_advance_width;
    t.underlinePosition = -face->underline_position;
    t.underlineThickness = face->underline_thickness;
    // Fallback for a face without an OS/2 table. avgCharWidth then stays 0, and MakeFont skips
    // width scaling.
    t.winAscent = t.hheaAscent;
    t.winDescent = t.hheaDescent;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        t.winAscent = os2->usWinAscent;
        t.winDescent = os2->usWinDescent;
        t.avgCharWidth = os2->xAvgCharWidth;
        t.strikeoutPosition = os2->yStrikeoutPosition;
        t.strikeoutSize = os2->yStrikeoutSize;
    }
    return t;
}

}  // namespace

FaceFamily FamilyForName(const char16_t* name, int pitchAndFamily) {
    if (name && *name) {
        for (const FamilyName& f : kFaceNames)
            if (SameName(name, f.name)) return f.family;
        return FaceFamily::Sans;
    }
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return FaceFamily::Serif;
    case FF_MODERN: return FaceFamily::Mono;
    // Other families go by the two pitch bits, so only a fixed pitch gives Mono.
    default: return (pitchAndFamily & 3) == FIXED_PITCH ? FaceFamily::Mono : FaceFamily::Sans;
    }
}

const char16_t* FamilyFaceName(FaceFamily family) { return FileOf(family).faceName; }

FT_Library FreeTypeLibrary() {
    // Initialised once; a failure is remembered, and later calls get null too.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return library;
}

FontFace* LoadFace(FaceFamily family, bool bold, bool italic) {
    // Never freed, so the FontFace pointers handed out stay valid until the process ends.
    static auto* faces = new std::map<std::tuple<FaceFamily, bool, bool>, FontFace*>;
    static auto* facesLock = new std::mutex;  // also over the library, which makes the faces
    std::lock_guard guard(*facesLock);
    auto key = std::make_tuple(family, bold, italic);
    if (auto it = faces->find(key); it != faces->end()) return it->second;
    FT_Library library = FreeTypeLibrary();
    if (!library) return nullptr;
    const char* style = bold ? (italic ? "-BoldItalic" : "-Bold") : (italic ? "-Italic" : "-Regular");
    std::string path = FontFolder() + "/" + FileOf(family).stem + style + ".ttf";
    FT_Face face = nullptr;
    // A failed load is not stored, so the next request tries the file again.
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    auto* loaded = new FontFace;
    loaded->face = face;
    loaded->family = family;
    loaded->bold = bold;
    loaded->italic = italic;
    loaded->tables = ReadTables(face);
    loaded->path = path;
    (*faces)[key] = loaded;
    return loaded;
}

}  // namespace platform::gdi
