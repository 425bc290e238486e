/*
 * Turns one key and value of settings text into at most one call on a PrinterSettings object.
 * FindPrinterKeyword scans kKeywords from the top and gives the slot of the first matching row;
 * CallSetter subtracts kFirstSetterSlot and uses the result as an index into kSetters, whose
 * entries are member pointers. The two tables are joined by slot numbers alone: COPIES=3 gives
 * slot 112, then index 82, then SetCopies with the text 3. Both tables are constant, so nothing is
 * remembered from one call to the next.
 */
#include "print/engine/settings/printer_keywords.h"

#include "frame/text/locale_compare.h"
#include "platform/text/compare_string.h"
#include "print/engine/settings/printer_settings.h"

namespace print {
namespace {

// Row order carries meaning. The rows of a keyword that name a value must stand before its row
// with null values, which accepts whatever is left: PAPERSIZE=A3 stops at slot 38, PAPERSIZE=XYZ
// runs on to slot 72. A keyword without such a row, like ORIENTATION or SPOOLER, ignores an
// unlisted value. Slots need be neither sorted nor unique: A4 has slot 30 in the middle of the
// paper rows, and YES and TRUE of DEFAULT share slot 104. PORTRAIT is both a value (106) and a
// keyword (107).
constexpr PrinterKeyword kKeywords[] = {
    {u"ORIENTATION", u"ORIENTATION", u"PORTRAIT", u"PORTRAIT", 106},
    {u"ORIENTATION", u"ORIENTATION", u"PAYSAGE", u"LANDSCAPE", 109},
    {u"FORMATPAPIER", u"PAPERSIZE", u"LETTRE", u"LETTER", 31},
    {u"FORMATPAPIER", u"PAPERSIZE", u"LETTREPETIT", u"SMALLLETTER", 32},
    {u"FORMATPAPIER", u"PAPERSIZE", u"TABLOIDE", u"TABLOID", 33},
    {u"FORMATPAPIER", u"PAPERSIZE", u"GRANDLIVRE", u"LEDGER", 34},
    {u"FORMATPAPIER", u"PAPERSIZE", u"LEGAL", u"LEGAL", 35},
    {u"FORMATPAPIER", u"PAPERSIZE", u"RELEVE", u"STATEMENT", 36},
    {u"FORMATPAPIER", u"PAPERSIZE", u"EXECUTIF", u"EXECUTIVE", 37},
    {u"FORMATPAPIER", u"PAPERSIZE", u"A3", u"A3", 38},
    {u"FORMATPAPIER", u"PAPERSIZE", u"A4", u"A4", 30},
    {u"FORMATPAPIER", u"PAPERSIZE", u"A4PETIT", u"SMALLA4", 39},
    {u"FORMATPAPIER", u"PAPERSIZE", u"A5", u"A5", 40},
    {u"FORMATPAPIER", u"PAPERSIZE", u"B4", u"B4", 41},
    {u"FORMATPAPIER", u"PAPERSIZE", u"B5", u"B5", 42},
    {u"FORMATPAPIER", u"PAPERSIZE", u"FOLIO", u"FOLIO", 43},
    {u"FORMATPAPIER", u"PAPERSIZE", u"QUARTO", u"QUARTO", 44},
    {u"FORMATPAPIER", u"PAPERSIZE", u"10X14", u"10X14", 45},
    {u"FORMATPAPIER", u"PAPERSIZE", u"11X17", u"11X17", 46},
    {u"FORMATPAPIER", u"PAPERSIZE", u"NOTE", u"NOTE", 47},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPE9", u"ENVELOPE9", 48},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPE10", u"ENVELOPE10", 49},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPE11", u"ENVELOPE11", 50},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPE12", u"ENVELOPE12", 51},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPE14", u"ENVELOPE14", 52},
    {u"FORMATPAPIER", u"PAPERSIZE", u"TAILLEC", u"CSIZE", 53},
    {u"FORMATPAPIER", u"PAPERSIZE", u"TAILLED", u"DSIZE", 54},
    {u"FORMATPAPIER", u"PAPERSIZE", u"TAILLEE", u"ESIZE", 55},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEDL", u"ENVELOPEDL", 56},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEC3", u"ENVELOPEC3", 57},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEC4", u"ENVELOPEC4", 58},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEC5", u"ENVELOPEC5", 59},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEC6", u"ENVELOPEC6", 60},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEC65", u"ENVELOPEC65", 61},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEB4", u"ENVELOPEB4", 62},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEB5", u"ENVELOPEB5", 63},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEB6", u"ENVELOPEB6", 64},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEITALIE", u"ENVELOPEITALY", 65},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEMONARQUE", u"ENVELOPEMONARCH", 66},
    {u"FORMATPAPIER", u"PAPERSIZE", u"ENVELOPPEPERSO", u"ENVELOPEPERSO", 67},
    {u"FORMATPAPIER", u"PAPERSIZE", u"CONTINUAMERICAIN", u"FANFOLDUS", 68},
    {u"FORMATPAPIER", u"PAPERSIZE", u"CONTINUALLEMANDSTD", u"FANFOLDGERMAN", 69},
    {u"FORMATPAPIER", u"PAPERSIZE", u"CONTINUALLEMANDLGL", u"FANFOLDGERMANLGL", 70},
    {u"FORMATPAPIER", u"PAPERSIZE", u"DEFINIUTILISATEUR", u"USERDEFINED", 71},
    {u"FORMATPAPIER", u"PAPERSIZE", nullptr, nullptr, 72},
    {u"FORMATPAPIERPERSO", u"USERDEFINED", nullptr, nullptr, 73},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"AUTO", u"AUTO", 74},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"BAS", u"LOWER", 75},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"CASSETTE", u"CASSETTE", 76},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"MANUEL", u"MANUAL", 77},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"ENVELOPPE", u"ENVELOPE", 78},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"MILIEU", u"MIDDLE", 79},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"ENVELOPPEMANUEL", u"ENVELOPEMANUAL", 80},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"UNESEULE", u"ONLYONE", 81},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"PETITFORMAT", u"SMALLFORMAT", 82},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"GRANDECAPACITE", u"LARGECAPACITY", 83},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"TRACTEUR", u"TRACTOR", 84},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"GRANDFORMAT", u"LARGEFORMAT", 85},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", u"HAUT", u"UPPER", 86},
    {u"ALIMENTATIONPAPIER", u"PAPERSOURCE", nullptr, nullptr, 87},
    {u"QUALITE", u"QUALITY", u"HAUTE", u"HIGH", 88},
    {u"QUALITE", u"QUALITY", u"MOYENNE", u"MEDIUM", 89},
    {u"QUALITE", u"QUALITY", u"BASSE", u"LOW", 90},
    {u"QUALITE", u"QUALITY", u"BROUILLON", u"DRAFT", 91},
    {u"QUALITE", u"QUALITY", nullptr, nullptr, 92},
    {u"COULEUR", u"COLOR", u"COULEUR", u"COLOR", 93},
    {u"COULEUR", u"COLOR", u"MONO", u"MONO", 94},
    {u"COULEUR", u"COLOR", nullptr, nullptr, 95},
    {u"RECTOVERSO", u"DUPLEX", u"SIMPLE", u"SIMPLEX", 96},
    {u"RECTOVERSO", u"DUPLEX", u"VERTICAL", u"VERTICAL", 97},
    {u"RECTOVERSO", u"DUPLEX", u"HORIZONTAL", u"HORIZONTAL", 98},
    {u"RECTOVERSO", u"DUPLEX", nullptr, nullptr, 99},
    {u"TRUETYPE", u"TRUETYPE", u"BITMAP", u"BITMAP", 100},
    {u"TRUETYPE", u"TRUETYPE", u"CHARGE", u"DOWNLOAD", 101},
    {u"TRUETYPE", u"TRUETYPE", u"MATERIEL", u"HARDWARE", 102},
    {u"TRUETYPE", u"TRUETYPE", nullptr, nullptr, 103},
    {u"DEFAUT", u"DEFAULT", u"OUI", u"YES", 104},
    {u"DEFAUT", u"DEFAULT", u"NON", u"NO", 105},
    {u"DEFAUT", u"DEFAULT", u"VRAI", u"TRUE", 104},
    {u"DEFAUT", u"DEFAULT", u"FAUX", u"FALSE", 105},
    {u"PORTRAIT", u"PORTRAIT", nullptr, nullptr, 107},
    {u"PAYSAGE", u"LANDSCAPE", nullptr, nullptr, 108},
    {u"HAUTEURPAGE", u"PAGEHEIGHT", nullptr, nullptr, 110},
    {u"LARGEURPAGE", u"PAGEWIDTH", nullptr, nullptr, 111},
    {u"COPIES", u"COPIES", nullptr, nullptr, 112},
    {u"ECHELLE", u"SCALE", nullptr, nullptr, 113},
    {u"RESOLUTIONY", u"YRESOLUTION", nullptr, nullptr, 114},
    {u"FIGE", u"FIX", nullptr, nullptr, 115},
    {u"SPOOLER", u"SPOOLER", u"NORMAL", u"NORMAL", 116},
    {u"SPOOLER", u"SPOOLER", u"OPTIMISE", u"OPTIMIZE", 117},
    {u"ASSEMBLE", u"ASSEMBLE", u"OUI", u"YES", 118},
    {u"ASSEMBLE", u"ASSEMBLE", u"NON", u"NO", 119},
    {u"MODE55", u"MODE55", u"OUI", u"YES", 120},
    {u"MODE55", u"MODE55", u"NON", u"NO", 121},
    {u"TYPEIMPRIMANTE", u"PRINTERTYPE", nullptr, nullptr, 122},
    {u"SUBSTITUTIONARIAL", u"ARIALSUBSTITUTION", u"OUI", u"YES", 123},
    {u"SUBSTITUTIONARIAL", u"ARIALSUBSTITUTION", u"NON", u"NO", 124},
    {u"JUSTIFICATIONRTF", u"RTFJUSTIFICATION", u"OUI", u"YES", 125},
    {u"JUSTIFICATIONRTF", u"RTFJUSTIFICATION", u"NON", u"NO", 126},
};

using Setter = void (PrinterSettings::*)(const char16_t*);

// Slots 30 to 126, in slot order.
constexpr Setter kSetters[] = {
    &PrinterSettings::SetPaperA4,
    &PrinterSettings::SetPaperLetter,
    &PrinterSettings::SetPaperLetterSmall,
    &PrinterSettings::SetPaperTabloid,
    &PrinterSettings::SetPaperLedger,
    &PrinterSettings::SetPaperLegal,
    &PrinterSettings::SetPaperStatement,
    &PrinterSettings::SetPaperExecutive,
    &PrinterSettings::SetPaperA3,
    &PrinterSettings::SetPaperA4Small,
    &PrinterSettings::SetPaperA5,
    &PrinterSettings::SetPaperB4,
    &PrinterSettings::SetPaperB5,
    &PrinterSettings::SetPaperFolio,
    &PrinterSettings::SetPaperQuarto,
    &PrinterSettings::SetPaper10x14,
    &PrinterSettings::SetPaper11x17,
    &PrinterSettings::SetPaperNote,
    &PrinterSettings::SetPaperEnvelope9,
    &PrinterSettings::SetPaperEnvelope10,
    &PrinterSettings::SetPaperEnvelope11,
    &PrinterSettings::SetPaperEnvelope12,
    &PrinterSettings::SetPaperEnvelope14,
    &PrinterSettings::SetPaperCSize,
    &PrinterSettings::SetPaperDSize,
    &PrinterSettings::SetPaperESize,
    &PrinterSettings::SetPaperEnvelopeDL,
    &PrinterSettings::SetPaperEnvelopeC3,
    &PrinterSettings::SetPaperEnvelopeC4,
    &PrinterSettings::SetPaperEnvelopeC5,
    &PrinterSettings::SetPaperEnvelopeC6,
    &PrinterSettings::SetPaperEnvelopeC65,
    &PrinterSettings::SetPaperEnvelopeB4,
    &PrinterSettings::SetPaperEnvelopeB5,
    &PrinterSettings::SetPaperEnvelopeB6,
    &PrinterSettings::SetPaperEnvelopeItaly,
    &PrinterSettings::SetPaperEnvelopeMonarch,
    &PrinterSettings::SetPaperEnvelopePerso,
    &PrinterSettings::SetPaperFanfoldUs,
    &PrinterSettings::SetPaperFanfoldGerman,
    &PrinterSettings::SetPaperFanfoldGermanLegal,
    &PrinterSettings::SetPaperUserDefined,
    &PrinterSettings::SetPaperOther,
    &PrinterSettings::SetPaperUserSize,
    &PrinterSettings::SetSourceAuto,
    &PrinterSettings::SetSourceLower,
    &PrinterSettings::SetSourceCassette,
    &PrinterSettings::SetSourceManual,
    &PrinterSettings::SetSourceEnvelope,
    &PrinterSettings::SetSourceMiddle,
    &PrinterSettings::SetSourceEnvelopeManual,
    &PrinterSettings::SetSourceOnlyOne,
    &PrinterSettings::SetSourceSmallFormat,
    &PrinterSettings::SetSourceLargeCapacity,
    &PrinterSettings::SetSourceTractor,
    &PrinterSettings::SetSourceLargeFormat,
    &PrinterSettings::SetSourceUpper,
    &PrinterSettings::SetSourceOther,
    &PrinterSettings::SetQualityHigh,
    &PrinterSettings::SetQualityMedium,
    &PrinterSettings::SetQualityLow,
    &PrinterSettings::SetQualityDraft,
    &PrinterSettings::SetQualityOther,
    &PrinterSettings::SetColourColour,
    &PrinterSettings::SetColourMono,
    &PrinterSettings::SetColourOther,
    &PrinterSettings::SetDuplexSimplex,
    &PrinterSettings::SetDuplexVertical,
    &PrinterSettings::SetDuplexHorizontal,
    &PrinterSettings::SetDuplexOther,
    &PrinterSettings::SetTrueTypeBitmap,
    &PrinterSettings::SetTrueTypeDownload,
    &PrinterSettings::SetTrueTypeHardware,
    &PrinterSettings::SetTrueTypeOther,
    &PrinterSettings::SetDefaultYes,
    &PrinterSettings::SetDefaultNo,
    &PrinterSettings::SetPortrait,
    &PrinterSettings::SetPortraitByKey,
    &PrinterSettings::SetLandscapeByKey,
    &PrinterSettings::SetLandscapeByValue,
    &PrinterSettings::SetPageHeight,
    &PrinterSettings::SetPageWidth,
    &PrinterSettings::SetCopies,
    &PrinterSettings::SetScale,
    &PrinterSettings::SetResolutionY,
    &PrinterSettings::SetFixed,
    &PrinterSettings::SetSpoolerNormal,
    &PrinterSettings::SetSpoolerOptimised,
    &PrinterSettings::SetCollateYes,
    &PrinterSettings::SetCollateNo,
    &PrinterSettings::SetMode55On,
    &PrinterSettings::SetMode55Off,
    &PrinterSettings::SetPrinterType,
    &PrinterSettings::SetArialSubstitutionOn,
    &PrinterSettings::SetArialSubstitutionOff,
    &PrinterSettings::SetRtfJustificationOn,
    &PrinterSettings::SetRtfJustificationOff,
};
// 126 - 30 + 1 makes 97 setters. The check covers the count alone: two swapped entries still
// compile and call each other's setter. A new slot at the end therefore needs its entry at the
// matching position, a higher kLastSetterSlot and a row in kKeywords. Index 8, for instance, must
// stay SetPaperA3, because the A3 row names slot 38.
static_assert(std::size(kSetters) == kLastSetterSlot - kFirstSetterSlot + 1);

// NORM_IGNORECASE lets lower case match and NORM_IGNORENONSPACE disregards accents, so Qualité
// equals QUALITE. The whole text has to match, not a prefix: A4 does not match A4PETIT. Blanks
// around a word are not removed here, which is why callers trim first.
bool Same(const char16_t* text, const char16_t* word) {
    return frame::nCompareText(text, word, NORM_IGNORECASE | NORM_IGNORENONSPACE) == 0;
}

// Key and value go through this separately, so FORMATPAPIER=LETTER, a French key with an English
// value, finds slot 31.
bool Either(const char16_t* text, const char16_t* fr, const char16_t* en) { return Same(text, fr) || Same(text, en); }

}  // namespace

// The view points at the constant table, which lives as long as the program, so a caller may hold
// on to it.
std::span<const PrinterKeyword> PrinterKeywords() { return kKeywords; }

// Gives -1 when no row has the key, and also when rows have it but none takes the value:
// DUPLEX=VERTICAL gives 97, DUPLEX=FOO gives 99 through the row with null values, and SPOOLER=FOO
// gives -1.
int32_t FindPrinterKeyword(const char16_t* key, const char16_t* value) {
    // Null counts as empty text, so the comparisons below get a real pointer. A key without a
    // value can still reach a keyword entry, as a bare LANDSCAPE does with slot 108.
    const char16_t* k = key ? key : u"";
    const char16_t* v = value ? value : u"";
    for (const PrinterKeyword& entry : kKeywords) {
        if (!Either(k, entry.keywordFr, entry.keywordEn)) continue;
        // The test of valueFr stands for both value columns, which are null together in the table.
        // A new row must fill both or neither: with valueEn alone null, a null word would reach
        // the comparison. When the value does not fit, the scan goes on, since a later row of the
        // same keyword may take it.
        if (!entry.valueFr || Either(v, entry.valueFr, entry.valueEn)) return entry.slot;
    }
    return -1;
}

// The setters are virtual and a call through a member pointer still dispatches, so the override of
// the object's own class runs: slot 38 on a PrinterDeviceSettings asks for paper code 8, while the
// base class falls back to SetPaperA4.
void CallSetter(PrinterSettings& settings, int32_t slot, const char16_t* value) {
    // Guards the index: -1, the answer for an unknown keyword, would otherwise read in front of
    // the table. Slots 0 to 29 are refused as well; those operations have other signatures and
    // cannot be called with a value text.
    if (slot < kFirstSetterSlot || slot > kLastSetterSlot) return;
    (settings.*kSetters[slot - kFirstSetterSlot])(value ? value : u"");
}

// An unknown keyword or value is passed over silently, and the caller gets no result to tell. The
// value text goes on to the setter even when a value entry matched.
void ApplyPrinterKeyword(PrinterSettings& settings, const char16_t* key, const char16_t* value) {
    CallSetter(settings, FindPrinterKeyword(key, value), value);
}

}  // namespace print
