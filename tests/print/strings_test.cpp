// Compare modes, the case-insensitive ReplaceAllEx and CXStringArray.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text/collation.h"
#include "frame/text/xstring.h"
#include "print/engine/compare_modes.h"
#include "print/engine/string_array.h"

namespace {

TEST(CompareModes, SignedAnswersByMode) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        uint32_t flags;
        int32_t expected;
    } cases[] = {
        {u"\u00c9lan", u"elan", 3, 0},
        {u"\u00c9lan", u"\u00e9lan", 1, 0},
        {u"a-b", u"ab", 4, 0},
        {u"a-b", u"ab", 0, -1},
        {u"ABC", u"abc", 0x10000001, 0},  // the collation bit is no mode
        {u"b", u"a", 0, 1},
        {u"", u"a", 7, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame::nCompareTextSigned(c.a, c.b, c.flags), c.expected) << c.flags;
    EXPECT_NE(frame::nCompareTextSigned(u"\u00c9lan", u"elan", 1), 0) << "the accent still differs";
    EXPECT_EQ(print::nCompareTextNoCase(u"ABC", u"abc", 0), 0);
    // A null text sorts before an empty one, and two nulls are equal, so null and empty stay
    // distinct in this order.
    EXPECT_EQ(print::nCompareTextNull(nullptr, u"", 0), -1);
    EXPECT_EQ(print::nCompareTextNull(u"", nullptr, 0), 1);
    EXPECT_EQ(print::nCompareTextNull(nullptr, nullptr, 0), 0);
    EXPECT_EQ(print::nCompareTextNull(u"x", u"x", 0), 0);
}

TEST(CompareModes, BoundedSystemComparison) {
    // With a limit of 3 both sides are cut to abc before the X and Y that differ; a limit of 4
    // lets them decide.
    EXPECT_EQ(print::nCompareStringN(u"abcX", u"abcY", 3, 0), 0);
    EXPECT_EQ(print::nCompareStringN(u"abcX", u"abcY", 4, 0), -1);
    EXPECT_EQ(print::nCompareStringN(u"ab", u"abc", 10, 0), -1) << "each text limited to its own length";
    EXPECT_EQ(print::nCompareStringN(u"ABC", u"abc", 3, 1), 0);
}

// Matches are taken from the left and the scan goes on after each match: aaa with aa replaced by b
// gives b for the first two letters, and the single a left over cannot match, hence ba. An empty
// search text changes nothing.
TEST(ReplaceAllEx, CaseSensitiveOrNot) {
    const struct {
        const char16_t* text;
        const char16_t* find;
        const char16_t* replacement;
        int32_t ignoreCase;
        const char16_t* expected;
    } cases[] = {
        {u"Abc abc", u"ABC", u"x", 1, u"x x"},
        {u"Abc abc", u"ABC", u"x", 0, u"Abc abc"},
        {u"Abc abc", u"abc", u"x", 0, u"Abc x"},
        {u"aaa", u"aa", u"b", 1, u"ba"},
        {u"\u00e9t\u00c9", u"\u00c9", u"e", 1, u"ete"},
        {u"abc", u"", u"x", 1, u"abc"},
        {u"", u"a", u"x", 1, u""},
        {u"AbAb", u"ab", u"", 1, u""},
    };
    for (const auto& c : cases) {
        CXString s(c.text);
        s.ReplaceAllEx(c.find, c.replacement, c.ignoreCase);
        EXPECT_EQ(std::u16string(s.GetText()), std::u16string(c.expected));
    }
}

// The texts are copied out, so a result stays valid when the array is edited afterwards. The index
// stays below Count because GetAt answers null outside the range.
std::vector<std::u16string> Texts(const print::CXStringArray& array) {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < array.Count(); ++i) texts.push_back(array.GetAt(i)->GetText());
    return texts;
}

TEST(StringArray, EditsAndFinds) {
    print::CXStringArray array;
    // Adding and inserting answer the new count, not the index of the new string.
    EXPECT_EQ(array.Add(u"b"), 1);
    EXPECT_EQ(array.AddString(CXString()), 2);
    EXPECT_EQ(array.InsertAt(u"a", 0), 3);
    // An insert position past the end, here 99 with three strings, appends.
    EXPECT_EQ(array.InsertString(CXString(u"\u00c9t\u00e9"), 99), 4);
    EXPECT_EQ(Texts(array), (std::vector<std::u16string>{u"a", u"b", u"", u"\u00c9t\u00e9"}));
    array.SetAt(u"B", 1);  // the replaced string goes (the sanitizers watch)
    array.SetAtString(CXString(u"c"), 2);
    // Index 4 equals the count, so the call is ignored and the array does not grow.
    array.SetAt(u"ignored", 4);
    array.RemoveAt(0);
    EXPECT_EQ(Texts(array), (std::vector<std::u16string>{u"B", u"c", u"\u00c9t\u00e9"}));
    EXPECT_EQ(array.GetAt(3), nullptr);
    EXPECT_EQ(array.GetAt(-1), nullptr);

    // The second argument asks for an exact match: b misses the stored B with 1 and finds it with
    // 0, which also lets accents go. The third is the index where the search starts; a start at or
    // past the count finds nothing.
    EXPECT_EQ(array.Find(u"b", 1, 0), -1);
    EXPECT_EQ(array.Find(u"b", 0, 0), 0);
    EXPECT_EQ(array.Find(u"ete", 0, 0), 2);
    EXPECT_EQ(array.Find(u"c", 1, 2), -1);
    EXPECT_EQ(array.Find(u"c", 1, array.Count()), -1);
    EXPECT_EQ(array.Find(u"c", 1, array.Count() + 5), -1);

    print::CXStringArray copy;
    EXPECT_EQ(copy.AddAll(array), 3);
    // Removing all strings keeps the allocated room, so the capacity is read before the call and
    // compared after it.
    const int32_t capacity = copy.Capacity();
    copy.RemoveAll();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.Capacity(), capacity);
}

TEST(StringArray, ThreeSortOrders) {
    print::CXStringArray array;
    for (const char16_t* text : {u"b", u"B", u"a", u"", u"C"}) array.Add(text);
    array.SortAscending();
    // The order is by character code, which puts the capitals B and C before a and b.
    EXPECT_EQ(Texts(array), (std::vector<std::u16string>{u"", u"B", u"C", u"a", u"b"}));
    array.SortDescending();
    EXPECT_EQ(Texts(array), (std::vector<std::u16string>{u"b", u"a", u"C", u"B", u""}));
    // b and B tie here, so their relative order is left unchecked and only the positions that are
    // certain are tested.
    array.SortNoCase();
    const std::vector<std::u16string> sorted = Texts(array);
    EXPECT_EQ(sorted.front(), u"");
    EXPECT_EQ(sorted.back(), u"C");
    EXPECT_EQ(CXString(sorted[1].c_str()).EqualsNoCaseText(u"a"), 1);
}

}  // namespace
