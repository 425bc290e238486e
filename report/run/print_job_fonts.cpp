// The fonts the job creates on its device: one record per distinct font,
// identifiers from 1001 in creation order.
#include <new>

#include "abi/print_service.h"
#include "frame/platform_helpers/mul_div.h"
#include "platform/gdi/gdi_records.h"
#include "report/elements/positioned_element.h"
#include "report/run/print_job.h"

namespace report {

namespace {

constexpr int32_t kFirstFontId = 1001;
// When FontOption holds this value, the font's own character set is used; any other FontOption
// replaces it.
constexpr uint32_t kNoCharsetOverride = 127;
constexpr LONG kBoldWeight = 700;
constexpr uint32_t kPlain = 1, kItalic = 5, kUnderlined = 2, kStruckOut = 16, kBold = 8;
constexpr int32_t kPointsPerInch = 72, kEscapementPerDegree = 10;

// Records live on the heap and belong to the job's fonts array until ReleaseFonts deletes them.
struct FontRecord {
    LOGFONTW font;
    uint32_t colour;
    uint32_t extraStyle;
};

// The comparison respects case and stops at the terminator; two names that fill the whole array
// without one are equal if all characters match.
bool SameFace(const WCHAR* a, const WCHAR* b) {
    for (int i = 0; i < LF_FACESIZE; ++i) {
        if (a[i] != b[i]) return false;
        if (!a[i]) return true;
    }
    return true;
}

// Fields not compared here, such as lfWidth, do not make a font distinct: the first one recorded
// serves for both.
bool SameFont(const FontRecord& record, const LOGFONTW& font, uint32_t colour, uint32_t extraStyle) {
    const LOGFONTW& a = record.font;
    return a.lfHeight == font.lfHeight && a.lfWeight == font.lfWeight && a.lfItalic == font.lfItalic &&
           a.lfUnderline == font.lfUnderline && a.lfStrikeOut == font.lfStrikeOut &&
           a.lfEscapement == font.lfEscapement && a.lfCharSet == font.lfCharSet &&
           SameFace(a.lfFaceName, font.lfFaceName) && record.colour == colour &&
           record.extraStyle == extraStyle;
}

uint32_t FontStyle(const LOGFONTW& font, uint32_t extraStyle) {
    // The values share no bits, so adding works like combining: italic, underlined and bold give 5
    // + 2 + 8 = 15. Only a weight of exactly 700 counts as bold.
    uint32_t style = font.lfItalic ? kItalic : kPlain;
    if (font.lfUnderline) style += kUnderlined;
    if (font.lfStrikeOut) style += kStruckOut;
    if (font.lfWeight == kBoldWeight) style += kBold;
    return style | extraStyle;
}

}  // namespace

int32_t PrintJob::RegisterFont(const LOGFONTW* font, uint32_t colour, uint32_t extraStyle) {
    for (int32_t i = 0; i < fonts.Count(); ++i)
        if (SameFont(**static_cast<FontRecord**>(fonts.At(i)), *font, colour, extraStyle)) return i + kFirstFontId;
    auto* record = new (std::nothrow) FontRecord{*font, colour, extraStyle};
    if (!record) return 0;
    // A record that cannot be stored is deleted, and 0, which is never a valid identifier, is
    // answered.
    if (fonts.Append(&record) < 0) {
        delete record;
        return 0;
    }
    record->font.lfFaceName[LF_FACESIZE - 1] = 0;
    // The count already includes the new record, so the first font gets 1 + 1001 - 1 = 1001,
    // matching the index arithmetic of the search above and of FontEntry.
    const int32_t id = fonts.Count() + kFirstFontId - 1;
    // A negative height is in pixels and becomes points: -16 at 96 pixels per inch gives 12. Other
    // heights pass unchanged.
    const int32_t size =
        font->lfHeight >= 0 ? font->lfHeight : -frame::nMulDivRound(font->lfHeight, kPointsPerInch, ScreenPixelsY());
    const uint32_t charset = FontOption == kNoCharsetOverride ? font->lfCharSet : FontOption;
    if (device)
        device->CreateFontEx(id, size, FontStyle(*font, extraStyle), record->font.lfFaceName, colour,
                             font->lfEscapement / kEscapementPerDegree, charset);
    return id;
}

// An identifier outside the recorded range, 0 included, gives null. The pointer stays valid only
// until ReleaseFonts.
const LOGFONTW* PrintJob::FontEntry(int32_t id, uint32_t* colour, uint32_t* extraStyle) const {
    const int32_t index = id - kFirstFontId;
    if (index < 0 || index >= fonts.Count()) return nullptr;
    const FontRecord* record = *static_cast<FontRecord* const*>(fonts.At(index));
    if (colour) *colour = record->colour;
    if (extraStyle) *extraStyle = record->extraStyle;
    return &record->font;
}

void PrintJob::ReleaseFonts() {
    for (int32_t i = 0; i < fonts.Count(); ++i) delete *static_cast<FontRecord**>(fonts.At(i));
    fonts.RemoveAll();
}

}  // namespace report
