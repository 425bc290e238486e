/*
 * Checks a file of numbered blocks by writing it through the class and then reading the raw bytes
 * from the host. A 24-byte header comes first, then an index block that gives the size of each
 * entry, then the blocks one after another. A block may hold several tagged versions, and a file
 * may hold several generations of its index. The entry count is set before a new file is opened,
 * because the index is written on creation; later readers get the count from the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/files/block_file.h"
#include "frame/streams/memory_stream.h"
#include "platform/files/file_api.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

constexpr uint32_t kAccess = GENERIC_READ | GENERIC_WRITE;
constexpr uint32_t kShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

// A stream whose stored form is exactly `n` bytes.
CXMemoryStream& Stored(CXMemoryStream& s, uint32_t n, char fill) {
    std::string bytes(n, fill);
    s.WriteEncoded(bytes.data(), n);
    return s;
}

uint32_t Le32(const std::string& bytes, size_t at) {
    // The bytes go through uint8_t so that values above 127 are not sign-extended. The top byte is
    // widened before its shift, which would otherwise reach the sign bit of an int.
    return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
           uint32_t(uint8_t(bytes[at + 3])) << 24;
}

class BlockFileTest : public FileRootTest {
protected:
    void MakeThreeBlocks() {
        CXBlockFile f(0x30001);
        f.SetEntryCount(3);
        ASSERT_TRUE(f.OpenWithHeader(u"\\b.dat", 0, kAccess, kShare, CREATE_ALWAYS, 0, 0));
        CXMemoryStream a, b, c;
        EXPECT_TRUE(f.WriteBlock(0, Stored(a, 10, 'a'), 0));
        EXPECT_TRUE(f.WriteBlock(1, Stored(b, 0, 'b'), 0));
        // An offset follows from the sizes before it: 24 for the header, 76 for the index, 10 for
        // block 0 and nothing for the empty block 1.
        EXPECT_EQ(f.BlockOffset(2), 110u);
        EXPECT_TRUE(f.WriteLastBlock(2, Stored(c, 5, 'c')));
        f.Close();
    }
};

TEST_F(BlockFileTest, LayoutOfANewFileAndItsBlocks) {
    {
        CXBlockFile f(0x30001);
        f.SetEntryCount(3);
        ASSERT_TRUE(f.OpenWithHeader(u"\\n.dat", 0, kAccess, kShare, CREATE_ALWAYS, 0, 0));
        // The index block takes 61 bytes plus 5 per entry, so three entries make 76 and the first
        // block starts at 24 + 76 = 100.
        EXPECT_EQ(f.IndexBlockSize(1), 76u);
        EXPECT_EQ(f.BlockOffset(0), 100u);
        f.Close();
    }
    std::string n = HostFile("n.dat");
    ASSERT_EQ(n.size(), 100u);
    EXPECT_EQ(Le32(n, 20), 1u);     // write counter
    // The stored length is the index block size less 8.
    EXPECT_EQ(Le32(n, 24 + 8), 68u); // L
    EXPECT_EQ(Le32(n, 24 + 12), 0x81000u);
    EXPECT_EQ(Le32(n, 24 + 16), 57u);
    EXPECT_EQ(Le32(n, 24 + 32), 0x80001u);
    EXPECT_EQ(Le32(n, 24 + 57), 3u);

    MakeThreeBlocks();
    std::string b = HostFile("b.dat");
    EXPECT_EQ(b.size(), 115u);
    EXPECT_EQ(b.substr(100, 10), std::string(10, 'a'));
    EXPECT_EQ(b.substr(110, 5), std::string(5, 'c'));
    // The counter stood at 1 after creation. Three blocks written in one session raise it once,
    // not three times.
    EXPECT_EQ(Le32(b, 20), 2u); // one write pass
    CXBlockFile r(0x30001);
    ASSERT_TRUE(r.OpenWithHeader(u"\\b.dat", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0));
    CXMemoryStream s;
    ASSERT_TRUE(r.ReadBlock(2, s, 0, nullptr));
    EXPECT_EQ(s.GetLength(), 5u);
    EXPECT_EQ(r.EntrySize(0, 0), 10);
    EXPECT_EQ(CXBlockFile::ReadWriteCounter(u"\\b.dat"), 2);
    r.Close();
}

TEST_F(BlockFileTest, VersionedBlocksByTag) {
    CXBlockFile f(0x30001);
    f.SetEntryCount(2);
    ASSERT_TRUE(f.OpenWithHeader(u"\\v.dat", 0, kAccess, kShare, CREATE_ALWAYS, 0, 0));
    CXMemoryStream first, seven, nine;
    ASSERT_TRUE(f.WriteBlock(0, Stored(first, 3, 'x'), 0));
    // The entry is made versioned, with room for two versions, before its first write.
    f.SetEntryKind(1, 0x11, 2);
    ASSERT_TRUE(f.WriteBlock(1, Stored(seven, 4, '7'), 7));
    ASSERT_TRUE(f.WriteBlock(1, Stored(nine, 6, '9'), 9));
    EXPECT_EQ(f.VersionCount(1), 2);
    std::vector<uint16_t> tags;
    EXPECT_TRUE(f.VersionTags(1, tags));
    EXPECT_EQ(tags, (std::vector<uint16_t>{7, 9}));
    struct Case {
        int32_t tag;
        uint32_t size;
        // Tag 5 has no version of its own, yet the read succeeds with version 7 and reports that
        // tag. The request -2 also ends at version 7.
        int32_t found;
    } cases[] = {{9, 6, 9}, {-2, 4, 7}, {5, 4, 7}, {7, 4, 7}};
    for (const Case& c : cases) {
        CXMemoryStream s;
        int32_t tag = -1;
        ASSERT_TRUE(f.ReadBlock(1, s, c.tag, &tag)) << c.tag;
        EXPECT_EQ(s.GetLength(), c.size) << c.tag;
        EXPECT_EQ(tag, c.found) << c.tag;
        std::vector<uint8_t> bytes(1, 0);
        // The tag is reset so that the second way of reading has to report it by itself.
        tag = -1;
        ASSERT_TRUE(f.ReadBlockInto(1, bytes, c.tag, &tag)) << c.tag;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string(c.size, c.found == 9 ? '9' : '7'));
        EXPECT_EQ(tag, c.found) << c.tag;
    }
    // Three records of 6 bytes, one at the head and one per version, come before the 4 + 6 bytes
    // of content: 28 in total.
    EXPECT_EQ(f.EntrySize(1, 0), (2 + 1) * 6 + 4 + 6);
    f.Close();
    std::string v = HostFile("v.dat");
    size_t block = 24 + 71 + 3; // after the index block of two entries and block 0
    EXPECT_EQ(Le32(v, block), 0u);
    EXPECT_EQ(uint8_t(v[block + 4]), 2);
    // A version record is a two-byte tag followed by a four-byte size, so tag 7 is at 6 with its
    // size at 8, and tag 9 is at 12. The contents start at 18 in the order they were written.
    EXPECT_EQ(uint8_t(v[block + 6]), 7);
    EXPECT_EQ(Le32(v, block + 8), 4u);
    EXPECT_EQ(uint8_t(v[block + 12]), 9);
    EXPECT_EQ(v.substr(block + 18), "7777999999");
}

TEST_F(BlockFileTest, ReadBlockIntoResizesTheBuffer) {
    MakeThreeBlocks();
    CXBlockFile f(0x30001);
    ASSERT_TRUE(f.OpenWithHeader(u"\\b.dat", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0));
    // The one buffer shrinks from 64 to 10 and then to 0, and grows again to 5. An empty block is
    // a success with no bytes; block 3 does not exist, so the read fails and empties the buffer.
    std::vector<uint8_t> bytes(64, 'z');
    const struct {
        uint32_t block;
        int32_t ok;
        std::string content;
    } cases[] = {{0, 1, std::string(10, 'a')}, {1, 1, ""}, {2, 1, "ccccc"}, {3, 0, ""}};
    for (const auto& c : cases) {
        int32_t tag = -1;
        EXPECT_EQ(f.ReadBlockInto(c.block, bytes, 0, &tag), c.ok) << c.block;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.content) << c.block;
        if (c.ok) {
            EXPECT_EQ(tag, 0);
        }
    }
    f.Close();
}

TEST_F(BlockFileTest, GenerationsAppendSelectAndRemove) {
    MakeThreeBlocks();
    {
        CXBlockFile f(0x30001);
        ASSERT_TRUE(f.OpenWithHeader(u"\\b.dat", 0, kAccess, kShare, OPEN_EXISTING, 0, 0));
        EXPECT_FALSE(f.RemoveGeneration(0)); // the only one
        ASSERT_TRUE(f.AppendGeneration());
        ASSERT_TRUE(f.AppendGeneration());
        EXPECT_EQ(f.GenerationCount(), 3u);
        f.Close();
    }
    struct Case {
        // Here 0 selects the newest generation, and numbers from 1 count up from the oldest, whose
        // index sits right after the header at 24. With three generations, 3 is the newest again
        // and 4 cannot be opened.
        uint32_t generation;
        bool opens;
        uint64_t position;
    } cases[] = {{0, true, 0}, {1, true, 24}, {3, true, 0}, {4, false, 0}};
    uint64_t newest = 0;
    for (const Case& c : cases) {
        CXBlockFile f(0x30001, c.generation);
        EXPECT_EQ(bool(f.OpenWithHeader(u"\\b.dat", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0)), c.opens)
            << c.generation;
        if (!c.opens)
            continue;
        // The row for generation 0 has to come first, because the row for generation 3 is compared
        // with the position saved here.
        if (c.generation == 0)
            newest = f.CurrentIndexPosition();
        else if (c.position)
            EXPECT_EQ(f.CurrentIndexPosition(), c.position);
        else
            EXPECT_EQ(f.CurrentIndexPosition(), newest);
        CXMemoryStream s;
        // The block contents can be reached through whichever generation is opened.
        ASSERT_TRUE(f.ReadBlock(2, s, 0, nullptr));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.GetBuffer()), s.GetLength()), "ccccc");
        f.Close();
    }
    CXBlockFile f(0x30001);
    ASSERT_TRUE(f.OpenWithHeader(u"\\b.dat", 0, kAccess, kShare, OPEN_EXISTING, 0, 0));
    int64_t before = f.GetSize();
    // RemoveGeneration counts the other way from the constructor: 0 is the newest, and with three
    // present 2 is the oldest.
    ASSERT_TRUE(f.RemoveGeneration(2)); // the oldest: the rest moves down
    EXPECT_EQ(f.GenerationCount(), 2u);
    EXPECT_EQ(f.GetSize(), before - 91);
    ASSERT_TRUE(f.RemoveGeneration(0)); // the newest
    EXPECT_EQ(f.GenerationCount(), 1u);
    CXMemoryStream s;
    // The blocks must still be found after index data has been removed on either side of the
    // remaining generation.
    ASSERT_TRUE(f.ReadBlock(0, s, 0, nullptr));
    EXPECT_EQ(s.GetLength(), 10u);
    f.Close();
}

TEST_F(BlockFileTest, DamagedIndexesFail) {
    MakeThreeBlocks();
    std::string good = HostFile("b.dat");
    // Overwrites four bytes, lowest first, in a copy of the good file, so each case has exactly
    // one damaged field.
    auto with = [&](size_t at, uint32_t value) {
        std::string bad = good;
        for (int i = 0; i < 4; ++i)
            bad[at + i] = char(value >> (8 * i));
        return bad;
    };
    // The cases are an entry count of 0, one far too large for the file, three changed index
    // fields, and a file cut off at 60, inside the index that runs from 24 to 100. Opening has to
    // fail, before any block is read.
    for (const std::string& bad : {with(24 + 57, 0), with(24 + 57, 0x10000000), with(24 + 12, 0x1234),
                                   with(24 + 32, 0x90000), with(24, 0x7FFFFFFF), good.substr(0, 60)}) {
        PutHostFile("bad.dat", bad);
        CXBlockFile f(0x30001);
        EXPECT_FALSE(f.OpenWithHeader(u"\\bad.dat", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0));
    }
    // The first entry begins at 61 in the index block and its size follows one byte later. The
    // index itself is still well formed, so the file opens and the read has to catch the false
    // size.
    PutHostFile("bad.dat", with(24 + 62, 0x7FFFFFF0)); // block 0 claims 2 GB
    CXBlockFile f(0x30001);
    ASSERT_TRUE(f.OpenWithHeader(u"\\bad.dat", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0));
    CXMemoryStream s;
    EXPECT_FALSE(f.ReadBlock(0, s, 0, nullptr));
    EXPECT_EQ(s.GetCapacity(), 0u);
    std::vector<uint8_t> bytes(4, 'z');
    EXPECT_FALSE(f.ReadBlockInto(0, bytes, 0, nullptr));
    EXPECT_TRUE(bytes.empty());
    EXPECT_LE(bytes.capacity(), 4u); // never grown to the claimed size
    f.Close();
}

// A version record whose size runs past the end of the file.
TEST_F(BlockFileTest, VersionPastTheEndFails) {
    {
        CXBlockFile f(0x30001);
        f.SetEntryCount(2);
        ASSERT_TRUE(f.OpenWithHeader(u"\\v.dat", 0, kAccess, kShare, CREATE_ALWAYS, 0, 0));
        CXMemoryStream first, only;
        ASSERT_TRUE(f.WriteBlock(0, Stored(first, 3, 'x'), 0));
        f.SetEntryKind(1, 0x11, 1);
        ASSERT_TRUE(f.WriteBlock(1, Stored(only, 4, '7'), 7));
        f.Close();
    }
    std::string v = HostFile("v.dat");
    // The parts are the header, an index of two entries, block 0 and the head record of the
    // versioned block.
    const size_t record = 24 + 71 + 3 + 6; // the first version record
    // The size follows the two-byte tag. It becomes 64 where only 4 bytes of content remain.
    for (int i = 0; i < 4; ++i)
        v[record + 2 + i] = char(0x40 >> (8 * i));
    PutHostFile("v.dat", v);
    CXBlockFile f(0x30001);
    // The index is untouched, so the file opens; the bad size shows only when this version is
    // read.
    ASSERT_TRUE(f.OpenWithHeader(u"\\v.dat", 0, GENERIC_READ, kShare, OPEN_EXISTING, 0, 0));
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(f.ReadBlockInto(1, bytes, 7, nullptr));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(f.ReadBlockInto(1, bytes, 0, nullptr)); // the whole block is still there
    // Tag 0 reads the block without picking a version: the head record, one version record and 4
    // bytes of content make 16.
    EXPECT_EQ(bytes.size(), 2u * 6 + 4);
    f.Close();
}

} // namespace
