// The counter of a POUR loop and the choice of its form: the counter's
// resolution (a new local counter for an unknown name), the loop record of
// the optimised form, and the kinds of its end and step.
#pragma once
#include <cstdint>
#include <string>

namespace compiler {

class AccessPath;
class AstNode;
class CodeGenContext;
struct FoldResult;

namespace for_kind {
// Counter kinds.
inline constexpr uint8_t kLocalCounter = 2;
inline constexpr uint8_t kIntegerVariable = 3;
inline constexpr uint8_t kRealVariable = 4;
// End and step kinds.
inline constexpr uint8_t kComputedOnce = 1;
inline constexpr uint8_t kEnclosingCounter = 2;
inline constexpr uint8_t kReadEachStep = 3;
}  // namespace for_kind

// Why the optimised form is refused.
namespace for_refusal {
inline constexpr uint32_t kNone = 0;
inline constexpr uint32_t kCounter = 2;
inline constexpr uint32_t kCounterType = 3;
inline constexpr uint32_t kEnd = 4;
inline constexpr uint32_t kStep = 5;
}  // namespace for_refusal

struct ForLoopRecord {
    uint8_t counterKind = 0, endKind = 0, stepKind = 0;
    uint16_t counterType = 0;
    uint32_t bodyKind = 0;
    uint8_t stepOpcode = 0;
    int32_t variableIndex = -1;
    std::u16string counterName;
};

// The FOR's bounds as written: start, end, step (null when absent) and
// whether `_A_` and `_PAS_` asked for the optimised form.
struct ForBounds {
    AstNode* start = nullptr;
    AstNode* end = nullptr;
    AstNode* step = nullptr;
    bool strictTo = false, strictStep = false;
};
ForBounds ReadForBounds(AstNode* bounds);

// The counter's path (one reference), or null: a local counter of an
// enclosing FOR (62), or a name that neither resolves nor can be declared.
AccessPath* ResolveForCounter(CodeGenContext& context, AstNode* counterPart, uint32_t forLine, uint32_t closingLine);
// The same for a path written alone, reported at itself.
AccessPath* ResolveCounterName(CodeGenContext& context, AstNode* identifier, uint32_t forLine, uint32_t closingLine);

// The record of the optimised form for this counter, or the refusal (2 or 3).
uint32_t ChooseForCounter(const AccessPath& counter, ForLoopRecord& record);
// 0 when the optimised form can be used (the record gets the kinds), else 4 or 5.
uint32_t ChooseForBoundKinds(ForLoopRecord& record, const ForBounds& bounds, const FoldResult& end,
                             const FoldResult& step);
// 67, 68 or 69, only when the optimised syntax was written.
void ReportForSyntaxConflict(CodeGenContext& context, AstNode* counterPart, const ForBounds& bounds,
                             uint32_t reason);

// The loop depth at the FOR of the local counter an operand names.
int32_t CounterDepth(const AstNode* operand);

}  // namespace compiler
