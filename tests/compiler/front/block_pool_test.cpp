// The block pool under the nodes and leaves: blocks of many chunks stay
// apart, each block counts once for the heap's failure hook, and a size
// whose blocks are all freed starts afresh.
#include "compiler/front/block_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "frame/memory/block_heap.h"

namespace {

using compiler::PoolAllocate;
using compiler::PoolFree;

// Enough blocks for several chunks, each filled with its own byte.
TEST(BlockPool, BlocksOfManyChunksHoldTheirOwnBytes) {
    for (size_t size : {size_t{24}, size_t{40}, size_t{80}, size_t{200}}) {
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 5000; ++i) {
            auto* block = static_cast<unsigned char*>(PoolAllocate(size));
            ASSERT_NE(block, nullptr);
            std::memset(block, i & 0xFF, size);
            blocks.push_back(block);
        }
        EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
        for (size_t i = 0; i < blocks.size(); ++i) {
            ASSERT_EQ(blocks[i][0], i & 0xFF);
            ASSERT_EQ(blocks[i][size - 1], i & 0xFF);
        }
        // Freed in a mixed order, then the size is used again.
        for (size_t i = 0; i < blocks.size(); i += 2) PoolFree(blocks[i], size);
        for (size_t i = 1; i < blocks.size(); i += 2) PoolFree(blocks[i], size);
        void* again = PoolAllocate(size);
        ASSERT_NE(again, nullptr);
        PoolFree(again, size);
    }
}

TEST(BlockPool, EachBlockCountsForTheFailureHook) {
    void* kept = PoolAllocate(40);  // the chunk exists, so only blocks count below
    ASSERT_NE(kept, nullptr);
    frame::FailHeapAfter(2);
    void* first = PoolAllocate(40);
    void* second = PoolAllocate(40);
    void* third = PoolAllocate(40);
    frame::FailHeapAfter(-1);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(third, nullptr);
    PoolFree(first, 40);
    PoolFree(second, 40);
    PoolFree(kept, 40);
}

}  // namespace
