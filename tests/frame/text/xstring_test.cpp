/*
 * Exercises CXString from storage to parsing. A string without text may have no buffer at all or
 * an allocated empty one; GetBuffer tells the two apart, while GetText gives readable text in both
 * cases. Several cases pass a string a pointer into its own buffer, which has to stay readable
 * until the copy is done. Positions are zero-based, and searches that find nothing return -1.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/text/xstring.h"

namespace {

// Goes through GetText rather than GetBuffer, as a std::u16string can't be built from the null
// that an unallocated string's GetBuffer returns.
std::u16string S(const CXString& s) { return s.GetText(); }

// One string assigned texts of growing and shrinking lengths in turn, and
// tails of its own buffer, as a layout's text is from record to record.
TEST(XString, AssignAgainKeepsOrResizesTheBuffer) {
    const std::u16string longText(300, u'x');
    const char16_t* const texts[] = {u"Dupont", u"Li", u"", u"Marchand-Lefebvre", u"Li", longText.c_str(),
                                     u"a", u"Dupont"};
    CXString s;
    for (const char16_t* text : texts) {
        s.Assign(text);
        EXPECT_EQ(S(s), text);
        EXPECT_EQ(s.GetLength(), int32_t(std::u16string(text).size()));
    }
    s.Assign(longText.c_str());
    s.Assign(s.GetText() + 298);  // a short tail of a long buffer
    EXPECT_EQ(S(s), u"xx");
    s.Assign(u"abcdef");
    // Source and destination overlap here: "cdef" moves two units down within the same buffer.
    s.Assign(s.GetText() + 2);
    EXPECT_EQ(S(s), u"cdef");
}

TEST(XString, AssignAndStorage) {
    CXString s(u"abc");
    EXPECT_EQ(s.GetLength(), 3);
    s.Assign(s.GetText());  // own buffer: no change
    EXPECT_EQ(S(s), u"abc");
    s.Assign(s.GetText() + 1);  // a tail of the own buffer
    EXPECT_EQ(S(s), u"bc");
    // Assigning null drops the buffer, and the text then reads as empty.
    s.Assign(nullptr);
    EXPECT_EQ(s.GetBuffer(), nullptr);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(S(s), u"");
    const char16_t binary[] = {u'a', 0, u'b'};
    // The count decides the length, so the zero in the middle doesn't end the text and the unit
    // after it can be read.
    s.AssignBinary(binary, 3);
    EXPECT_EQ(s.GetAt(2), u'b');
    s.AssignChar(0);
    EXPECT_EQ(s.GetBuffer(), nullptr);
    CXString narrow("caf\xE9");
    EXPECT_EQ(S(narrow), u"caf\u00e9");
    CXString before;
    const char16_t* text = u"key=value=x";
    // The return value points just past the separator, so a caller can go on from there: the first
    // '=' is at 3, giving text + 4. The last one is at 9, giving text + 10.
    EXPECT_EQ(before.AssignBefore(text, u'='), text + 4);
    EXPECT_EQ(S(before), u"key");
    EXPECT_EQ(before.AssignBeforeLast(text, u'='), text + 10);
    EXPECT_EQ(S(before), u"key=value");
    // Without the separator the string is emptied and the start of the text comes back, which
    // tells this case from a match.
    EXPECT_EQ(before.AssignBefore(text, u'#'), text);
    EXPECT_TRUE(before.IsEmpty());
    // s is assigned first and copy is then built from it; the two must hold equal text in separate
    // buffers.
    CXString copy = s = u"xy";
    EXPECT_TRUE(copy.Equals(s));
    EXPECT_NE(copy.GetBuffer(), s.GetBuffer());
}

TEST(XString, Editing) {
    CXString s(u"x");
    s.AppendN(u"ab", 3);  // the final zero within the count is dropped
    EXPECT_EQ(S(s), u"xab");
    s.AppendN(u"abcdef", 2);
    EXPECT_EQ(S(s), u"xabab");
    s.Append(s.GetText());  // appending itself
    EXPECT_EQ(S(s), u"xababxabab");
    CXString empty;
    // Appending a zero unit adds nothing.
    empty.AppendChar(0);
    EXPECT_TRUE(empty.IsEmpty());
    empty.PrependChar(u'b');
    empty.PrependChar(u'a');
    empty.Prepend(u"<");
    EXPECT_EQ(S(empty), u"<ab");

    CXString five(u"abcde");
    // A start beyond the end deletes nothing, while a count that runs past the end is cut to what
    // is there.
    five.Delete(6, 1);
    EXPECT_EQ(S(five), u"abcde");
    five.Delete(2, 10);
    EXPECT_EQ(S(five), u"ab");
    // Growing fills with the given unit; shrinking ignores it and cuts.
    five.SetLength(5, u'x');
    EXPECT_EQ(S(five), u"abxxx");
    five.SetLength(1, u'x');
    EXPECT_EQ(S(five), u"a");
    CXString mid(u"abcdef");
    mid.Delete(1, 2);
    EXPECT_EQ(S(mid), u"adef");
    mid.Truncate(2);
    EXPECT_EQ(S(mid), u"ad");
    mid.Reverse();
    EXPECT_EQ(S(mid), u"da");

    CXString r(u"aba");
    r.ReplaceAll(u"a", u"aa");
    EXPECT_EQ(S(r), u"aabaa");
    // The count of 100 is cut to the four units after the start, so "aabaa" becomes "a" followed
    // by "Z".
    r.ReplaceRange(1, 100, u"Z");
    EXPECT_EQ(S(r), u"aZ");
    r.ReplaceRange(0, 1, u"xy");
    EXPECT_EQ(S(r), u"xyZ");
    CXString spaces(u"a b c");
    spaces.SpacesToNonBreaking();
    EXPECT_EQ(S(spaces), u"a\u00a0b\u00a0c");
    CXString t(u"  \u00e9t\u00e9  ");
    t.Trim();
    t.RemoveAccents();
    t.MakeUpper();
    EXPECT_EQ(S(t), u"ETE");
    CXString m(u"\u00c9l\u00e9-phant!");
    // Mode 7 has the same meaning as in nMapText: no accents, no punctuation, upper case.
    m.MapInPlace(7);
    EXPECT_EQ(S(m), u"ELEPHANT");
}

TEST(XString, Extraction) {
    CXString s(u"abcdef");
    // Right hands back an allocated buffer even for no units, whereas Mid beyond the end gives a
    // string with none.
    EXPECT_NE(s.Right(0).GetBuffer(), nullptr);  // allocated empty
    EXPECT_TRUE(s.Right(0).IsEmpty());
    EXPECT_NE(CXString().Right(3).GetBuffer(), nullptr);
    EXPECT_EQ(s.Mid(7, 1).GetBuffer(), nullptr);
    EXPECT_EQ(S(s.Mid(4, 10)), u"ef");
    EXPECT_EQ(S(s.MidFrom(2)), u"cdef");
    EXPECT_EQ(S(s.Left(2)), u"ab");
    EXPECT_EQ(S(s.Right(2)), u"ef");
    EXPECT_EQ(S(s.Right(10)), u"abcdef");
    // SpanIncluding takes leading units while they are in the set; SpanExcluding takes them until
    // one is in it.
    EXPECT_EQ(S(CXString(u"123ab").SpanIncluding(u"0123456789")), u"123");
    EXPECT_EQ(S(CXString(u"ab;c").SpanExcluding(u";")), u"ab");
    EXPECT_EQ(S(s.Concat(u"!")), u"abcdef!");
}

TEST(XString, Search) {
    CXString s(u"aXaXa");
    // The start position limits where a match may begin, but the result still counts from the
    // beginning of the string.
    EXPECT_EQ(s.FindChar(u'X', 2), 3);
    EXPECT_EQ(s.ReverseFindChar(u'a'), 4);
    EXPECT_EQ(s.Find(u"Xa", 2), 3);
    EXPECT_EQ(s.ReverseFind(u"aXa"), 2);  // overlapping occurrences count
    EXPECT_EQ(s.FindNoCase(u"xA", 0), 1);
    EXPECT_EQ(s.FindNoCase(u"aXaXaX", 0), -1);
    EXPECT_EQ(s.FindOneOf(u"X"), 1);
    EXPECT_EQ(s.Count(u"aXa"), 1);  // non-overlapping
    EXPECT_EQ(CXString().FindChar(u'a', 0), -1);
    EXPECT_EQ(CXString().Count(u"a"), 0);
    EXPECT_TRUE(CXString().Equals(CXString(u"")));
    // The comparison ignores accents as well as case, which the name doesn't say.
    EXPECT_TRUE(CXString(u"\u00c9lan").EqualsNoCase(CXString(u"elan")));
    EXPECT_FALSE(CXString(u"\u00c9lan").EqualsNoCase(CXString(u"elans")));
    EXPECT_TRUE(CXString().EqualsNoCaseText(u""));
    EXPECT_FALSE(CXString().EqualsNoCaseText(u"a"));
    EXPECT_TRUE(CXString(u"Report.x").StartsWith(u"Report"));
    EXPECT_TRUE(CXString(u"Report.x").StartsWithNoCase(u"REPORT"));
    EXPECT_FALSE(CXString(u"Rep").StartsWith(u"Report"));
}

TEST(XString, FieldsAndTokens) {
    CXString s(u"a;b;");
    CXString out;
    // Separators at the end count: "a;b;" has three fields, the last one empty. Field 2 is
    // therefore found and empty, while field 3 doesn't exist and gives 0.
    EXPECT_EQ(s.GetField(2, u";", out), 1);
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(s.GetField(3, u";", out), 0);
    // A negative index is answered with the first field.
    EXPECT_EQ(s.GetField(-1, u";", out), 1);
    EXPECT_EQ(S(out), u"a");
    CXString multi(u"one<>two<>three");
    int32_t index = 0, length = 0;
    EXPECT_EQ(multi.FindField(1, u"<>", &index, &length), 1);
    // "one" takes 3 units and the separator 2, so field 1 starts at 5.
    EXPECT_EQ(index, 5);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(multi.SetField(1, u"<>", u"2"), 1);
    EXPECT_EQ(S(multi), u"one<>2<>three");
    EXPECT_EQ(s.SetField(2, u";", u"c"), 1);  // starts at the end: appended
    EXPECT_EQ(S(s), u"a;b;c");
    // The string has fields 0 to 2, so 5 is refused.
    EXPECT_EQ(s.SetField(5, u";", u"c"), 0);
    EXPECT_EQ(CXString().GetField(0, u";", out), 0);

    CXString tokens(u"  one, two,,three ");
    // Unlike fields, tokens are never empty: the delimiters are a set and runs of them count as
    // one, so ",," leaves "three" as token 2.
    EXPECT_EQ(tokens.GetToken(0, u" ,", out), 1);
    EXPECT_EQ(S(out), u"one");
    EXPECT_EQ(tokens.GetToken(2, u" ,", out), 1);
    EXPECT_EQ(S(out), u"three");
    EXPECT_EQ(tokens.GetToken(3, u" ,", out), 0);
}

TEST(XString, ParseInteger) {
    // Parsing stops at the first unit that isn't a digit of the base: 1 * 16 + 15 = 31, and z ends
    // it. The other arguments are the start and the number of units, with -1 for the rest of the
    // string.
    EXPECT_EQ(CXString(u"1fz").ParseInteger(16, 0, -1), 31u);
    EXPECT_EQ(CXString(u"12a").ParseInteger(10, 0, -1), 12u);
    EXPECT_EQ(CXString(u"x1234").ParseInteger(10, 1, 2), 12u);
    // In base 36 z is worth 35: 35 * 36 + 35 = 1295.
    EXPECT_EQ(CXString(u"zz").ParseInteger(36, 0, -1), 1295u);
    EXPECT_EQ(CXString().ParseInteger(10, 0, -1), 0u);
    EXPECT_EQ(CXString(u"18446744073709551617").ParseInteger(10, 0, -1), 1u);  // wraps
}

TEST(XString, ReserveOnAnEmptyStringKeepsItEmpty) {
    CXString s;
    s.Reserve(10);
    // Reserving allocates without adding text, so the buffer exists while the length stays 0.
    EXPECT_NE(s.GetBuffer(), nullptr);
    EXPECT_EQ(s.GetLength(), 0);
    s.Append(u"abc");
    EXPECT_EQ(std::u16string(s.GetText()), u"abc");
    s.Reserve(20);
    EXPECT_EQ(std::u16string(s.GetText()), u"abc");
}

}  // namespace
