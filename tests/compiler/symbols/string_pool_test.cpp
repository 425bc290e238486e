/*
 * Checks a pool that hands out small blocks from chunks and passes larger requests to the heap,
 * the pool-backed string helpers, and a hexadecimal reader. Both kinds of block go back through
 * the same Free, which can tell them apart by the pointer stored just before the block.
 */
#include "compiler/symbols/string_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using compiler::BlockPool;

TEST(BlockPool, TwentyBytesFromThePoolAndMoreFromTheHeap) {
    // Blocks hold up to 20 bytes and a chunk has 100 of them, so a request for 21 goes to the
    // heap.
    BlockPool* pool = BlockPool::Create(20, 100);
    ASSERT_NE(pool, nullptr);
    void* small = pool->Alloc(20);
    void* large = pool->Alloc(21);
    // A heap block's header names no chunk.
    EXPECT_EQ(static_cast<void**>(large)[-1], nullptr);
    EXPECT_NE(static_cast<void**>(small)[-1], nullptr);
    pool->Free(large);
    pool->Free(small);
    pool->Free(nullptr);
    BlockPool::Destroy(pool);
}

TEST(BlockPool, ChunksComeAndGo) {
    BlockPool* pool = BlockPool::Create(20, 100);
    std::vector<void*> first, second;
    for (int i = 0; i < 100; ++i) first.push_back(pool->Alloc(8));
    EXPECT_EQ(pool->ChunkCount(), 1u);
    second.push_back(pool->Alloc(8));
    EXPECT_EQ(pool->ChunkCount(), 2u);
    for (void* p : first) pool->Free(p);
    // The first chunk is released once its last block returns, because the second is still there.
    EXPECT_EQ(pool->ChunkCount(), 1u);
    // The last chunk stays even when all its blocks are back.
    pool->Free(second[0]);
    EXPECT_EQ(pool->ChunkCount(), 1u);
    // Blocks are reused after a full round.
    for (int i = 0; i < 250; ++i) second.push_back(pool->Alloc(20));
    // One empty chunk was left, so 250 blocks need 100 + 100 + 50, three chunks.
    EXPECT_EQ(pool->ChunkCount(), 3u);
    // Starts at 1, since second[0] has already been freed.
    for (size_t i = 1; i < second.size(); ++i) pool->Free(second[i]);
    EXPECT_EQ(pool->ChunkCount(), 1u);
    BlockPool::Destroy(pool);
}

// The string helpers share one pool, which must exist before the first copy and outlive the last
// free.
class PoolStrings : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(compiler::CreateStringPool()); }
    void TearDown() override { compiler::FreeStringPool(); }
};

TEST_F(PoolStrings, CopiesCutsAndJoins) {
    char16_t* dup = compiler::sPoolStringDup(u"nom");
    char16_t* cut = compiler::sPoolStringDupN(2, u"nom");
    // A limit beyond the length stops at the end of the text.
    char16_t* whole = compiler::sPoolStringDupN(50, u"nom");
    char16_t* joined = compiler::sPoolStringConcat(u"une longue ", u"concat\u00E9nation");
    char16_t* empty = compiler::sPoolStringAlloc(4);
    EXPECT_EQ(std::u16string(dup), u"nom");
    EXPECT_EQ(std::u16string(cut), u"no");
    EXPECT_EQ(std::u16string(whole), u"nom");
    EXPECT_EQ(std::u16string(joined), u"une longue concat\u00E9nation");
    EXPECT_EQ(std::u16string(empty), u"");
    for (char16_t* s : {dup, cut, whole, joined, empty}) compiler::PoolStringFree(s);
    compiler::PoolStringFree(nullptr);
}

TEST(HexDigits, ReadsUntilTheFirstNonDigit) {
    EXPECT_EQ(compiler::nHexToInt64(u"1F x"), 31);
    // Sixteen digits fill all 64 bits, so the signed result is negative.
    EXPECT_EQ(compiler::nHexToInt64(u"fedcba9876543210"), static_cast<int64_t>(0xFEDCBA9876543210ull));
    EXPECT_EQ(compiler::nHexToInt64(u"0aBz"), 0xAB);
    EXPECT_EQ(compiler::nHexToInt64(u""), 0);
}

}  // namespace
