/*
 * Feeds IndexedTextFile with files packed by Python and checks the lookup by number: LoadIndex
 * takes in the sorted directory, then Open and ReadText fetch single texts from the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/files/indexed_text_file.h"
#include "platform/files/file_api.h"
#include "frame/text/xstring.h"
#include "tests/platform/files/file_root_fixture.h"
#include "tests/support/python_judge.h"

namespace {

// Python's struct writes the file: an independent view of the layout.
void WriteWithPython(const std::string& path, const std::string& script) {
    ASSERT_EQ(judge::RunPython(script, {path}).status, 0);
}

class IndexedTextFileTest : public FileRootTest {};

TEST_F(IndexedTextFileTest, FindsTextsThroughTheSortedDirectory) {
    // After the 20-byte header come a word, the pad length 4, the pad, the entry count and 12-byte
    // entries of key and offset. Offsets count from the first body byte, and a text takes 5 bytes
    // more than its length: key 10 lies at 5 + 3 = 8, key 700 at 8 + 5 + 9 = 22.
    WriteWithPython(Host("t.bin").string(), R"(import struct,sys
texts={3:b"abc",10:b"caf\xe9 noir",700:b""}
head=b"MVT\0"+struct.pack("<IIHBBHH",20,0x50001,0,12,6,0,0x40C)
d=4; body=b""; entries=b""
for k in sorted(texts):
    entries+=struct.pack("<IQ",k,len(body)); body+=b"\x07"+struct.pack("<I",len(texts[k]))+texts[k]
f=head+struct.pack("<II",0x101,d)+b"pad!"+struct.pack("<I",len(texts))+entries+body
open(sys.argv[1],"wb").write(f))");
    IndexedTextFile f;
    ASSERT_TRUE(f.LoadIndex(u"\\t.bin"));
    EXPECT_EQ(f.EntryCount(), 3u);
    EXPECT_EQ(f.FindText(5), 0u); // between two entries
    ASSERT_TRUE(f.Open(u"\\t.bin", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, nullptr));
    CXString text;
    EXPECT_TRUE(f.ReadText(10, text));
    EXPECT_EQ(std::u16string(text.GetText()), u"caf\u00E9 noir");
    char16_t small[4];
    // Answers the full length 9 although only 3 units and the terminator fit.
    EXPECT_EQ(f.ReadTextInto(10, small, 4), 9);
    EXPECT_EQ(std::u16string(small), u"caf");
    EXPECT_TRUE(f.ReadText(700, text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(f.ReadText(4, text));
    f.Close();
}

TEST_F(IndexedTextFileTest, ADamagedDirectoryFailsWithoutAllocating) {
    // The count claims 0x7FFFFFFF entries of 12 bytes, over 25 GB, with just 24 bytes behind it.
    WriteWithPython(Host("bad.bin").string(), R"(import struct,sys
head=b"MVT\0"+struct.pack("<IIHBBHH",20,1,0,12,6,0,0)
open(sys.argv[1],"wb").write(head+struct.pack("<III",0,0,0x7FFFFFFF)+b"x"*24))");
    IndexedTextFile f;
    EXPECT_FALSE(f.LoadIndex(u"\\bad.bin"));
    EXPECT_FALSE(f.IsOpen());
}

} // namespace
