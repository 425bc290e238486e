/*
 * Exercises the shelves of freed blocks, first directly and then through access paths and a vector
 * that grow. A block given back is the next one taken on the same thread, so the tests that take a
 * block also return it.
 */
#include "compiler/paths/recycled_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "compiler/paths/access_path.h"

using namespace compiler;

namespace {

TEST(RecycledBlocks, AFreedBlockIsTheNextOneTaken) {
    void* first = RecycledBlocks<48>::Take();
    ASSERT_NE(first, nullptr);
    RecycledBlocks<48>::Give(first);
    void* again = RecycledBlocks<48>::Take();
    EXPECT_EQ(again, first);
    RecycledBlocks<48>::Give(again);
    // Null is accepted, as delete accepts it.
    RecycledBlocks<48>::Give(nullptr);
}

// Steps added and inserted past the short storage keep their order and
// their fields, and a copy holds its own steps.
TEST(RecycledBlocks, PathsGrowPastTheShortStorage) {
    auto* path = new AccessPath(false, false);
    for (int32_t k = 0; k < 9; ++k) path->AddStepWithArg(k, k * 10, nullptr);
    // The new step goes in at current, so 100 becomes step 0 and the nine others move to 1 through
    // 9.
    path->current = 0;
    path->InsertStep(100, u"premier", nullptr);
    auto* copy = new AccessPath(false, false);
    copy->CopyFrom(*path);
    // Released before the checks, so the copy cannot be leaning on the steps of its source.
    path->Release();
    ASSERT_EQ(copy->steps.size(), 10u);
    EXPECT_EQ(copy->Step(0)->kind, 100);
    EXPECT_EQ(copy->Step(0)->name, u"premier");
    for (int32_t k = 0; k < 9; ++k) {
        EXPECT_EQ(copy->Step(k + 1)->kind, k);
        EXPECT_EQ(copy->Step(k + 1)->argA, k * 10);
    }
    copy->Release();
}

TEST(RecycledBlocks, ShortVectorsOfAnyLengthKeepTheirItems) {
    std::vector<uint64_t, RecycledAllocator<uint64_t>> items;
    for (uint64_t k = 0; k < 100; ++k) items.push_back(k * 3);
    // Shifts the 100 items up by one, so k * 3 is then found at k + 1.
    items.insert(items.begin(), 7);
    items.shrink_to_fit();
    ASSERT_EQ(items.size(), 101u);
    EXPECT_EQ(items[0], 7u);
    for (uint64_t k = 0; k < 100; ++k) EXPECT_EQ(items[k + 1], k * 3);
}

// Each thread has its own shelf, freed when the thread ends (the sanitizer
// build reports the blocks otherwise).
TEST(RecycledBlocks, ThreadsKeepShelvesOfTheirOwn) {
    void* kept = RecycledBlocks<48>::Take();
    RecycledBlocks<48>::Give(kept);
    void* taken = nullptr;
    std::thread other([&] {
        // At this point kept lies on the main thread's shelf, so this thread must not receive it.
        taken = RecycledBlocks<48>::Take();
        std::vector<AccessPath*> paths;
        for (int k = 0; k < 50; ++k) paths.push_back(new AccessPath(false, false));
        for (AccessPath* path : paths) path->Release();
        RecycledBlocks<48>::Give(taken);
    });
    other.join();
    EXPECT_NE(taken, kept);
    // The other thread has left this shelf alone, so the block last given here is still the next
    // one taken.
    EXPECT_EQ(RecycledBlocks<48>::Take(), kept);
    RecycledBlocks<48>::Give(kept);
}

}  // namespace
