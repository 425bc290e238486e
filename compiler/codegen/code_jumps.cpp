#include "compiler/codegen/code_jumps.h"

#include "compiler/codegen/code_buffer.h"

namespace compiler {

namespace {

// Two's-complement form of target - (operand + 4).
uint32_t Displacement(uint32_t operand, uint32_t target) { return uint32_t(int64_t(target) - int64_t(operand) - 4); }

}  // namespace

int32_t AddForwardJump(CodeBuffer& code, PatchList* list) {
    if (!list) return 0;
    return AddForwardJumpUnchecked(code, *list);
}

int32_t AddForwardJumpUnchecked(CodeBuffer& code, PatchList& list) {
    const uint32_t operand = code.Used();
    if (!EmitU32(code, 0)) return 0;
    list.Add(operand);
    return 1;
}

void ResolveForwardJumps(CodeBuffer& code, const PatchList& list) {
    const uint32_t target = code.Used();
    for (int32_t i = 0; i < list.Count(); ++i) code.PatchAt(list.At(i), Displacement(list.At(i), target));
}

void SetLabelHere(const CodeBuffer& code, JumpLabel& label) { label.offset = code.Used(); }

int32_t EmitBackwardJump(CodeBuffer& code, const JumpLabel& label) {
    return EmitU32(code, Displacement(code.Used(), label.offset));
}

}  // namespace compiler
