// Argument lists before a call is matched: each argument folded into a slot
// of its own (its type and element kind), counted, and the access path of
// an argument that is a plain identifier.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "compiler/paths/recycled_blocks.h"
#include "compiler/types/type_desc.h"

class CXValue;

namespace compiler {

class AccessPath;
class AstNode;
class CodeGenContext;

struct FoldedArgument {
    TypeDesc type;
    int32_t elementKind = 0;
    const CXValue* constant = nullptr;
};

// The slots a kept list is given at once; more arguments get slots of their own.
inline constexpr uint32_t kArgumentSlots = 255;

// Folds every element of the list in order, into the next slots when the
// caller keeps them (they grow as needed); the number of elements.
uint32_t FoldExpressionList(CodeGenContext& context, AstNode* list,
                            std::vector<std::unique_ptr<FoldedArgument>>* slots = nullptr);
// The call's arguments folded, their folds not kept.
void FoldCallArguments(CodeGenContext& context, AstNode* call);
// An argument list's element nodes: the usual few take no allocation.
using ArgumentNodes = std::vector<AstNode*, RecycledAllocator<AstNode*>>;

// The number of elements; the element nodes in order go to `out`.
uint32_t CountArguments(AstNode* list, ArgumentNodes& out);
// The path of an argument that is an identifier operand, else null (no reference taken).
AccessPath* ArgumentPath(const AstNode* argument);

}  // namespace compiler
