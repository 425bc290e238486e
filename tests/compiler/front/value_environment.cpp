// Script values live in VM blocks: the default allocator, as the VM would
// install it, for every test of the binary.
#include <gtest/gtest.h>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"

namespace {

class ValueEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(frame::CreateDefaultAllocator(), 1u);
        frame::SetThreadModeFlag(&threadMode_);
    }
    void TearDown() override {
        frame::SetThreadModeFlag(nullptr);
        frame::FreeDefaultAllocator();
    }

private:
    uint32_t threadMode_ = 0;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ValueEnvironment);

}  // namespace
