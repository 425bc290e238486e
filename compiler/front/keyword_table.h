// The language's words: keywords (word, parser token, keyword index),
// reserved identifiers (word, element kind, index) and the bilingual table
// that both indexes point into, giving each word's French and English
// spelling. The scanner and the compile services read these tables.
#pragma once
#include <cstdint>
#include <string_view>

namespace compiler {

class NameHashTable;

struct KeywordRow {
    const char16_t* word;
    int32_t token;
    uint32_t index;  // row of the bilingual table; 0 for the marker keywords
};

struct ReservedRow {
    const char16_t* word;
    uint32_t kind;
    uint32_t index;
};

struct BilingualRow {
    const char16_t* french;
    const char16_t* english;
};

// The marker keywords first, then the others in index order.
extern const KeywordRow kKeywordRows[];
extern const uint32_t kKeywordRowCount;
extern const uint32_t kMarkerKeywordCount;
extern const ReservedRow kReservedRows[];
extern const uint32_t kReservedRowCount;
extern const BilingualRow kBilingualRows[];
extern const uint32_t kBilingualRowCount;

// Marker keywords that open a compiled text, by compile kind.
namespace marker_keyword {
inline constexpr const char16_t* kDynamic = u"_V_X_C_O_M_P_I_L_A_T_I_O_N_D_Y_N_A_M_I_Q_U_E_";
inline constexpr const char16_t* kEditor = u"_V_X_C_O_M_P_I_L_A_T_I_O_N_E_D_I_T_E_U_R_";
inline constexpr const char16_t* kWatch = u"_V_X_C_O_M_P_I_L_A_T_I_O_N_W_A_T_C_H_";
inline constexpr const char16_t* kExternalLanguage = u"_V_X_C_O_M_P_I_L_A_T_I_O_N_L_A_N_G_A_G_E_E_X_T_E_R_N_E";
}  // namespace marker_keyword

// Dictionary items: the value word holds the token (keywords) or the
// element kind (reserved identifiers), spareA the index.
bool RegisterKeywords(NameHashTable& keywords);
bool RegisterReservedIdentifiers(NameHashTable& reserved);

// The token of a keyword, compared folded; 0 for a word that is none. The
// scanner's lookup, answering as a dictionary filled by RegisterKeywords.
int32_t KeywordToken(std::u16string_view word);
// The same for a word in code page 1252 bytes.
int32_t KeywordToken(std::string_view bytes);

bool IsKeyword(NameHashTable* keywords, const char16_t* name);
// -1 for an empty name or a name that is no keyword.
int32_t KeywordIndex(NameHashTable* keywords, const char16_t* name);
// The dictionary's spelling and the token through `token`; null when none.
const char16_t* KeywordLookup(NameHashTable* keywords, const char16_t* name, int32_t* token);
// The element kind (0 when none or without a dictionary) and the spelling,
// from a dictionary filled by RegisterReservedIdentifiers: a name shaped
// like none of its rows is not looked for.
uint32_t ReservedLookup(NameHashTable* reserved, const char16_t* name, const char16_t** spelling);

enum class WordLanguage : uint32_t { French = 1, English = 2 };
// The bilingual spelling of a keyword, else of a reserved identifier; null when neither.
const char16_t* TranslateWord(NameHashTable* keywords, NameHashTable* reserved, const char16_t* name,
                              WordLanguage language);

}  // namespace compiler
