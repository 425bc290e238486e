/*
 * Pins down how .ini files are read and changed in place, and the 8-bit helpers beside that.
 * Reading ignores the case of section and key names and falls back to a default; writing changes
 * the addressed entries and leaves the other lines as they were. The line reader, the bounded
 * copies and the string class CXStringA are tested on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/files/ini_file.h"
#include "frame/files/os_file.h"
#include "platform/files/file_api.h"
#include "frame/text/cx_string_a.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

class IniFileTest : public FileRootTest {
protected:
    // The default is a word that no value in the test file equals, so a missing key shows in the
    // result.
    std::string Get8(const char* section, const char* key, const char* fallback = "none") {
        char out[64];
        frame::nGetPrivateProfileString8(section, key, fallback, out, sizeof out, u"\\p.ini");
        return out;
    }
};

TEST_F(IniFileTest, ReadingIgnoresCaseAndKeepsTrailingBlanks) {
    PutHostFile("p.ini", "; comment\r\n[Opt]\r\nno equals sign here\r\nColor = blue \r\n  Size=12abc\r\nEmpty =\r\n[Two]\r\nLast = x");
    EXPECT_EQ(Get8("opt", "COLOR"), "blue ");
    EXPECT_EQ(Get8("Opt", "Col"), "none");
    EXPECT_EQ(Get8("Two", "last"), "x"); // last line without CR LF
    // A null key lists the key names of the section, each closed by CR LF. The line without an
    // equals sign is no entry and is left out.
    EXPECT_EQ(Get8("Opt", nullptr), "Color\r\nSize\r\nEmpty\r\n");
    EXPECT_EQ(Get8("", nullptr), "Opt\r\nTwo\r\n");
    EXPECT_EQ(Get8("Nope", "x"), "none");
    // Digits are read up to the first other character. A key that is present without a value gives
    // the default 7, not 0.
    EXPECT_EQ(frame::nGetPrivateProfileInt(u"Opt", u"Size", 7, u"\\p.ini"), 12);
    EXPECT_EQ(frame::nGetPrivateProfileInt(u"Opt", u"Empty", 7, u"\\p.ini"), 7);
    EXPECT_EQ(frame::nGetPrivateProfileInt(u"Opt", u"Missing", 7, u"\\p.ini"), 7);
    // The value is 5 bytes with its trailing blank: a 5-byte read buffer takes blue and a
    // terminator and answers 4, then 3 units and a terminator fit into wide.
    char16_t wide[4];
    // The 8-bit read has one byte more than the out size and answers its own count.
    EXPECT_EQ(frame::nGetPrivateProfileString(u"Opt", u"Color", u"", wide, 4, u"\\p.ini"), 4);
    EXPECT_EQ(std::u16string(wide), u"blu"); // bounded by the out size
    char tiny[3];
    frame::nGetPrivateProfileString8("Opt", "Color", "", tiny, 3, u"\\p.ini");
    EXPECT_EQ(std::string(tiny), "bl");
    EXPECT_EQ(Get8("Opt", "Color", nullptr), "blue ");
    char out[8] = "x";
    EXPECT_EQ(frame::nGetPrivateProfileString8("Opt", "k", nullptr, out, 8, u"\\absent.ini"), 0);
}

TEST_F(IniFileTest, WritingInPlaceKeepsCrLf) {
    // Each step works on the file that the step before has left, so their order matters. A null
    // value removes the entry; a null key empties the section but keeps its header. The third step
    // adds a second line, because writing tells a from A while reading does not.
    struct Step {
        const char* section;
        const char* key;
        const char* value;
        const char* file;
    } steps[] = {
        {"Opt", "B", "2", "[Opt]\r\nA = 1\r\nB = 2\r\n[Two]\r\n"},
        {"Opt", "B", "3", "[Opt]\r\nA = 1\r\nB = 3\r\n[Two]\r\n"},
        {"Opt", "a", "4", "[Opt]\r\nA = 1\r\nB = 3\r\na = 4\r\n[Two]\r\n"},
        {"Sec", "K", "V", "[Opt]\r\nA = 1\r\nB = 3\r\na = 4\r\n[Two]\r\n[Sec]\r\nK = V\r\n"},
        {"Opt", "B", nullptr, "[Opt]\r\nA = 1\r\na = 4\r\n[Two]\r\n[Sec]\r\nK = V\r\n"},
        {"Opt", nullptr, nullptr, "[Opt]\r\n[Two]\r\n[Sec]\r\nK = V\r\n"},
        {"Sec", "Z", "9", "[Opt]\r\n[Two]\r\n[Sec]\r\nK = V\r\nZ = 9\r\n"},
    };
    PutHostFile("p.ini", "[Opt]\r\nA = 1\r\n[Two]\r\n");
    for (const Step& s : steps) {
        EXPECT_TRUE(frame::bWritePrivateProfileString8(s.section, s.key, s.value, u"\\p.ini"));
        EXPECT_EQ(HostFile("p.ini"), s.file);
    }
    EXPECT_FALSE(frame::bWritePrivateProfileString8(nullptr, "k", "v", u"\\p.ini"));
    PutHostFile("q.ini", "[S]\r\nA = 1"); // no final CR LF: the new entry starts its own line
    frame::bWritePrivateProfileString(u"S", u"B", u"2", u"\\q.ini");
    EXPECT_EQ(HostFile("q.ini"), "[S]\r\nA = 1\r\nB = 2\r\n");
}

TEST_F(IniFileTest, LineReaderAndBoundedCopies) {
    std::string longLine(100, 'x');
    PutHostFile("l.txt", longLine + "\r\nab\r\n");
    CXOsFile* f = new CXOsFile;
    f->AddRef();
    ASSERT_TRUE(f->Open(u"\\l.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, nullptr));
    CXStringA line;
    int32_t length = 0;
    // The result counts the bytes consumed, 100 + 2 for CR LF, and length the text alone. At the
    // end of the file the result is -1.
    EXPECT_EQ(frame::nReadIniLine(line, &length, *f), 102);
    EXPECT_EQ(length, 100);
    EXPECT_EQ(frame::nReadIniLine(line, &length, *f), 4);
    EXPECT_EQ(std::string(line.GetText()), "ab");
    EXPECT_EQ(frame::nReadIniLine(line, &length, *f), -1);
    f->Release();
    char out[5];
    // Five bytes hold 4 characters and the terminator, so the append after it finds no room and
    // adds 0. A count of -1 takes the source up to its terminator.
    EXPECT_EQ(frame::nCopyText8(out, 5, "abcdef", -1), 4);
    EXPECT_EQ(frame::nAppendText8(out, 5, "z", -1), 0);
    EXPECT_EQ(frame::nCopyText8(out, 5, "abcdef", 2), 2);
    EXPECT_EQ(std::string(out), "ab");
}

TEST(CXStringATest, DiffersFromTheWideStringWhereSaid) {
    CXStringA s("abcabc");
    s.ReplaceAll("", "x");
    EXPECT_EQ(std::string(s.GetText()), "abcabc");
    s.ReplaceAll("b", "XY");
    EXPECT_EQ(std::string(s.GetText()), "aXYcaXYc");
    CXStringA e("\xE9");
    // Characters are signed: 0xE9 is 233, and 233 - 256 = -23.
    EXPECT_EQ(e.GetAt(0), -23);
    CXStringA none;
    none.AppendN("abc", 0);
    EXPECT_EQ(none.GetText()[0], 0);
    EXPECT_TRUE(none.IsEmpty());
    CXStringA wide(u"d\u00E9j");
    EXPECT_EQ(std::string(wide.GetText()), "d\xE9j");
    // One byte for each character; UTF-8 would give 4.
    EXPECT_EQ(wide.GetLength(), 3);
    CXStringA t("  mid  ");
    t.Trim();
    EXPECT_EQ(std::string(t.GetText()), "mid");
    EXPECT_EQ(CXStringA("Hello World").FindNoCase("WORLD", 0), 6);
    EXPECT_TRUE(CXStringA("abc").EqualsNoCaseText("ABC"));
    EXPECT_TRUE(CXStringA().EqualsNoCaseText(""));
    EXPECT_FALSE(CXStringA().EqualsNoCaseText("a"));
    CXStringA f;
    f.Format("%s-%d-%5.2f", "x", 42, 3.14159);
    EXPECT_EQ(std::string(f.GetText()), "x-42- 3.14");
    EXPECT_EQ(std::string(CXStringA("abcdef").Mid(2, 3).GetText()), "cde");
    EXPECT_EQ(std::string(CXStringA("abcdef").Right(2).GetText()), "ef");
    EXPECT_EQ(CXStringA("a,b,c").Count(","), 2);
}

} // namespace
