#include "compiler/statements/block_kinds.h"

#include <algorithm>

#include "compiler/context/codegen_context.h"

namespace compiler {
namespace {

constexpr size_t kUsualNesting = 16;

}  // namespace

bool IsLoopKind(uint32_t kind) {
    switch (kind) {
        case block_kind::kIntegerFor:
        case block_kind::kRealFor:
        case block_kind::kFileForEach:
        case block_kind::kCountedLoop:
        case block_kind::kCounterFor: return true;
        default: return kind >= block_kind::kFirstListForEach && kind <= block_kind::kLastListForEach;
    }
}

void SetLoopDepth(CodeGenContext& context, int32_t depth) {
    context.statements.loopDepth = depth;
    // Local counters are read by their distance from the innermost loop.
    context.counterBase = uint32_t(depth);
}

void PushBlockKind(CodeGenContext& context, uint32_t kind) {
    StatementState& state = context.statements;
    if (IsLoopKind(kind)) {
        // The counter FOR raises the depth itself, before its bounds.
        if (kind != block_kind::kCounterFor) SetLoopDepth(context, state.loopDepth + 1);
        if (state.loopOrdinals.size() == size_t(state.loopDepth))
            state.loopOrdinals.push_back(0);
        else if (state.loopDepth >= 0 && size_t(state.loopDepth) < state.loopOrdinals.size())
            ++state.loopOrdinals[size_t(state.loopDepth)];
        ++state.openLoopCount;
    }
    // Room for a procedure's usual nesting is taken at once, not by doubling.
    if (state.blockKinds.capacity() == 0) state.blockKinds.reserve(kUsualNesting);
    state.blockKinds.push_back(kind);
}

void PopBlockKind(CodeGenContext& context) {
    StatementState& state = context.statements;
    if (state.blockKinds.empty()) return;
    const uint32_t kind = state.blockKinds.back();
    state.blockKinds.pop_back();
    if (state.blockKinds.empty()) context.ClearPendingFlag();
    if (!IsLoopKind(kind)) return;
    --state.openLoopCount;
    if (state.loopDepth < int32_t(state.loopOrdinals.size()) - 1) state.loopOrdinals.pop_back();
    SetLoopDepth(context, state.loopDepth - 1);
}

std::vector<uint32_t> LoopPath(const CodeGenContext& context) {
    const StatementState& state = context.statements;
    const size_t count = state.loopDepth < 0 ? 0 : std::min(state.loopOrdinals.size(), size_t(state.loopDepth) + 1);
    return std::vector<uint32_t>(state.loopOrdinals.begin(), state.loopOrdinals.begin() + ptrdiff_t(count));
}

}  // namespace compiler
