// What the statement compiler keeps while it compiles one procedure: the
// block kinds and loop numbering, the jump targets of the open constructs,
// the flow flags and the exit counters.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "compiler/codegen/code_jumps.h"
#include "compiler/context/exit_state.h"

namespace compiler {

struct StatementState {
    std::vector<uint32_t> blockKinds;
    int32_t loopDepth = -1;
    std::vector<uint32_t> loopOrdinals;
    uint32_t openLoopCount = 0;

    // One entry per open construct. Deques: an entry stays in place while
    // inner constructs push theirs, and the room stays for the next ones.
    std::deque<PatchList> loopExits;
    std::deque<JumpLabel> loopStarts;
    std::deque<PatchList> loopContinues;
    std::deque<PatchList> branchEnds;
    std::deque<PatchList> selectionEnds;

    bool terminated = false;
    bool valueSet = false;
    bool branchTerminated = false;
    bool branchValueSet = false;
    bool unreachableCheck = false;
    bool forceUnreachable = false;

    uint32_t breakCount = 0;
    uint32_t returnCount = 0;

    ExitState exits;
    // Statements of an included file (EXTERNE) are being compiled.
    bool includedCode = false;

    uint32_t CurrentBlockKind() const { return blockKinds.empty() ? 0 : blockKinds.back(); }

    // The state of a new one, the vectors' room kept; a member added above
    // is cleared here too.
    void Clear() {
        blockKinds.clear();
        loopDepth = -1;
        loopOrdinals.clear();
        openLoopCount = 0;
        loopExits.clear();
        loopStarts.clear();
        loopContinues.clear();
        branchEnds.clear();
        selectionEnds.clear();
        terminated = valueSet = branchTerminated = branchValueSet = false;
        unreachableCheck = forceUnreachable = false;
        breakCount = returnCount = 0;
        exits.Clear();
        includedCode = false;
    }
};

}  // namespace compiler
