/*
 * Exercises the shared strings and byte buffers, the conversions between them, and the string
 * array. Copies of a string or buffer point at one counted block, and an edit first gives its
 * holder a block of its own, so many cases check Data, RefCount and the other holder's text. Flag
 * 1 in the block header goes with an end marker, a last unit of 0xFFFF or a last byte of 0xFF; the
 * tests set it by hand and watch which operations carry or clear it. The editing calls that report
 * a status answer 0 on success, 100 when memory runs out and 108 for a size beyond the limit.
 */
#include "frame/memory/script_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/memory/block_header.h"
#include "frame/memory/script_buffer.h"
#include "frame/memory/script_string_array.h"
#include "tests/frame/memory/allocator_fixture.h"

namespace {

using frame::CXScriptBuffer;
using frame::CXScriptString;

std::u16string Of(const CXScriptString& s) { return std::u16string(s.Text(), s.Length()); }
// Built from pointer and length, so zero bytes inside the data, as wide text has them, take part
// in the comparison.
std::string Bytes(const CXScriptBuffer& b) { return std::string(reinterpret_cast<const char*>(b.Bytes()), b.Length()); }

class ScriptStringTest : public AllocatorTest {};

TEST_F(ScriptStringTest, CopyOnWriteKeepsTheOtherHolder) {
    const char16_t marked[] = {u'a', u'b', u'c', 0xFFFF, 0};
    CXScriptString first(marked);
    frame::HeaderOf(first.Data())->flags = 1;
    CXScriptString second(first);
    EXPECT_EQ(first.Data(), second.Data());
    EXPECT_EQ(first.RefCount(), 2u);

    // Cutting to two units removes the marker, so the new block's flag is 0, while the first
    // holder keeps its text and flag and is alone again.
    EXPECT_EQ(second.Truncate(2), 2u);
    EXPECT_NE(first.Data(), second.Data());
    EXPECT_EQ(Of(second), u"ab");
    EXPECT_EQ(second.Flags(), 0u);
    EXPECT_EQ(Of(first), marked);
    EXPECT_EQ(first.Flags(), 1u);
    EXPECT_EQ(first.RefCount(), 1u);

    // Appends and reserves change only their own holder.
    CXScriptString third(first);
    ASSERT_EQ(third.AppendChars(u"d", 1), 0u);
    // The reserve acts on a temporary that shares the block with first; it must move only the
    // temporary.
    ASSERT_EQ(CXScriptString(first).Reserve(400), 0u);
    EXPECT_EQ(Of(first), marked);
    EXPECT_EQ(third.Length(), 5u);
    EXPECT_EQ(third.Flags(), 0u);
}

TEST_F(ScriptStringTest, GrowingThroughThePoolKeepsTheTerminator) {
    void* spare = nullptr;  // a used 1000-byte block waiting in the pool
    ASSERT_EQ(Allocator().AllocateBlock(&spare, 1000), 0u);
    // Filling the block with a non-zero pattern makes sure that the terminator found later was
    // written by the move and is not a leftover zero.
    std::memset(spare, 0xBE, 1000);
    Allocator().ReleaseBlock(spare);
    CXScriptString text(u"pooled");
    ASSERT_EQ(text.Reserve(300), 0u);
    EXPECT_EQ(text.Data(), spare);
    // Reads up to the terminator without a length, so a missing one would bring pattern units into
    // the result.
    EXPECT_EQ(std::u16string(text.Text()), u"pooled");
}

TEST_F(ScriptStringTest, EndMarkerFollowsAppends) {
    CXScriptString marked(u"x\xFFFF");
    frame::HeaderOf(marked.Data())->flags = 1;
    CXScriptString text(u"ab");
    ASSERT_EQ(text.AppendString(marked), 0u);
    EXPECT_EQ(text.Flags(), 1u);
    // The flag follows the last piece: after an unmarked one the 0xFFFF unit stays in the middle
    // of the text, but the flag is cleared.
    ASSERT_EQ(text.AppendString(CXScriptString(u"c")), 0u);
    EXPECT_EQ(text.Flags(), 0u);
    CXScriptString empty;
    // Appending to an empty string takes over the other's block instead of copying it.
    ASSERT_EQ(empty.AppendString(marked), 0u);
    EXPECT_EQ(empty.Data(), marked.Data());
    // Source and destination are the same block here, and the five units must still be doubled
    // correctly to ten.
    ASSERT_EQ(text.AppendString(text), 0u);
    // The literals are split because a hex escape would otherwise swallow the following c as
    // another digit.
    EXPECT_EQ(Of(text), u"abx\xFFFF" u"cabx\xFFFF" u"c");
}

TEST_F(ScriptStringTest, ConversionsCarryTheEndMarker) {
    struct Case {
        uint32_t codePage;
        std::string bytes;
        uint32_t flags;
    };
    // In code page 1252 the flagged marker becomes the single byte 0xFF and the flag goes along.
    // In UTF-8 (65001) the unit is encoded as the ordinary three bytes EF BF BF and the flag is
    // dropped; the way back restores the same text in both cases.
    const Case cases[] = {{1252, "ab\xFF", 1}, {65001, "ab\xEF\xBF\xBF", 0}};
    for (const Case& c : cases) {
        CXScriptString source(u"ab\xFFFF");
        frame::HeaderOf(source.Data())->flags = 1;
        CXScriptBuffer buffer;
        ASSERT_EQ(buffer.SetFromString(source, c.codePage, 0, nullptr, nullptr), 0u);
        EXPECT_EQ(Bytes(buffer), c.bytes) << c.codePage;
        EXPECT_EQ(buffer.Flags(), c.flags) << c.codePage;

        CXScriptString back;
        ASSERT_EQ(back.SetFromBuffer(buffer, c.codePage, 0), 0u);
        EXPECT_EQ(Of(back), u"ab\xFFFF") << c.codePage;
        EXPECT_EQ(back.Flags(), c.flags) << c.codePage;
    }
    // Without the flag a high byte at the end is an ordinary character: 0xE9 becomes U+00E9.
    CXScriptBuffer latin("\xE9t\xE9", 3);
    CXScriptString text;
    ASSERT_EQ(text.SetFromBuffer(latin, 1252, 0), 0u);
    EXPECT_EQ(Of(text), u"\u00E9t\u00E9");
    // Converting zero bytes answers 105 and also clears the text held before.
    EXPECT_EQ(text.SetMultiByte("", 0, 1252, 0, 0), 105u);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(ScriptStringTest, AppendWithSeparator) {
    struct Case {
        const char16_t* value;
        const char16_t* piece;
        bool noSeparatorWhenEmpty;
        const char16_t* result;
    };
    // One separator ends up between the parts even if the value already ends with it or the piece
    // begins with it. An empty value still gets one unless the last argument forbids it, and an
    // empty piece adds nothing.
    const Case cases[] = {
        {u"C:", u"x", false, u"C:\\x"}, {u"C:\\", u"x", false, u"C:\\x"}, {u"C:", u"\\x", false, u"C:\\x"},
        {u"", u"x", false, u"\\x"},     {u"", u"x", true, u"x"},          {u"C:", u"", false, u"C:"},
    };
    for (const Case& c : cases) {
        CXScriptString value(c.value);
        ASSERT_EQ(value.AppendWithSeparator(u"\\", c.piece, c.noSeparatorWhenEmpty), 0u);
        EXPECT_EQ(Of(value), c.result) << std::string(c.value, c.value + 0);
    }
    CXScriptString joined(u"a");
    ASSERT_EQ(joined.AppendWithSeparator(u"", u"b", false), 0u);
    EXPECT_EQ(Of(joined), u"ab");
}

TEST_F(ScriptStringTest, SearchAndCount) {
    CXScriptString text(u"abcabc");
    EXPECT_EQ(text.FindText(u"", 0), -1);
    EXPECT_EQ(text.FindText(u"bc", 0), 1);
    EXPECT_EQ(text.FindText(u"bc", 2), 4);
    EXPECT_EQ(text.FindText(u"bc", 5), -1);
    EXPECT_EQ(text.FindText(u"abcabcd", 0), -1);
    // The start index bounds where a match may begin. 99 lies past the end and finds the last
    // match at 3; with 2 that match is out of reach, so the one at 0 is found.
    EXPECT_EQ(text.ReverseFindString(CXScriptString(u"abc"), 99), 3);
    EXPECT_EQ(text.ReverseFindString(CXScriptString(u"abc"), 2), 0);
    EXPECT_EQ(text.ReverseFindString(CXScriptString(u"x"), 5), -1);
    // Matches do not overlap: "aa" fits "aaaa" at 0, 1 and 2, but only 0 and 2 count.
    EXPECT_EQ(CXScriptString(u"aaaa").CountText(u"aa"), 2u);
    EXPECT_EQ(CXScriptString(u"aaaa").CountText(u""), 0u);
    EXPECT_EQ(CXScriptString().FindText(u"a", 0), -1);
}

TEST_F(ScriptStringTest, EditsToALength) {
    struct Case {
        const char16_t* value;
        uint32_t n;
        const char16_t* padded;
    };
    const Case cases[] = {{u"ab", 5, u"ab***"}, {u"abcdef", 5, u"abcde"}, {u"", 3, u"***"}, {u"ab", 2, u"ab"}};
    for (const Case& c : cases) {
        CXScriptString value(c.value);
        // PadRight sets the exact length, so a longer value is cut: six units with n = 5 leave
        // "abcde".
        ASSERT_EQ(value.PadRight(c.n, u'*'), 0u);
        EXPECT_EQ(Of(value), c.padded);
    }
    CXScriptString filled(u"abcdef");
    // The end index is exclusive and becomes the new length: filling 1 to 3 drops "def". A range
    // that starts at the length extends the text.
    ASSERT_EQ(filled.FillRange(1, 3, u'-'), 0u);
    EXPECT_EQ(Of(filled), u"a--");
    ASSERT_EQ(filled.FillRange(3, 6, u'+'), 0u);
    EXPECT_EQ(Of(filled), u"a--+++");
    CXScriptString blanks(u"ab   ");
    EXPECT_EQ(blanks.TrimRight(), 2u);
    EXPECT_EQ(Of(blanks), u"ab");
    EXPECT_EQ(blanks.Truncate(0xFFFFFFFFu), 2u);
    CXScriptString copied(u"abcd");
    // Arguments are source, count and position. The text ends after the copied part, here at 2 + 3
    // = 5.
    ASSERT_EQ(copied.CopyChars(u"XYZ", 3, 2), 0u);
    EXPECT_EQ(Of(copied), u"abXYZ");
}

TEST_F(ScriptStringTest, MidAndAssign) {
    CXScriptString text(u"abcdef");
    EXPECT_EQ(Of(text.Mid(2, 3)), u"cde");
    // Adding start and count in 32 bits would wrap to 3, so the count must be limited to the two
    // units left after index 4.
    EXPECT_EQ(Of(text.Mid(4, 0xFFFFFFFFu)), u"ef");
    EXPECT_EQ(Of(text.Mid(4, 10)), u"ef");
    EXPECT_TRUE(text.Mid(6, 1).IsEmpty());
    EXPECT_TRUE(text.Mid(1, 0).IsEmpty());
    CXScriptString part;
    part.Assign(text, 3);
    EXPECT_EQ(Of(part), u"abc");
    // A count covering the whole text shares the block instead of copying.
    part.Assign(text, 0xFFFFFFFFu);
    EXPECT_EQ(part.Data(), text.Data());
    part.Assign(text, 0);
    EXPECT_TRUE(part.IsEmpty());
    // The destination is also the source, so the part must be taken before the old text is given
    // up.
    ASSERT_EQ(text.MidInto(text, 1, 2), 0u);
    EXPECT_EQ(Of(text), u"bc");
}

TEST_F(ScriptStringTest, Comparisons) {
    EXPECT_LT(CXScriptString(u"ab").Compare(CXScriptString(u"abc")), 0);
    EXPECT_EQ(CXScriptString().Compare(CXScriptString()), 0);
    EXPECT_GT(CXScriptString(u"b").CompareText(u"abc"), 0);
    EXPECT_EQ(CXScriptString(u"abX").CompareN(CXScriptString(u"abY"), 2), 0);
    EXPECT_TRUE(CXScriptString(u"abc").StartsWith(CXScriptString(u"ab")));
    EXPECT_FALSE(CXScriptString(u"ab").StartsWith(CXScriptString(u"abc")));
    // Folding ignores case, accents and the hyphen.
    EXPECT_EQ(CXScriptString(u"\u00C9l\u00E9-phant").CompareFolded(CXScriptString(u"elephant")), 0);
    EXPECT_EQ(CXScriptString(u"  ab ").CompareTrimmed(CXScriptString(u"ab")), 0);
    EXPECT_LT(CXScriptString(u"   ").CompareTrimmed(CXScriptString(u"a")), 0);
    EXPECT_LT(CXScriptBuffer().CompareFolded(CXScriptBuffer("a\0", 2)), 0);
    EXPECT_EQ(CXScriptBuffer().CompareFolded(CXScriptBuffer()), 0);
}

TEST_F(ScriptStringTest, LimitsAndFailures) {
    CXScriptString text(u"keep");
    void* before = text.Data();
    EXPECT_EQ(text.Reserve(0x7FFFFF00u), 108u);
    EXPECT_EQ(text.PadRight(0x7FFFFF00u, u'x'), 108u);
    // The source holds a single unit, so the count has to be refused before anything is read from
    // it.
    EXPECT_EQ(text.SetChars(u"x", 0x7FFFFF00u), 108u);
    EXPECT_EQ(text.Data(), before);
    EXPECT_EQ(Of(text), u"keep");
    CXScriptBuffer bytes("ab", 2);
    EXPECT_EQ(bytes.Reserve(0x7FFFFF00u), 108u);
    EXPECT_EQ(Bytes(bytes), "ab");

    // Out of memory while unsharing: this holder ends empty, the other keeps its text.
    CXScriptString shared(text);
    frame::FailHeapAfter(0);
    // Appending needs an own block first. When that fails, the holder has already given up its
    // share, which is why the count of text is back at 1.
    EXPECT_EQ(shared.AppendChars(u"!", 1), 100u);
    EXPECT_TRUE(shared.IsEmpty());
    EXPECT_EQ(Of(text), u"keep");
    EXPECT_EQ(text.RefCount(), 1u);
}

TEST_F(ScriptStringTest, BufferOperations) {
    CXScriptBuffer buffer("abc", 3);
    frame::HeaderOf(buffer.Data())->flags = 1;
    CXScriptBuffer shared(buffer);
    // Unlike AppendChars on a string, appending bytes leaves the flag set.
    ASSERT_EQ(shared.AppendBytes("de", 2), 0u);
    EXPECT_EQ(shared.Flags(), 1u);
    EXPECT_EQ(Bytes(buffer), "abc");
    // A length beyond the end changes nothing, flag included, whereas truncating to exactly the
    // current length clears the flag.
    EXPECT_EQ(shared.Truncate(9), 5u);
    EXPECT_EQ(shared.Flags(), 1u);
    EXPECT_EQ(shared.Truncate(5), 5u);
    EXPECT_EQ(shared.Flags(), 0u);
    EXPECT_EQ(shared.FindBytes("cd", 2, 0), 2);
    ASSERT_EQ(shared.AppendWithSeparator("/", 1, "x", 1, false), 0u);
    EXPECT_EQ(Bytes(shared), "abcde/x");
    ASSERT_EQ(shared.CopyBytes("ZZ", 2, 1), 0u);
    EXPECT_EQ(Bytes(shared), "aZZ");

    CXScriptBuffer wide;
    ASSERT_EQ(wide.SetWideFromMultiByte("\xE9", 1, 1252, 0), 0u);
    // Wide text is kept as little-endian byte pairs, and Length counts bytes: one character gives
    // two.
    EXPECT_EQ(Bytes(wide), std::string("\xE9\0", 2));
    CXScriptBuffer narrow;
    ASSERT_EQ(narrow.SetFromWideBuffer(wide, 1252, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(Bytes(narrow), "\xE9");
}

TEST_F(ScriptStringTest, StringArray) {
    // Room for two strings at first, with a growth step of 3. Adding at index 2 makes the capacity
    // 2 + 3 = 5.
    frame::CXScriptStringArray array(2, 3);
    CXScriptString shared(u"one");
    ASSERT_EQ(array.Add(shared), 1u);
    EXPECT_EQ(shared.RefCount(), 2u);
    ASSERT_EQ(array.AddText(u"two"), 1u);
    ASSERT_EQ(array.AddText(u"three"), 1u);
    EXPECT_EQ(array.Capacity(), 5u);
    // Asking for an index past the end creates the empty strings up to it. The capacity becomes 9
    // + 3 = 12, counted from the index and not from the old capacity of 5.
    CXScriptString* far = array.ElementAt(9);
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(far->IsEmpty());
    EXPECT_EQ(array.Count(), 10u);
    EXPECT_EQ(array.Capacity(), 12u);
    EXPECT_EQ(Of(array[2]), u"three");
    array.RemoveAll();
    EXPECT_EQ(shared.RefCount(), 1u);
}

}  // namespace
