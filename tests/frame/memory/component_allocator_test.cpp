/*
 * Exercises the default allocator: the capacity it picks, the free lists that keep released
 * blocks, growth, shrinking and heap failure. AllocateBlock stores a pointer to the block's data
 * in the caller's handle, and HeaderOf finds the block's header from it. The fixture's flag word
 * is 0 at the start, so a released block goes to the allocator's own lists, which ListCount shows
 * by capacity. AllocateBlock and ReallocateBlock answer 0 on success and 100 when the heap
 * refuses.
 */
#include "frame/memory/component_allocator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "frame/memory/block_header.h"
#include "frame/memory/script_buffer.h"
#include "frame/memory/script_string.h"
#include "platform/system/threads.h"
#include "tests/frame/memory/allocator_fixture.h"

namespace {

using frame::HeaderOf;

// Requests up to 104 and up to 1000 get those fixed sizes, whatever the current capacity. Above
// that the step depends on the distance from the current size: from 1000, a request of 1050 gives
// 1200, 1150 gives 1500, 1400 gives 2000, and 1600 gives twice the request. Doubling 0xFFFFFFFF
// needs 33 bits, hence the 64-bit result.
TEST(BlockCapacity, FollowsTheGrowthRule) {
    struct Case {
        uint32_t request, current;
        uint64_t capacity;
    };
    const Case cases[] = {
        {0, 0, 104},        {104, 0, 104},       {105, 0, 1000},      {1000, 0, 1000},
        {1001, 0, 2002},    {2000, 0, 4000},     {1050, 1000, 1200},  {1150, 1000, 1500},
        {1400, 1000, 2000}, {1600, 1000, 3200},  {50, 2002, 104},     {0xFFFFFFFFu, 0, 0x1FFFFFFFEull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame::BlockCapacityFor(c.request, c.current), c.capacity) << c.request << " from " << c.current;
}

TEST_F(AllocatorTest, NewBlockIsInitialisedAndTerminated) {
    void* handle = nullptr;
    ASSERT_EQ(Allocator().AllocateBlock(&handle, 300), 0u);
    cabi::VMBlockHeader* header = HeaderOf(handle);
    EXPECT_EQ(header->allocator, frame::CurrentAllocator());
    EXPECT_EQ(header->capacity, 1000u);
    EXPECT_EQ(header->refCount, 1u);
    EXPECT_EQ(header->flags, 0u);
    EXPECT_EQ(header->length, 0u);
    auto* bytes = static_cast<uint8_t*>(handle);
    // Bytes 1000 and 1001 lie just past the capacity: a block has room for a 16-bit terminator
    // beyond the size it reports.
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[1000] | bytes[1001], 0);
    Allocator().FreeBlockMemory(handle);
}

TEST_F(AllocatorTest, HandleAtAnOddAddress) {
    alignas(8) unsigned char record[16] = {};
    // An address of record + 3 is not aligned for a pointer, so the handle is read back with
    // LoadHandle and not by a plain dereference.
    ASSERT_EQ(Allocator().AllocateBlock(record + 3, 10), 0u);
    void* data = frame::LoadHandle(record + 3);
    EXPECT_EQ(HeaderOf(data)->capacity, 104u);
    Allocator().FreeBlockMemory(data);
}

TEST_F(AllocatorTest, FreeListsKeepAtMostTenBlocks) {
    std::vector<void*> blocks(11);
    for (void*& b : blocks) ASSERT_EQ(Allocator().AllocateBlock(&b, 100), 0u);
    // The eleventh release finds the list full, so blocks[10] is not kept and blocks[9] stays on
    // top for the next request.
    for (void* b : blocks) Allocator().ReleaseBlock(b);
    EXPECT_EQ(Allocator().ListCount(104), 10u);
    // Last in, first out.
    void* again = nullptr;
    ASSERT_EQ(Allocator().AllocateBlock(&again, 20), 0u);
    EXPECT_EQ(again, blocks[9]);
    EXPECT_EQ(HeaderOf(again)->allocator, frame::CurrentAllocator());
    EXPECT_EQ(Allocator().ListCount(104), 9u);
    Allocator().ReleaseBlock(again);
}

TEST_F(AllocatorTest, WithoutTheFlagWordNothingIsPooled) {
    PoolsOff();
    void* block = nullptr;
    ASSERT_EQ(Allocator().AllocateBlock(&block, 100), 0u);
    Allocator().ReleaseBlock(block);
    EXPECT_EQ(Allocator().ListCount(104), 0u);
}

TEST_F(AllocatorTest, ThreadModeWithoutAPoolUsesTheHeap) {
    DWORD slot = TlsAlloc();
    ASSERT_NE(slot, TLS_OUT_OF_INDEXES);
    ASSERT_TRUE(TlsSetValue(slot, nullptr));
    frame::SetThreadSlotIndex(slot);
    // With the word at 1 the pool is looked up in the thread slot. The slot holds null, and the
    // allocator's own lists must not be used instead.
    threadMode = 1;
    void* block = nullptr;
    ASSERT_EQ(Allocator().AllocateBlock(&block, 100), 0u);
    Allocator().ReleaseBlock(block);
    EXPECT_EQ(Allocator().ListCount(104), 0u);
    TlsFree(slot);
}

TEST_F(AllocatorTest, GiveBackRefusesOtherCapacities) {
    void* block = nullptr;
    ASSERT_EQ(Allocator().AllocateBlock(&block, 1001), 0u);
    EXPECT_EQ(HeaderOf(block)->capacity, 2002u);
    // An answer of 0 means the block was not taken, so the caller still owns it and has to free
    // it.
    EXPECT_EQ(Allocator().GiveBackBlock(block), 0u);
    Allocator().FreeBlockMemory(block);
}

TEST_F(AllocatorTest, GrowingAPooledStringMovesItToALargeBlock) {
    frame::CXScriptString text;
    std::u16string fifty(50, u'k');
    ASSERT_EQ(text.SetChars(fifty.data(), 50), 0u);
    void* small = text.Data();
    HeaderOf(small)->flags = 1;
    void* spare = nullptr;  // the pool must offer a 1000-byte block
    ASSERT_EQ(Allocator().AllocateBlock(&spare, 1000), 0u);
    Allocator().ReleaseBlock(spare);

    // Fifty units are 100 bytes and sit in a 104-byte block. Asking for 300 bytes moves them to
    // the waiting 1000-byte block with length and flags, and the old block goes to the 104 list.
    ASSERT_EQ(Allocator().ReallocateBlock(text.HandleLocation(), 300), 0u);
    EXPECT_EQ(text.Data(), spare);
    EXPECT_EQ(text.Capacity(), 1000u);
    EXPECT_EQ(text.Length(), 50u);
    EXPECT_EQ(text.Flags(), 1u);
    EXPECT_EQ(std::u16string(text.Units(), 50), fifty);
    EXPECT_EQ(Allocator().ListCount(104), 1u);
    EXPECT_EQ(Allocator().ListCount(1000), 0u);
}

TEST_F(AllocatorTest, OutOfMemoryLeavesTheHandle) {
    void* handle = reinterpret_cast<void*>(0x1234);
    // The next heap request fails, and the failure is spent with it: the string built further down
    // still gets its block.
    frame::FailHeapAfter(0);
    EXPECT_EQ(Allocator().AllocateBlock(&handle, 5000), 100u);
    EXPECT_EQ(handle, reinterpret_cast<void*>(0x1234));

    PoolsOff();
    frame::CXScriptString text(u"abc");
    void* before = text.Data();
    frame::FailHeapAfter(0);
    EXPECT_EQ(Allocator().ReallocateBlock(text.HandleLocation(), 5000), 100u);
    EXPECT_EQ(text.Data(), before);
    EXPECT_EQ(std::u16string(text.Text()), u"abc");
}

// Shrinking a buffer must neither copy past the smaller block nor leave a
// length beyond its capacity.
TEST_F(AllocatorTest, ShrinkingABufferStaysInsideTheBlocks) {
    // The pooled round has to come first, because PoolsOff is not undone inside the loop.
    for (bool pooled : {true, false}) {
        if (!pooled) PoolsOff();
        void* small = nullptr;  // offered by the pool for the shrink
        ASSERT_EQ(Allocator().AllocateBlock(&small, 104), 0u);
        Allocator().ReleaseBlock(small);

        std::vector<uint8_t> bytes(500);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
        frame::CXScriptBuffer buffer(bytes.data(), 500);
        ASSERT_EQ(buffer.Capacity(), 1000u);
        // Fifty is below the 500 bytes in use, so Reserve must keep room for the whole content.
        ASSERT_EQ(buffer.Reserve(50), 0u);
        EXPECT_GE(buffer.Capacity(), buffer.Length()) << pooled;
        ASSERT_EQ(buffer.Length(), 500u);
        EXPECT_EQ(std::memcmp(buffer.Bytes(), bytes.data(), 500), 0) << pooled;

        // The allocator itself bounds its copy by the new block.
        void* handle = buffer.Detach();
        // After Detach the test owns the block. A request of 50 gives capacity 104, so only the
        // first 104 of the 500 bytes can be carried over.
        ASSERT_EQ(Allocator().ReallocateBlock(&handle, 50), 0u);
        EXPECT_EQ(HeaderOf(handle)->capacity, 104u);
        EXPECT_EQ(std::memcmp(handle, bytes.data(), 104), 0);
        HeaderOf(handle)->length = 0;
        frame::CXScriptBuffer::ReleaseData(handle);
    }
}

}  // namespace
