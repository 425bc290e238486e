#include "compiler/symbols/name_hash_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "compiler/symbols/name_folding.h"
#include "compiler/symbols/string_compare.h"
#include "tests/support/python_judge.h"

namespace {

using compiler::NameHashTable;
using compiler::NameItem;

TEST(NameHashTable, FindsNamesFoldedButOfTheSameLength) {
    NameHashTable table(109);
    table.Insert(u"\u00E9l\u00E9ment")->value = 7;
    EXPECT_EQ(table.FindValue(u"ELEMENT"), 7u);
    EXPECT_EQ(table.FindValue(u"Element"), 7u);
    EXPECT_EQ(table.FindValue(u"\u00C9L\u00C9MENT"), 7u);
    EXPECT_EQ(table.Find(u"elements"), nullptr);
    EXPECT_EQ(table.Find(u""), nullptr);
    EXPECT_EQ(table.Find(nullptr), nullptr);
    EXPECT_EQ(table.FindValue(u"absent"), 0u);
}

TEST(NameHashTable, NewerDuplicateFirstThenOlderByNextMatch) {
    NameHashTable table(53);
    table.Insert(u"nom")->value = 1;
    table.Insert(u"x")->value = 9;
    table.Insert(u"NOM")->value = 2;
    NameItem** link = nullptr;
    ASSERT_NE(table.Find(u"Nom", &link), nullptr);
    EXPECT_EQ((*link)->value, 2u);
    NameItem* older = table.NextMatch();
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->value, 1u);
    EXPECT_EQ(table.NextMatch(), nullptr);
    EXPECT_EQ(table.ItemCount(), 3);
}

TEST(NameHashTable, IteratesEveryItemAndClears) {
    NameHashTable table(5);
    for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e", u"f", u"g"}) table.Insert(name);
    table.Insert(u"forced", 3);
    int seen = 0;
    for (NameItem* item = table.First(); item; item = table.Next()) ++seen;
    EXPECT_EQ(seen, 8);
    // An item pushed into another bucket is found only when that is its own.
    EXPECT_EQ(table.Find(u"forced") != nullptr, table.BucketOf(u"forced") == 3);
    table.Clear();
    EXPECT_EQ(table.ItemCount(), 0);
    EXPECT_EQ(table.First(), nullptr);
    // A clear leaves no bucket holding an item, and the table fills again.
    for (const char16_t* name : {u"a", u"g", u"forced"}) EXPECT_EQ(table.Find(name), nullptr) << int(name[0]);
    table.Insert(u"g");
    table.Clear();
    EXPECT_EQ(table.Find(u"g"), nullptr);
}

// Items are carved from the table's blocks: names past a block, and more
// names than one block holds, are all found whole until the clear.
TEST(NameHashTable, NamesOfManyBlocksAndOneLongerThanABlock) {
    NameHashTable table(53);
    std::vector<std::u16string> names;
    for (int i = 0; i < 200; ++i)
        names.push_back(u"nom" + std::u16string(size_t(i % 7), u'x') + char16_t(u'A' + i % 26) + char16_t(u'0' + i / 26));
    names.push_back(std::u16string(1500, u'L'));
    for (size_t i = 0; i < names.size(); ++i) table.Insert(names[i].c_str())->value = uint32_t(i + 1);
    for (size_t i = 0; i < names.size(); ++i) {
        const NameItem* item = table.Find(names[i].c_str());
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->value, i + 1);
        EXPECT_EQ(std::u16string(item->name), names[i]);
    }
    table.Clear();
    EXPECT_EQ(table.Find(names.back().c_str()), nullptr);
}

TEST(NameHashTable, HashFollowsTheFoldedLowBytes) {
    // h = fold[c & 255] + 63 h, 16 bits; the empty name hashes as "#unnamed#".
    uint32_t h = 0;
    for (char c : std::string("ABC")) h = (static_cast<uint32_t>(c) + 63 * h) & 0xFFFF;
    EXPECT_EQ(NameHashTable::Hash(u"abc"), h);
    EXPECT_EQ(NameHashTable::Hash(u""), NameHashTable::Hash(u"#UNNAMED#"));
    EXPECT_EQ(NameHashTable::Hash(u"\u0152"), NameHashTable::Hash(u"R"));
}

// Characters above 0xFF fold as themselves: U+0152 and U+0161 are no R or a.
TEST(NameFolding, WideCharactersAreNotFoldedThroughTheirLowByte) {
    EXPECT_EQ(compiler::bFoldedNameEquals(u"\u0152uvre", u"Ruvre"), 0);
    EXPECT_EQ(compiler::bFoldedNameEquals(u"\u0161", u"a"), 0);
    EXPECT_EQ(compiler::bFoldedNameEquals(u"\u0152uvre", u"\u0152UVRE"), 1);
    NameHashTable table(109);
    table.Insert(u"R\u00E9sum\u00E9");
    EXPECT_EQ(table.Find(u"\u0152\u00E9sum\u00E9"), nullptr);
    EXPECT_NE(table.Find(u"resume"), nullptr);
    EXPECT_LT(compiler::CompareFolded(u"abc", u"ABD"), 0);
    EXPECT_GT(compiler::CompareFolded(u"abcd", u"ABC"), 0);
}

// The folding table against Unicode's decompositions, judged by Python.
TEST(NameFolding, TableMatchesUnicodeDecompositions) {
    std::string hex;
    char byte[3];
    for (uint8_t f : compiler::kNameFoldTable) {
        std::snprintf(byte, sizeof byte, "%02x", f);
        hex += byte;
    }
    const judge::Run run = judge::RunPythonFile("tests/compiler/symbols/judge_fold_table.py", {hex});
    EXPECT_EQ(run.status, 0) << run.out;
}

TEST(StringCompare, WholeStringsUnderTheCollation) {
    EXPECT_EQ(compiler::nCompareStrings(u"\u00E9t\u00E9", u"ETE", 3), 0);
    EXPECT_NE(compiler::nCompareStrings(u"\u00E9t\u00E9", u"ETE", 0), 0);
    EXPECT_EQ(compiler::nCompareStrings(u"abc", u"abd", 0x10001000u), -1);
    EXPECT_EQ(compiler::nCompareStrings(u"b", u"a", 0), 1);
}

}  // namespace
