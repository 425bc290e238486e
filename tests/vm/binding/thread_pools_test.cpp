// VM strings made by the frame on eight VM threads, each with its own pool,
// under the VM's allocator.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/script_string.h"
#include "vm/binding/vm_allocator.h"

namespace {

TEST(ThreadPools, EightThreadsReuseTheirOwnBlocks) {
    frame::InstallVMAllocator(&vm::TheVMAllocator());
    frame::SetThreadSlotIndex(vm::ThreadSlotIndex());
    frame::SetThreadModeFlag(vm::ThreadModeFlag());
    const int64_t before = vm::TheVMAllocator().LiveHeapBlocks();
    const int64_t allocationsBefore = vm::TheVMAllocator().HeapAllocations();

    std::vector<int64_t> grown(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &grown] {
            auto* pool = static_cast<vm::ThreadBlockPool*>(vm::AttachThreadPool());
            std::u16string piece(20 + t, char16_t(u'a' + t));
            for (int round = 0; round < 200; ++round) {
                frame::CXScriptString text(piece.c_str());
                for (int i = 0; i < 8; ++i) ASSERT_EQ(text.AppendChars(piece.c_str(), uint32_t(piece.size())), 0u);
                ASSERT_EQ(text.Length(), 9 * piece.size());
                ASSERT_EQ(text.Text()[text.Length() - 1], piece[0]);
                frame::CXScriptString shared(text);
                ASSERT_EQ(shared.Truncate(3), 3u);
            }
            grown[t] = int64_t(pool->Count(104) + pool->Count(1000));
            vm::DetachThreadPool();
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < 8; ++t) EXPECT_GE(grown[t], 1) << t;
    // 8 threads x 200 rounds x 3 blocks without pools; a few per thread with them.
    EXPECT_LE(vm::TheVMAllocator().HeapAllocations() - allocationsBefore, 8 * 4);
    EXPECT_EQ(vm::TheVMAllocator().LiveHeapBlocks(), before);
    frame::SetThreadModeFlag(nullptr);
}

}  // namespace
