/*
 * Reads string and file sources to their end and compares the exact bytes the scanner would
 * receive. Both put a marker line before the text, but only an opened file gets a line end added
 * after it. The file tests place their files under the root provided by the file fixture and name
 * them by paths from that root.
 */
#include "compiler/front/input_source.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/files/file_root_fixture.h"

namespace {

using compiler::FileSource;
using compiler::StringSource;

std::string ReadAll(compiler::InputSource& source) {
    std::string all;
    char buffer[7];  // small, so that reads come in pieces
    // A result of zero or less ends the loop, and only the n bytes just read are appended, as the
    // buffer holds no terminator.
    for (int32_t n; (n = source.Read(buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<size_t>(n));
    return all;
}

// A string source adds nothing after its text, so an empty one gives just the marker line.
TEST(StringSource, MarkerLineThenTheTextAsItIs) {
    StringSource text("MK", "a\nb");
    EXPECT_EQ(ReadAll(text), "MK\r\na\nb");
    StringSource empty("MK", "");
    EXPECT_EQ(ReadAll(empty), "MK\r\n");
}

TEST(StringSource, TextConvertedToCodePage1252) {
    // U+20AC has its own byte, 0x80, while a character outside the code page becomes a question
    // mark.
    EXPECT_EQ(compiler::To1252(u"\u00E9\u20AC\u4E00"), "\xE9\x80?");
    EXPECT_EQ(compiler::To1252(u"abc", 2), "ab");
    EXPECT_EQ(compiler::To1252(nullptr), "");
}

// Long texts are copied four characters at a time: a character that needs
// the table, in any of the four places or in the tail, still gets it.
TEST(StringSource, LongTextsConvertEveryCharacterWhereverItStands) {
    // U+0080 and U+009F would fit in a byte but still give a question mark, so a check for values
    // below 256 is not enough. Some byte strings are split because a hex escape would otherwise
    // swallow the letters b to f that follow it.
    const struct {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"abcdefgh\u00FF\u00A0", "abcdefgh\xFF\xA0"},
        {u"\u20ACbcdefgh", "\x80" "bcdefgh"},
        {u"a\u0178cdefgh", "a\x9F" "cdefgh"},
        {u"ab\u4E00defgh", "ab?defgh"},
        {u"abc\u0080efgh", "abc?efgh"},
        {u"abcd\u009Fxyz", "abcd?xyz"},
        {u"abcdefgh\u0100", "abcdefgh?"},
        {u"\u0100\u0100\u0100\u0100\u00E9", "????\xE9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compiler::To1252(c.text.c_str(), static_cast<int32_t>(c.text.size())), c.bytes);
}

class FileSourceTest : public FileRootTest {};

TEST_F(FileSourceTest, FileEndsWithOneExtraLineEnd) {
    PutHostFile("src/code.txt", "x = 1");
    PutHostFile("src/empty.txt", "");
    FileSource code("MK");
    ASSERT_TRUE(code.Open(u"\\src\\code.txt", nullptr, nullptr));
    EXPECT_EQ(ReadAll(code), "MK\r\nx = 1\r\n");
    FileSource empty("MK");
    ASSERT_TRUE(empty.Open(u"\\src\\empty.txt", nullptr, nullptr));
    // Even an empty file gets its line end after the marker line.
    EXPECT_EQ(ReadAll(empty), "MK\r\n\r\n");
}

TEST_F(FileSourceTest, SearchesTheNameThenTwoDirectories) {
    PutHostFile("one/a.txt", "A");
    PutHostFile("two/b.txt", "B");
    struct Case {
        const char16_t* name;
        const char16_t* first;
        const char16_t* second;
        bool opened;
        const char* text;
    };
    // The name is tried alone, then in the first directory, then in the second; a null or empty
    // directory is passed over, and a closing backslash does no harm. When nothing opens, reading
    // still gives the marker line, but without the added line end.
    const Case cases[] = {
        {u"\\one\\a.txt", u"\\two", nullptr, true, "MK\r\nA\r\n"},
        {u"a.txt", u"\\one", u"\\two", true, "MK\r\nA\r\n"},
        {u"b.txt", u"\\one", u"\\two\\", true, "MK\r\nB\r\n"},
        {u"b.txt", nullptr, u"\\two", true, "MK\r\nB\r\n"},
        {u"b.txt", u"", u"\\two", true, "MK\r\nB\r\n"},
        {u"c.txt", u"\\one", u"\\two", false, "MK\r\n"},
        {u"", u"\\one", u"\\two", false, "MK\r\n"},
        {nullptr, u"\\one", u"\\two", false, "MK\r\n"},
    };
    for (const Case& c : cases) {
        FileSource source("MK");
        EXPECT_EQ(source.Open(c.name, c.first, c.second), c.opened);
        EXPECT_EQ(ReadAll(source), c.text);
    }
}

TEST_F(FileSourceTest, DirectoriesAreNotFiles) {
    PutHostFile("dir/sub/x.txt", "X");
    FileSource source("MK");
    // The name does exist under the directory, so the search must check what it found and not only
    // that it is there.
    EXPECT_FALSE(source.Open(u"sub", u"\\dir", nullptr));
}

}  // namespace
