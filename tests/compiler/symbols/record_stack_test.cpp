/*
 * Pushes fixed-size records by copy and takes them back last in, first out. Changing the source
 * after a push does not reach the stored copy.
 */
#include "compiler/symbols/record_stack.h"

#include <gtest/gtest.h>

namespace {

struct Record {
    int a, b, c;
};

TEST(RecordStack, PushesCopiesAndPopsInReverse) {
    compiler::RecordStack stack(sizeof(Record));
    Record r{1, 2, 3};
    Record* stored = static_cast<Record*>(stack.Push(&r));
    r.a = 9;
    EXPECT_EQ(stored->a, 1);
    stack.Push(&r);
    EXPECT_EQ(static_cast<Record*>(stack.Top())->a, 9);
    Record out{};
    ASSERT_TRUE(stack.Pop(&out));
    EXPECT_EQ(out.a, 9);
    ASSERT_TRUE(stack.Pop(&out));
    EXPECT_EQ(out.a, 1);
    out = {7, 7, 7};
    // Popping an empty stack fails and leaves the output untouched.
    EXPECT_FALSE(stack.Pop(&out));
    EXPECT_EQ(out.a, 7);
    EXPECT_EQ(stack.Top(), nullptr);
    stack.Push(&r);
    stack.Free();
    EXPECT_EQ(stack.Count(), 0u);
}

}  // namespace
