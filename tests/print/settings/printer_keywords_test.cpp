/*
 * Checks the lookup that turns a printer keyword and its value into a slot number, against a
 * vocabulary table kept here apart from the engine's own. The first test parses each table row,
 * looks up its pairings in both languages, then probes the row with unknown values to see the
 * catch-all. The totals at its end tie the table to the size of the engine's list, so an entry
 * added on one side alone makes the test fail. The second test covers accents, letter case,
 * unknown keys and empty input with single lookups.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "print/engine/settings/printer_keywords.h"

namespace {

using print::FindPrinterKeyword;

// Widens byte by byte, so it holds for ASCII only; accented text has to be written as u""
// literals, as EdgeCases does.
std::u16string U(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The vocabulary written out a second time, one keyword a line:
// "FR/EN catch-all-slot | VALUEFR/VALUEEN=slot ..." (- for no catch-all).
const char* const kVocabulary[] = {
    "ORIENTATION/ORIENTATION - | PORTRAIT/PORTRAIT=106 PAYSAGE/LANDSCAPE=109",
    "FORMATPAPIER/PAPERSIZE 72 | LETTRE/LETTER=31 LETTREPETIT/SMALLLETTER=32 TABLOIDE/TABLOID=33 "
    "GRANDLIVRE/LEDGER=34 LEGAL/LEGAL=35 RELEVE/STATEMENT=36 EXECUTIF/EXECUTIVE=37 A3/A3=38 A4/A4=30 "
    "A4PETIT/SMALLA4=39 A5/A5=40 B4/B4=41 B5/B5=42 FOLIO/FOLIO=43 QUARTO/QUARTO=44 10X14/10X14=45 "
    "11X17/11X17=46 NOTE/NOTE=47 ENVELOPPE9/ENVELOPE9=48 ENVELOPPE10/ENVELOPE10=49 ENVELOPPE11/ENVELOPE11=50 "
    "ENVELOPPE12/ENVELOPE12=51 ENVELOPPE14/ENVELOPE14=52 TAILLEC/CSIZE=53 TAILLED/DSIZE=54 TAILLEE/ESIZE=55 "
    "ENVELOPPEDL/ENVELOPEDL=56 ENVELOPPEC3/ENVELOPEC3=57 ENVELOPPEC4/ENVELOPEC4=58 ENVELOPPEC5/ENVELOPEC5=59 "
    "ENVELOPPEC6/ENVELOPEC6=60 ENVELOPPEC65/ENVELOPEC65=61 ENVELOPPEB4/ENVELOPEB4=62 ENVELOPPEB5/ENVELOPEB5=63 "
    "ENVELOPPEB6/ENVELOPEB6=64 ENVELOPPEITALIE/ENVELOPEITALY=65 ENVELOPPEMONARQUE/ENVELOPEMONARCH=66 "
    "ENVELOPPEPERSO/ENVELOPEPERSO=67 CONTINUAMERICAIN/FANFOLDUS=68 CONTINUALLEMANDSTD/FANFOLDGERMAN=69 "
    "CONTINUALLEMANDLGL/FANFOLDGERMANLGL=70 DEFINIUTILISATEUR/USERDEFINED=71",
    "FORMATPAPIERPERSO/USERDEFINED 73 |",
    "ALIMENTATIONPAPIER/PAPERSOURCE 87 | AUTO/AUTO=74 BAS/LOWER=75 CASSETTE/CASSETTE=76 MANUEL/MANUAL=77 "
    "ENVELOPPE/ENVELOPE=78 MILIEU/MIDDLE=79 ENVELOPPEMANUEL/ENVELOPEMANUAL=80 UNESEULE/ONLYONE=81 "
    "PETITFORMAT/SMALLFORMAT=82 GRANDECAPACITE/LARGECAPACITY=83 TRACTEUR/TRACTOR=84 GRANDFORMAT/LARGEFORMAT=85 "
    "HAUT/UPPER=86",
    "QUALITE/QUALITY 92 | HAUTE/HIGH=88 MOYENNE/MEDIUM=89 BASSE/LOW=90 BROUILLON/DRAFT=91",
    "COULEUR/COLOR 95 | COULEUR/COLOR=93 MONO/MONO=94",
    "RECTOVERSO/DUPLEX 99 | SIMPLE/SIMPLEX=96 VERTICAL/VERTICAL=97 HORIZONTAL/HORIZONTAL=98",
    "TRUETYPE/TRUETYPE 103 | BITMAP/BITMAP=100 CHARGE/DOWNLOAD=101 MATERIEL/HARDWARE=102",
    "DEFAUT/DEFAULT - | OUI/YES=104 NON/NO=105 VRAI/TRUE=104 FAUX/FALSE=105",
    "PORTRAIT/PORTRAIT 107 |",
    "PAYSAGE/LANDSCAPE 108 |",
    "HAUTEURPAGE/PAGEHEIGHT 110 |",
    "LARGEURPAGE/PAGEWIDTH 111 |",
    "COPIES/COPIES 112 |",
    "ECHELLE/SCALE 113 |",
    "RESOLUTIONY/YRESOLUTION 114 |",
    "FIGE/FIX 115 |",
    "SPOOLER/SPOOLER - | NORMAL/NORMAL=116 OPTIMISE/OPTIMIZE=117",
    "ASSEMBLE/ASSEMBLE - | OUI/YES=118 NON/NO=119",
    "MODE55/MODE55 - | OUI/YES=120 NON/NO=121",
    "TYPEIMPRIMANTE/PRINTERTYPE 122 |",
    "SUBSTITUTIONARIAL/ARIALSUBSTITUTION - | OUI/YES=123 NON/NO=124",
    "JUSTIFICATIONRTF/RTFJUSTIFICATION - | OUI/YES=125 NON/NO=126",
};

struct Spelling {
    std::string fr, en;
};

// Needs a slash in the text. Without one, find gives npos and slash + 1 wraps to 0, so both halves
// would hold the whole text.
Spelling Split(const std::string& pair) {
    const size_t slash = pair.find('/');
    return {pair.substr(0, slash), pair.substr(slash + 1)};
}

std::string Lower(std::string text) {
    // The cast keeps a negative char away from tolower, whose behaviour is undefined for it.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(PrinterKeywords, EverySpellingReachesItsSlot) {
    std::set<std::string> seen;
    int values = 0;
    for (const char* line : kVocabulary) {
        std::istringstream in(line);
        std::string names, catchAll, bar;
        in >> names >> catchAll >> bar;
        const Spelling keyword = Split(names);
        EXPECT_TRUE(seen.insert(keyword.fr).second) << keyword.fr;
        // A word that is the same in both languages, such as ORIENTATION, is inserted once; a
        // second insert would count as a duplicate.
        if (keyword.en != keyword.fr) {
            EXPECT_TRUE(seen.insert(keyword.en).second) << keyword.en;
        }
        std::string entry;
        // A row with nothing after the bar, such as PORTRAIT, skips this loop and has only its
        // catch-all checked.
        while (in >> entry) {
            const size_t equals = entry.find('=');
            const Spelling value = Split(entry.substr(0, equals));
            const int slot = std::stoi(entry.substr(equals + 1));
            ++values;
            // Languages and letter case are crossed: FORMATPAPIER and papersize, each with lettre
            // and LETTER, must all give 31.
            for (const std::string& k : {keyword.fr, Lower(keyword.en)})
                for (const std::string& v : {Lower(value.fr), value.en})
                    EXPECT_EQ(FindPrinterKeyword(U(k).c_str(), U(v).c_str()), slot) << k << " " << v;
        }
        // No row lists "zzz" or an empty value, so both reach the catch-all: 72 for FORMATPAPIER,
        // -1 for ORIENTATION, which has none.
        const int expected = catchAll == "-" ? -1 : std::stoi(catchAll);
        EXPECT_EQ(FindPrinterKeyword(U(keyword.fr).c_str(), u"zzz"), expected) << keyword.fr;
        EXPECT_EQ(FindPrinterKeyword(U(keyword.en).c_str(), u""), expected) << keyword.en;
    }
    EXPECT_EQ(std::size(kVocabulary), 23u);
    // One term for each row that has values, 83 in all. It counts entries, not distinct slots:
    // DEFAUT reaches 104 and 105 twice each. With the catch-alls the engine's list has 99.
    EXPECT_EQ(values, 42 + 2 + 13 + 4 + 2 + 3 + 3 + 4 + 2 + 2 + 2 + 2 + 2);
    EXPECT_EQ(print::PrinterKeywords().size(), size_t(values) + 16);  // and 16 catch-all entries
}

TEST(PrinterKeywords, EdgeCases) {
    // USERDEFINED is looked up here as a keyword of its own, slot 73; as a value of PAPERSIZE the
    // same word gives 71.
    struct Case {
        const char16_t* key;
        const char16_t* value;
        int32_t slot;
    } cases[] = {
        {u"Orientation", u"landscape", 109},
        {u"DEFAUT", u"peut-\u00EAtre", -1},
        {u"FORMATPAPIER", u"peut-\u00EAtre", 72},
        {u"PAPERSIZE", u"A3", 38},
        {u"PAPERSIZE", u"27", 72},
        {u"Paysage", u"", 108},
        {u"Qualit\u00E9", u"Haute", 88},
        {u"formatpapier", u"lettre", 31},
        {u"INCONNU", u"OUI", -1},
        {u"", u"", -1},
        {u"USERDEFINED", u"", 73},
        {u"SPOOLER", u"optimis\u00E9", 117},
    };
    for (const Case& c : cases) EXPECT_EQ(FindPrinterKeyword(c.key, c.value), c.slot);
}

}  // namespace
