// What the exits keep for one procedure: the returns written before the end
// code, the handler sections, the return mode and result type, the labels
// and the GOTOs waiting for them.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "compiler/types/type_desc.h"

namespace compiler {

namespace return_mode {
inline constexpr uint32_t kNone = 0;
inline constexpr uint32_t kPlain = 1;
inline constexpr uint32_t kValue = 2;
inline constexpr uint32_t kResultAssignment = 3;
}  // namespace return_mode

// Where a label or a GOTO stands among the loops.
struct LoopPlace {
    uint32_t openLoopCount = 0;
    std::vector<uint32_t> path;  // LoopDepth + 1 entries
};

struct LabelRecord {
    uint32_t line = 0, column = 0;
    int32_t number = -1;
    uintptr_t target = 0;
    bool included = false;
    bool used = false;
    LoopPlace place;
    uint32_t offset = 0;
};

// A position kept past the tree it came from (an included file's goes first).
struct SpanCopy {
    uint16_t line = 0, column = 0, endLine = 0, endColumn = 0;
    bool present = false;
};

struct PendingGoto {
    std::u16string name;
    SpanCopy span;  // the label's name in the GOTO, for the reports
    uint32_t operand = 0;  // the offset of the first operand
    LoopPlace place;
};

// The header's section offsets, from the first code byte (0: none).
struct SectionOffsets {
    uint32_t endCode = 0;
    uint32_t errorHandler = 0;
    uint32_t exceptionHandler = 0;
};

struct ExitState {
    bool endCodeSeen = false;
    bool valueSetAtEnd = false;
    std::vector<uint32_t> pendingValueReturns;
    std::vector<uint32_t> pendingPlainReturns;
    bool errorHandlerSeen = false, exceptionHandlerSeen = false;
    bool errorHandlerOpen = false, exceptionHandlerOpen = false;
    bool inExceptionBlock = false;
    uint32_t returnMode = return_mode::kNone;
    TypeDesc resultType;
    SectionOffsets sections;
    // The label symbols point into the list, which keeps them in place and,
    // for the usual procedure without labels, allocates nothing.
    std::list<LabelRecord> labels;
    std::vector<PendingGoto> pendingGotos;

    // The state of a new one, the vectors' room kept; a member added above
    // is cleared here too.
    void Clear() {
        endCodeSeen = valueSetAtEnd = false;
        pendingValueReturns.clear();
        pendingPlainReturns.clear();
        errorHandlerSeen = exceptionHandlerSeen = false;
        errorHandlerOpen = exceptionHandlerOpen = false;
        inExceptionBlock = false;
        returnMode = return_mode::kNone;
        resultType.Reset();
        sections = SectionOffsets();
        labels.clear();
        pendingGotos.clear();
    }
};

}  // namespace compiler
