// What the statement compiler keeps while it compiles one procedure: the
// block kinds and loop numbering, the jump targets of the open constructs,
// the flow flags and the exit counters.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "compiler/codegen/code_jumps.h"
#include "compiler/context/exit_state.h"

namespace compiler {

struct StatementState {
    std::vector<uint32_t> blockKinds;
    int32_t loopDepth = -1;
    std::vector<uint32_t> loopOrdinals;
    uint32_t openLoopCount = 0;

    // One entry per open construct.
    std::vector<std::unique_ptr<PatchList>> loopExits;
    // A list: an enclosing loop keeps its start while inner loops push
    // theirs, and a procedure without loops allocates nothing.
    std::list<JumpLabel> loopStarts;
    std::vector<std::unique_ptr<PatchList>> loopContinues;
    std::vector<std::unique_ptr<PatchList>> branchEnds;
    std::vector<std::unique_ptr<PatchList>> selectionEnds;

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
};

}  // namespace compiler
