// The block kinds of the statement compiler and the loop numbering that
// gives the innermost open loop its path within the procedure.
#pragma once
#include <cstdint>
#include <vector>

namespace compiler {

class CodeGenContext;

namespace block_kind {
inline constexpr uint32_t kBody = 0;
inline constexpr uint32_t kIfBranch = 2;
inline constexpr uint32_t kElseBranch = 3;
inline constexpr uint32_t kHandlerCode = 4;
inline constexpr uint32_t kProtectedCode = 5;
inline constexpr uint32_t kExceptionHandler = 6;
inline constexpr uint32_t kAfterException = 7;
inline constexpr uint32_t kLoop = 8;
inline constexpr uint32_t kWhile = 9;
inline constexpr uint32_t kGeneralFor = 10;
inline constexpr uint32_t kIntegerFor = 11;
inline constexpr uint32_t kRealFor = 12;
inline constexpr uint32_t kFileForEach = 13;
inline constexpr uint32_t kCaseGroup = 15;
inline constexpr uint32_t kConditionLoop = 16;
inline constexpr uint32_t kCountedLoop = 17;
inline constexpr uint32_t kTargetCode = 18;
inline constexpr uint32_t kFirstListForEach = 19;
inline constexpr uint32_t kStoreForEach = 19;
inline constexpr uint32_t kRowForEach = 20;
inline constexpr uint32_t kSeparatedForEach = 21;
inline constexpr uint32_t kPositionForEach = 22;
inline constexpr uint32_t kArrayForEach = 23;
inline constexpr uint32_t kLastListForEach = 23;
inline constexpr uint32_t kCounterFor = 24;
}  // namespace block_kind

// Loops that keep run-time loop state (kind 24 included).
bool IsLoopKind(uint32_t kind);

// The loop depth, and with it the counter base that local-counter reads count from.
void SetLoopDepth(CodeGenContext& context, int32_t depth);
void PushBlockKind(CodeGenContext& context, uint32_t kind);
void PopBlockKind(CodeGenContext& context);

// The ordinals from depth 0 to the loop depth: the innermost open loop's path.
std::vector<uint32_t> LoopPath(const CodeGenContext& context);

}  // namespace compiler
