// Jumps in the code buffer: patch lists of forward-jump operands, labels for
// backward jumps. A jump operand is a signed 32-bit displacement counted from
// the end of the operand.
#pragma once
#include <cstdint>

#include "frame/containers/xarray.h"

namespace compiler {

class CodeBuffer;

// Offsets of the 32-bit operands of the forward jumps to one target; resolved
// once, when the construct that owns the target ends. Most lists hold a jump
// or two: the first offsets sit in the list itself.
class PatchList {
public:
    PatchList() : more_(sizeof(uint32_t), 30, 0) {}

    int32_t Count() const { return count_; }
    uint32_t At(int32_t i) const {
        return i < kKept ? kept_[i] : *static_cast<const uint32_t*>(more_.At(i - kKept));
    }
    void Add(uint32_t offset) {
        if (count_ < kKept) kept_[count_] = offset;
        else more_.Append(&offset);
        ++count_;
    }

private:
    static constexpr int32_t kKept = 4;
    uint32_t kept_[kKept] = {};
    int32_t count_ = 0;
    CXArray more_;  // the offsets after the kept ones
};

// A backward-jump target; its first word is a code offset.
struct JumpLabel {
    uint32_t offset = 0;
};

// Records the current code length in the list and emits a 32-bit 0. With no
// list it emits nothing and answers 0.
int32_t AddForwardJump(CodeBuffer& code, PatchList* list);
// The same for a list known to be there.
int32_t AddForwardJumpUnchecked(CodeBuffer& code, PatchList& list);
// Aims every recorded operand at the current code length.
void ResolveForwardJumps(CodeBuffer& code, const PatchList& list);
void SetLabelHere(const CodeBuffer& code, JumpLabel& label);
// Emits the displacement from the end of the new operand to the label.
int32_t EmitBackwardJump(CodeBuffer& code, const JumpLabel& label);

}  // namespace compiler
