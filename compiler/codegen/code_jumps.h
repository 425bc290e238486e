// Jumps in the code buffer: patch lists of forward-jump operands, labels for
// backward jumps. A jump operand is a signed 32-bit displacement counted from
// the end of the operand.
#pragma once
#include <cstdint>

#include "frame/containers/xarray.h"

namespace compiler {

class CodeBuffer;

// Offsets of the 32-bit operands of the forward jumps to one target; resolved
// once, when the construct that owns the target ends.
class PatchList {
public:
    PatchList() : offsets_(sizeof(uint32_t), 30, 0) {}

    int32_t Count() const { return offsets_.Count(); }
    uint32_t At(int32_t i) const { return *static_cast<const uint32_t*>(offsets_.At(i)); }
    void Add(uint32_t offset) { offsets_.Append(&offset); }

private:
    CXArray offsets_;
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
