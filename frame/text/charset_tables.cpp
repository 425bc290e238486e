/*
 * Maps font character sets to code pages and languages, and languages back to character sets, by
 * scanning two constant tables. One table is keyed by character set, the other by primary
 * language, with a second answer where the sub-language decides. A key without a row answers 0.
 * For a language, that is also the number of the first character set.
 */
#include "frame/text/charset_tables.h"

#include "platform/system/modules.h"

namespace frame {
namespace {

struct CharsetRow {
    uint32_t charset;
    uint32_t codePage;
    uint32_t language;
};

// Sets 0, 255 and 65001 carry language 0, so bSetThreadLocaleForCharset does nothing for them.
constexpr CharsetRow kCharsets[] = {
    {0, 1252, 0},      {128, 932, 17},    {129, 949, 18},    {130, 1361, 18},
    {134, 936, 2052},  {136, 950, 1028},  {161, 1253, 8},    {162, 1254, 31},
    {163, 1258, 42},   {177, 1255, 13},   {178, 1256, 1},    {186, 1257, 37},
    {204, 1251, 1049}, {222, 874, 30},    {238, 1250, 21},   {255, 1252, 0},
    {65001, 65001, 0},
};

const CharsetRow* FindCharset(uint32_t charset) {
    for (const CharsetRow& row : kCharsets)
        if (row.charset == charset) return &row;
    return nullptr;
}

// Primary language -> character set; languages whose set depends on the
// sub-language carry it in `sublanguage` and `otherwise`.
struct LanguageRow {
    uint32_t primary;
    uint32_t charset;
    uint32_t sublanguage;  // 0: none
    uint32_t otherwise;
};

constexpr LanguageRow kLanguages[] = {
    {1, 178, 0, 0},   {2, 204, 0, 0},   {4, 136, 1, 134}, {5, 238, 0, 0},   {8, 161, 0, 0},
    {13, 177, 0, 0},  {14, 238, 0, 0},  {17, 128, 0, 0},  {18, 129, 0, 0},  {21, 238, 0, 0},
    {24, 238, 0, 0},  {25, 204, 0, 0},  {26, 204, 3, 238}, {27, 238, 0, 0}, {28, 238, 0, 0},
    {30, 222, 0, 0},  {31, 162, 0, 0},  {34, 204, 0, 0},  {35, 204, 0, 0},  {36, 238, 0, 0},
    {37, 186, 0, 0},  {38, 186, 0, 0},  {39, 186, 0, 0},  {42, 163, 0, 0},  {43, 65001, 0, 0},
    {47, 238, 0, 0},  {55, 65001, 0, 0}, {67, 204, 2, 238},
};

}  // namespace

uint32_t nCodePageFromCharset(uint32_t charset) {
    const CharsetRow* row = FindCharset(charset);
    return row ? row->codePage : 0;
}

uint32_t nLanguageFromCharset(uint32_t charset) {
    const CharsetRow* row = FindCharset(charset);
    return row ? row->language : 0;
}

uint32_t nCharsetFromLanguage(uint32_t language) {
    // A language identifier holds the primary language in its low 10 bits and the sub-language in
    // the next 6.
    const uint32_t primary = language & 0x3FF;
    const uint32_t sublanguage = (language >> 10) & 0x3F;
    for (const LanguageRow& row : kLanguages) {
        if (row.primary != primary) continue;
        // 1028 is primary 4 with sub-language 1 and gives 136; 2052 is primary 4 with sub-language
        // 2 and gives 134.
        if (row.sublanguage == 0 || row.sublanguage == sublanguage) return row.charset;
        return row.otherwise;
    }
    return 0;
}

uint8_t nCharsetByteFromLanguage(uint32_t language) {
    // Only the low 8 bits survive, so 65001 becomes 233.
    return uint8_t(nCharsetFromLanguage(language));
}

int32_t bSetThreadLocaleForCharset(uint32_t charset) {
    const uint32_t language = nLanguageFromCharset(charset);
    if (language == 0) return 0;
    HMODULE kernel = LoadLibraryW(u"KERNEL32.DLL");
    if (!kernel) return 0;
    using SetThreadLocaleFunction = BOOL (*)(LCID);
    const auto setThreadLocale = platform::modules::EntryPoint<SetThreadLocaleFunction>(kernel, "SetThreadLocale");
    // The language number serves as the locale identifier, with the sort order bits left at 0. The
    // call must come before FreeLibrary gives back the reference that keeps the entry point valid.
    const int32_t result = setThreadLocale ? setThreadLocale(language) : 0;
    FreeLibrary(kernel);
    return result;
}

}  // namespace frame
