/*
 * Checks the French and English keywords and reserved identifiers against the tables they are
 * registered from. The fixture fills two fresh dictionaries for each test, and lookups through
 * them are compared with the scanner's separate keyword index and with the rows themselves. The
 * last test needs no dictionary: it checks that the rows and the bilingual table agree, which
 * translation between the languages depends on.
 */
#include "compiler/front/keyword_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "compiler/front/input_source.h"
#include "compiler/symbols/name_folding.h"
#include "compiler/symbols/name_hash_table.h"

using namespace compiler;

namespace {

class KeywordTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(RegisterKeywords(keywords_));
        ASSERT_TRUE(RegisterReservedIdentifiers(reserved_));
    }
    // Gives -1 for a word that is not found, so that a failed lookup cannot be mistaken for a
    // token.
    int32_t Token(const char16_t* name) {
        int32_t token = -1;
        return KeywordLookup(&keywords_, name, &token) ? token : -1;
    }

    NameHashTable keywords_{109};
    NameHashTable reserved_{109};
};

TEST_F(KeywordTableTest, SpellingsFoldToTheirTokens) {
    struct Case {
        const char16_t* name;
        int32_t token;
    };
    // Case and accents do not matter, so PRIVEE and its accented form share 365. The two languages
    // may still have separate tokens: int is 332 and entier 333.
    for (const Case& c : {Case{u"si", 323}, Case{u"Si", 323}, Case{u"SI", 323}, Case{u"PRIVEE", 365},
                          Case{u"priv\u00e9e", 365}, Case{u"int", 332}, Case{u"entier", 333}, Case{u"court", 395},
                          Case{u"short", 394}, Case{u"_V_X_C_O_M_P_I_L_A_T_I_O_N_W_A_T_C_H_", 260},
                          Case{u"Total", -1}, Case{u"", -1}}) {
        EXPECT_EQ(Token(c.name), c.token) << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
    }
    EXPECT_EQ(KeywordLookup(&keywords_, nullptr, nullptr), nullptr);
    // The result is the spelling kept in the table, with its accent, and not the spelling asked
    // for.
    EXPECT_EQ(std::u16string(KeywordLookup(&keywords_, u"PRIVEE", nullptr)), u"PRIV\u00c9E");
}

// The scanner's index answers as the dictionary for every row, in any case
// and with or without accents, and for words that are no keyword.
TEST_F(KeywordTableTest, TheScannerIndexAnswersAsTheDictionary) {
    for (uint32_t i = 0; i < kKeywordRowCount; ++i) {
        std::u16string word = kKeywordRows[i].word;
        EXPECT_EQ(KeywordToken(word), kKeywordRows[i].token) << i;
        // The index also takes code page 1252 bytes, which must give the same token as the wide
        // text.
        EXPECT_EQ(KeywordToken(std::string_view(To1252(word.c_str()))), kKeywordRows[i].token) << i;
        // Folding removes case and accents, so this pass looks each keyword up in its barest form.
        for (char16_t& c : word) c = FoldNameChar(c);
        EXPECT_EQ(KeywordToken(word), Token(word.c_str())) << i;
    }
    for (const char16_t* word : {u"Total", u"x0", u"SIX", u"S", u"liberer", u"LIB\u00c8RER", u"\u0152uvre", u""}) {
        // The index answers 0 where Token answers -1, hence the max. SIX and S lie just beside the
        // keyword SI, so a match on a prefix would show here.
        EXPECT_EQ(KeywordToken(word), std::max(Token(word), 0));
        EXPECT_EQ(KeywordToken(std::string_view(To1252(word))), std::max(Token(word), 0));
    }
}

TEST_F(KeywordTableTest, MarkerKeywordsHaveNoIndex) {
    for (uint32_t i = 0; i < kMarkerKeywordCount; ++i) {
        EXPECT_TRUE(IsKeyword(&keywords_, kKeywordRows[i].word));
        // Index 0 stands for a marker keyword and -1 for no keyword at all, so a test for a
        // keyword must not treat 0 as a miss.
        EXPECT_EQ(KeywordIndex(&keywords_, kKeywordRows[i].word), 0);
        // Marker tokens run on from 258 in row order, so the third row has 260; moving a row
        // changes its token.
        EXPECT_EQ(kKeywordRows[i].token, int32_t(258 + i));
    }
    EXPECT_FALSE(IsKeyword(&keywords_, u""));
    EXPECT_EQ(KeywordIndex(&keywords_, u"Total"), -1);
}

TEST_F(KeywordTableTest, ReservedIdentifiers) {
    const char16_t* spelling = nullptr;
    EXPECT_EQ(ReservedLookup(&reserved_, u"null", &spelling), 72u);
    EXPECT_EQ(std::u16string(spelling), u"Null");
    EXPECT_EQ(ReservedLookup(&reserved_, u"MOIMEME", nullptr), 59u);
    EXPECT_EQ(ReservedLookup(&reserved_, u"Total", &spelling), 0u);
    // The pointer still held the spelling of the earlier hit, so null shows that a miss clears it.
    EXPECT_EQ(spelling, nullptr);
    EXPECT_EQ(ReservedLookup(nullptr, u"Null", nullptr), 0u);
    EXPECT_EQ(ReservedLookup(&reserved_, u"", nullptr), 0u);
    EXPECT_EQ(ReservedLookup(&reserved_, nullptr, nullptr), 0u);
    // Every row is found in any case and without accents, past the shape test.
    for (uint32_t i = 0; i < kReservedRowCount; ++i) {
        std::u16string word = kReservedRows[i].word;
        EXPECT_EQ(ReservedLookup(&reserved_, word.c_str(), nullptr), kReservedRows[i].kind) << i;
        for (char16_t& c : word) c = FoldNameChar(c);
        EXPECT_EQ(ReservedLookup(&reserved_, word.c_str(), nullptr), kReservedRows[i].kind) << i;
    }
}

TEST_F(KeywordTableTest, TranslateWords) {
    struct Case {
        const char16_t* name;
        WordLanguage language;
        const char16_t* word;
    };
    // The name may be in either language and may come from either dictionary: MySelf is a reserved
    // identifier, the others that translate are keywords. The result has the case of the bilingual
    // row, as in class and WHILE.
    for (const Case& c : {Case{u"classe", WordLanguage::English, u"class"},
                          Case{u"class", WordLanguage::French, u"classe"},
                          Case{u"MySelf", WordLanguage::French, u"MoiM\u00eame"},
                          Case{u"tantque", WordLanguage::English, u"WHILE"},
                          Case{u"sans signe", WordLanguage::English, nullptr},
                          Case{u"Total", WordLanguage::French, nullptr}}) {
        const char16_t* got = TranslateWord(&keywords_, &reserved_, c.name, c.language);
        // A null word marks a name without a translation; it must be handled before the string
        // comparison, which needs a real pointer.
        if (!c.word) {
            EXPECT_EQ(got, nullptr);
            continue;
        }
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(std::u16string(got), c.word);
    }
}

// Each word is one of the two spellings of the bilingual row its index names.
TEST(KeywordRowsTest, IndexesPointAtTheirOwnSpellings) {
    auto spelled = [](const char16_t* word, uint32_t index) {
        const BilingualRow& row = kBilingualRows[index];
        return std::u16string(word) == row.french || std::u16string(word) == row.english;
    };
    // Reserved identifiers take bilingual rows 0 to 27 and keywords 28 to 220. Adding a row means
    // changing these counts and the bounds below together.
    ASSERT_EQ(kBilingualRowCount, 221u);
    ASSERT_EQ(kReservedRowCount, 28u);
    for (uint32_t i = 0; i < kReservedRowCount; ++i) {
        EXPECT_EQ(kReservedRows[i].index, i);
        EXPECT_TRUE(spelled(kReservedRows[i].word, kReservedRows[i].index)) << i;
    }
    // Marker keywords are left out, as their index 0 would name a reserved identifier's row.
    for (uint32_t i = kMarkerKeywordCount; i < kKeywordRowCount; ++i) {
        ASSERT_GE(kKeywordRows[i].index, 28u);
        ASSERT_LT(kKeywordRows[i].index, 221u);
        EXPECT_TRUE(spelled(kKeywordRows[i].word, kKeywordRows[i].index)) << i;
        // Strictly rising indexes mean no two keywords share a bilingual row. The first one is not
        // compared, since the row before it is a marker.
        if (i > kMarkerKeywordCount) {
            EXPECT_LT(kKeywordRows[i - 1].index, kKeywordRows[i].index);
        }
    }
}

}  // namespace
