// What every loop does around its body: an exit list (and the exit
// counters) for the time of the loop, a start label, the backward jump.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class PatchList;
struct JumpLabel;

// Pushes an exit list; with `countsExits` saves and zeroes the BREAK and
// RETURN counters. Ending resolves the exits at the current offset.
class LoopScope {
public:
    LoopScope(CodeGenContext& context, bool countsExits);
    ~LoopScope();
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

    // Whether the body has a way out, before the counters are restored.
    bool HasExit() const;
    PatchList* Exits();

private:
    CodeGenContext& context_;
    bool countsExits_;
    uint32_t savedBreaks_ = 0, savedReturns_ = 0;
};

// A label on the loop-start stack, set at the current offset.
JumpLabel& PushStart(CodeGenContext& context);
void PopStart(CodeGenContext& context);
void JumpBack(CodeGenContext& context, uint8_t opcode, const JumpLabel& label);
// Terminated and ValueSet from the body, through the accumulators.
void TakeBodyFlags(CodeGenContext& context);
// WHILE and FOR end with both flags clear.
void ClearFlowFlags(CodeGenContext& context);
bool EmptyList(const AstNode* list);

}  // namespace compiler
