// A fresh default allocator per test, with the thread-mode flag word that
// the VM would own; the allocator's own lists act as the pool while the
// word is 0.
#pragma once
#include <gtest/gtest.h>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/block_heap.h"
#include "frame/memory/component_allocator.h"

class AllocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(frame::CreateDefaultAllocator(), 1u);
        frame::SetThreadModeFlag(&threadMode);
    }
    void TearDown() override {
        frame::FailHeapAfter(-1);
        frame::SetThreadModeFlag(nullptr);
        frame::FreeDefaultAllocator();
    }
    frame::ComponentAllocatorBase& Allocator() {
        return *static_cast<frame::ComponentAllocatorBase*>(frame::CurrentAllocator());
    }
    void PoolsOff() { frame::SetThreadModeFlag(nullptr); }

    uint32_t threadMode = 0;
};
