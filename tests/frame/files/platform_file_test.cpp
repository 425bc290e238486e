/*
 * Checks the 20-byte header that CXPlatformFile puts before its contents, and streams stored
 * inside a file. Written headers are compared byte by byte, and for reading the Header helper
 * builds good and bad ones by hand. The type given to the constructor decides which files
 * OpenWithHeader accepts, with 0 for any type.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/files/platform_file.h"
#include "frame/streams/memory_stream.h"
#include "platform/files/file_api.h"
#include "platform/text/locale_info.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

constexpr uint32_t kShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

// size is only what the header states, not the true length, so a test can make the two disagree.
// The fixed part has 4 + 8 + 8 = 20 bytes.
std::string Header(uint32_t size, uint32_t type, uint8_t product, std::string after = "") {
    // A braced list keeps the zero byte, where construction from a plain literal would stop.
    std::string h = {'M', 'V', 'T', '\0'};
    for (uint32_t v : {size, type})
        for (int i = 0; i < 4; ++i)
            h += char(v >> (8 * i));
    h += std::string{'\0', '\0', 12, char(product), 5, 0, 0x0C, 0x04};
    return h + after;
}

class PlatformFileTest : public FileRootTest {};

TEST_F(PlatformFileTest, WrittenHeaderHasItsExactBytes) {
    CXPlatformFile f(0x20001);
    ASSERT_TRUE(f.OpenWithHeader(u"\\h.bin", 5, GENERIC_READ | GENERIC_WRITE, kShare, CREATE_ALWAYS, 0, 0));
    f.Close();
    std::string bytes = HostFile("h.bin");
    ASSERT_EQ(bytes.size(), 20u);
    // Numbers are little-endian, so type 0x20001 is 01 00 02 00. The last two header bytes depend
    // on the user's language and are compared separately.
    std::string expected = {0x4D, 0x56, 0x54, 0x00, 0x14, 0x00, 0x00, 0x00, 0x01, 0x00,
                            0x02, 0x00, 0x00, 0x00, 0x0C, 0x06, 0x05, 0x00};
    EXPECT_EQ(bytes.substr(0, 18), expected);
    LANGID lang = GetUserDefaultLangID();
    EXPECT_EQ(uint8_t(bytes[18]) | uint8_t(bytes[19]) << 8, lang);
}

TEST_F(PlatformFileTest, ReadHeaderChecksMagicTypeAndSize) {
    PutHostFile("big.bin", Header(24, 4, 20, "abcdXY"));
    CXPlatformFile any(0);
    ASSERT_TRUE(any.OpenWithHeader(u"\\big.bin", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0));
    EXPECT_EQ(any.FileType(), 4u);
    EXPECT_EQ(any.HeaderSize(), 24u);
    // Opening stops after the 20 fixed bytes, not at the stated 24; ReadHeader answers where the
    // contents begin.
    EXPECT_EQ(any.GetPosition(), 20u);
    uint64_t offset = 0;
    EXPECT_TRUE(any.ReadHeader(&offset));
    EXPECT_EQ(offset, 24u); // continues after the stated size
    any.Close();
    CXPlatformFile three(3);
    EXPECT_FALSE(three.OpenWithHeader(u"\\big.bin", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0));
    EXPECT_FALSE(three.IsOpen());
    // States 19, one less than the fixed part, so it is refused although all 20 bytes are there.
    PutHostFile("small.bin", Header(19, 4, 0));
    CXPlatformFile small(0);
    EXPECT_FALSE(small.OpenWithHeader(u"\\small.bin", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0));
    EXPECT_EQ(CXPlatformFile::nGetFileProductCode(u"\\big.bin"), 20u);
    EXPECT_EQ(CXPlatformFile::nGetFileProductCode(u"\\none"), 0u);
    EXPECT_EQ(CXPlatformFile::GetFileTypeOfPath(u"\\big.bin"), 4);
    EXPECT_EQ(CXPlatformFile::GetFileTypeOfPath(u"\\none"), -1);
    EXPECT_EQ(std::u16string(CXPlatformFile::ProductName(20)), u"VXEtat Utilisateur");
    EXPECT_EQ(CXPlatformFile::ProductName(7), nullptr);
    EXPECT_TRUE(CXPlatformFile::IsKnownFileType(0xB0003));
    EXPECT_FALSE(CXPlatformFile::IsKnownFileType(0x10008));
}

TEST_F(PlatformFileTest, StreamsSaveAndLoadTheirStoredForm) {
    CXMemoryStream out(1, 0, 64);
    for (uint32_t i = 0; i < 500; ++i)
        out.WriteUInt32(i % 13);
    CXFile file;
    ASSERT_TRUE(file.Open(u"\\s.bin", GENERIC_READ | GENERIC_WRITE, kShare, CREATE_ALWAYS, 0, nullptr));
    uint32_t written = 0;
    ASSERT_TRUE(out.SaveToAt(file, 8, &written));
    EXPECT_EQ(written, out.GetLength());
    CXMemoryStream in(1, 0, 64);
    uint32_t read = 0;
    ASSERT_TRUE(in.LoadFromAt(file, written + 100, 8, &read)); // asks for more: shrinks to what came
    EXPECT_EQ(read, written);
    EXPECT_TRUE(in.IsEncoded());
    // Value number 14 is 14 % 13 = 1. The length then counts the 500 * 4 = 2000 plain bytes,
    // whereas written counted the stored form.
    in.Seek(4 * 14, 0);
    EXPECT_EQ(in.ReadUInt32(), 1u);
    EXPECT_EQ(in.GetLength(), 2000u);
    file.Close();
}

} // namespace
