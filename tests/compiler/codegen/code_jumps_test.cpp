/*
 * Emits jumps into a code buffer between runs of padding, then reads each four-byte operand back
 * to check its displacement. Forward jumps go through a patch list that is resolved once the
 * target is reached, while backward jumps use a label set beforehand. The fixture's growable
 * buffer serves most cases, and a small fixed one shows what an operand that does not fit leaves
 * behind.
 */
#include "compiler/codegen/code_jumps.h"

#include <gtest/gtest.h>

#include <vector>

#include "compiler/codegen/code_buffer.h"

using namespace compiler;

namespace {

class CodeJumpsTest : public ::testing::Test {
protected:
    void TearDown() override { code_->Release(); }

    void Pad(uint32_t n) {
        for (uint32_t i = 0; i < n; ++i) EmitU8(*code_, 0x90);
    }
    // The signed cast makes a backward displacement compare as a negative number.
    int32_t At(uint32_t offset) const { return int32_t(code_->ReadAt(offset)); }

    CodeBuffer* code_ = CodeBuffer::Create(16, true);
};

struct JumpCase {
    const char* name;
    uint32_t before;   // bytes ahead of the jump or label
    uint32_t between;  // bytes from the jump to its target, or from the label to the jump
};

// The 70000 bytes of PastGrowth far exceed the 16 the buffer is created with, so the forward
// operand is patched after the buffer has grown.
const JumpCase kJumpCases[] = {
    {"EmptyBody", 0, 0},
    {"AfterCode", 5, 0},
    {"OneByte", 3, 1},
    {"PastGrowth", 1, 70000},
};

TEST_F(CodeJumpsTest, ForwardDisplacementCountsFromOperandEnd) {
    for (const JumpCase& c : kJumpCases) {
        SCOPED_TRACE(c.name);
        code_->Empty();
        PatchList list;
        Pad(c.before);
        ASSERT_EQ(AddForwardJump(*code_, &list), 1);
        EXPECT_EQ(At(c.before), 0);
        Pad(c.between);
        ResolveForwardJumps(*code_, list);
        EXPECT_EQ(code_->Used(), c.before + 4 + c.between);
        // For OneByte the operand sits at 3 and ends at 7, the target is 8, and the displacement
        // is 1.
        EXPECT_EQ(At(c.before), int32_t(c.between));
    }
}

TEST_F(CodeJumpsTest, BackwardDisplacementIsLabelMinusOperandMinusFour) {
    for (const JumpCase& c : kJumpCases) {
        SCOPED_TRACE(c.name);
        code_->Empty();
        JumpLabel label;
        Pad(c.before);
        SetLabelHere(*code_, label);
        EXPECT_EQ(label.offset, c.before);
        Pad(c.between);
        const uint32_t operand = code_->Used();
        ASSERT_EQ(EmitBackwardJump(*code_, label), 1);
        // For OneByte the label is 3 and the operand 4, giving 3 - 4 - 4 = -5. Even an empty body
        // gives -4.
        EXPECT_EQ(At(operand), int32_t(label.offset) - int32_t(operand) - 4);
        EXPECT_LT(At(operand), 0);
    }
}

TEST_F(CodeJumpsTest, EveryJumpOfAListReachesTheSameTarget) {
    PatchList list;
    std::vector<uint32_t> operands;
    // Past the offsets the list keeps in itself and more than two growth steps.
    for (int i = 0; i < 65; ++i) {
        // Gaps of 0, 1 and 2 bytes put the operands at uneven distances, so each needs its own
        // displacement.
        Pad(uint32_t(i % 3));
        operands.push_back(code_->Used());
        ASSERT_EQ(AddForwardJumpUnchecked(*code_, list), 1);
    }
    Pad(2);
    const uint32_t target = code_->Used();
    ResolveForwardJumps(*code_, list);
    ASSERT_EQ(list.Count(), 65);
    for (uint32_t operand : operands) EXPECT_EQ(operand + 4 + uint32_t(At(operand)), target);
    EXPECT_EQ(code_->Used(), target);
}

TEST_F(CodeJumpsTest, NoListEmitsNothing) {
    Pad(2);
    EXPECT_EQ(AddForwardJump(*code_, nullptr), 0);
    EXPECT_EQ(code_->Used(), 2u);
}

TEST_F(CodeJumpsTest, EmptyListResolvesToNothing) {
    Pad(4);
    ResolveForwardJumps(*code_, PatchList());
    EXPECT_EQ(code_->Used(), 4u);
    EXPECT_EQ(code_->ReadAt(0), 0x90909090u);
}

TEST_F(CodeJumpsTest, JumpLostToAFullBufferIsNotRecorded) {
    // Four of the six bytes are taken, so a four-byte operand cannot fit. Recording its offset
    // anyway would make the later resolve patch bytes that were not emitted.
    CodeBuffer* fixed = CodeBuffer::Create(6, false);
    for (int i = 0; i < 4; ++i) EmitU8(*fixed, 0x90);
    PatchList list;
    EXPECT_EQ(AddForwardJumpUnchecked(*fixed, list), 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(fixed->GrowthFailed());
    ResolveForwardJumps(*fixed, list);
    EXPECT_EQ(fixed->Used(), 4u);

    JumpLabel label;
    EXPECT_EQ(EmitBackwardJump(*fixed, label), 0);
    EXPECT_EQ(fixed->Used(), 4u);
    fixed->Release();
}

}  // namespace
