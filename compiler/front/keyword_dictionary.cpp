/*
 * Fills the keyword and reserved-word dictionaries from the constant rows and answers lookups from
 * them. Registration stores a row's token or kind in value and its index in spareA; the lookups
 * for tokens and kinds read the first, KeywordIndex and TranslateWord the second. Registration has
 * to come first, since a lookup in an unfilled dictionary finds no word.
 */
#include "compiler/front/keyword_table.h"

#include <string_view>

#include "compiler/front/word_shapes.h"
#include "compiler/symbols/name_hash_table.h"

namespace compiler {
namespace {

NameItem* FindWord(NameHashTable* table, const char16_t* name) {
    if (!table || !name || !*name) return nullptr;
    return table->Find(name);
}

const char16_t* Spelling(uint32_t index, WordLanguage language) {
    if (index >= kBilingualRowCount) return nullptr;
    const BilingualRow& row = kBilingualRows[index];
    return language == WordLanguage::French ? row.french : row.english;
}

// Names are looked up as reserved words before any declared name: most
// of them have no reserved word's shape.
const WordShapes kReservedShapes = [] {
    WordShapes shapes;
    for (uint32_t i = 0; i < kReservedRowCount; ++i) shapes.Note(kReservedRows[i].word);
    return shapes;
}();

bool MayBeReserved(const char16_t* name) {
    return name && kReservedShapes.MayHold(FoldNameChar(*name), std::u16string_view(name).size());
}

}  // namespace

bool RegisterKeywords(NameHashTable& keywords) {
    for (uint32_t i = 0; i < kKeywordRowCount; ++i) {
        NameItem* item = keywords.Insert(kKeywordRows[i].word);
        // Stops at the first failed insert; the rows before it stay in the dictionary.
        if (!item) return false;
        item->value = uint32_t(kKeywordRows[i].token);
        item->spareA = kKeywordRows[i].index;
    }
    return true;
}

bool RegisterReservedIdentifiers(NameHashTable& reserved) {
    for (uint32_t i = 0; i < kReservedRowCount; ++i) {
        NameItem* item = reserved.Insert(kReservedRows[i].word);
        if (!item) return false;
        item->value = kReservedRows[i].kind;
        item->spareA = kReservedRows[i].index;
    }
    return true;
}

bool IsKeyword(NameHashTable* keywords, const char16_t* name) { return FindWord(keywords, name) != nullptr; }

int32_t KeywordIndex(NameHashTable* keywords, const char16_t* name) {
    NameItem* item = FindWord(keywords, name);
    // A miss is -1 because 0 is a real answer: the marker keywords carry index 0.
    return item ? int32_t(item->spareA) : -1;
}

const char16_t* KeywordLookup(NameHashTable* keywords, const char16_t* name, int32_t* token) {
    NameItem* item = FindWord(keywords, name);
    if (!item) return nullptr;
    // Written on a hit only, whereas ReservedLookup sets its spelling to null on a miss.
    if (token) *token = int32_t(item->value);
    return item->name;
}

uint32_t ReservedLookup(NameHashTable* reserved, const char16_t* name, const char16_t** spelling) {
    // The shape test can only rule a name out; one that passes it still has to be found in the
    // dictionary.
    NameItem* item = MayBeReserved(name) ? FindWord(reserved, name) : nullptr;
    if (spelling) *spelling = item ? item->name : nullptr;
    return item ? item->value : 0;
}

const char16_t* TranslateWord(NameHashTable* keywords, NameHashTable* reserved, const char16_t* name,
                              WordLanguage language) {
    // A word present in both dictionaries is translated as a keyword. For "object" the index is
    // 29, and row 29 gives "objet" in French.
    if (NameItem* item = FindWord(keywords, name)) return Spelling(uint32_t(item->spareA), language);
    if (NameItem* item = FindWord(reserved, name)) return Spelling(uint32_t(item->spareA), language);
    return nullptr;
}

}  // namespace compiler
