/*
 * Tests CXMemoryFile, whose contents come from a DataSourceProvider under two names given to the
 * constructor, while the path passed to Open plays no part in the lookup. Contents implements the
 * provider with a map, so a test can plant a block before reading or look at it after a write. It
 * has to outlive the files that point to it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/files/file_object.h"
#include "frame/files/memory_file.h"
#include "platform/files/file_api.h"

namespace {

struct Contents : DataSourceProvider {
    std::map<std::u16string, std::vector<uint8_t>> blocks;
    // The pointer given out leads into the map's own vector and holds until Put changes that
    // block.
    int32_t Get(const char16_t* first, const char16_t* second, const uint8_t** data, uint32_t* size) override {
        auto it = blocks.find(std::u16string(first) + u"/" + second);
        if (it == blocks.end())
            return 0;
        *data = it->second.data();
        *size = uint32_t(it->second.size());
        return 1;
    }
    int32_t Put(const char16_t* first, const char16_t* second, const uint8_t* bytes, uint32_t size) override {
        blocks[std::u16string(first) + u"/" + second].assign(bytes, bytes + size);
        return 1;
    }
};

TEST(MemoryFileTest, ReadsAndSeeksWithinTheBlock) {
    Contents c;
    c.blocks[u"db/pic"] = std::vector<uint8_t>(100, 7);
    CXMemoryFile* m = new CXMemoryFile(&c, u"db", u"pic");
    CXFile file(m); // the file holds the memory file's only reference
    ASSERT_TRUE(file.Open(u"\\x", GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(m->Open(u"\\x", GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr)); // already open
    EXPECT_EQ(file.GetAccess(), GENERIC_READ);
    uint8_t buffer[10];
    uint32_t read = 0;
    EXPECT_TRUE(file.ReadAt(95, buffer, 10, &read));
    EXPECT_EQ(read, 5u);
    EXPECT_TRUE(file.Seek(95, FILE_BEGIN));
    // Only 5 bytes are left, and with no count to report them the short read fails; ReadAt above
    // succeeded with the same 5.
    EXPECT_FALSE(file.Read(buffer, 10, nullptr));
    EXPECT_EQ(file.GetPosition(), 95u);
    EXPECT_FALSE(file.Seek(0, FILE_END)); // 100 is no valid position
    // The distance counts back from the end: 100 - 1 = 99, the last valid position.
    EXPECT_TRUE(file.Seek(1, FILE_END));
    EXPECT_EQ(file.GetPosition(), 99u);
    EXPECT_EQ(file.GetSize(), 100);
}

TEST(MemoryFileTest, OpensOnlyExistingForOneAccessAndWritesWhole) {
    Contents c;
    CXMemoryFile* m = new CXMemoryFile(&c, u"a", u"b");
    m->AddRef();
    EXPECT_FALSE(m->Open(u"p", GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(m->IsOpen());
    EXPECT_FALSE(m->Open(u"p", GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr)); // nothing stored yet
    EXPECT_FALSE(m->Open(u"p", GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
    // Writing needs OPEN_EXISTING too, though no block is stored yet.
    ASSERT_TRUE(m->Open(u"p", GENERIC_WRITE, 0, OPEN_EXISTING, 0, nullptr));
    uint32_t written = 0;
    // A write replaces the whole block, so offset 3 is refused.
    EXPECT_FALSE(m->WriteAt(3, "abc", 3, &written));
    EXPECT_TRUE(m->WriteAt(0, "abc", 3, &written));
    EXPECT_EQ(written, 3u);
    EXPECT_FALSE(m->Seek(0, FILE_BEGIN)); // a writable file does not seek
    EXPECT_EQ(c.blocks[u"a/b"], (std::vector<uint8_t>{'a', 'b', 'c'}));
    m->Close();
    m->Release();
}

} // namespace
