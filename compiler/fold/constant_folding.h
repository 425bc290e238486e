// FoldConstantExpression: one pass over an expression tree that gives every
// sub-expression its static type, reports operand type errors, computes
// the constant sub-expressions through the VM's calculation procedures
// (stored as the node's constant) and rewrites the operators whose operand
// types it knows into their typed variants.
#pragma once
#include <cstdint>

#include "compiler/types/type_desc.h"

class CXValue;

namespace compiler {

class AstNode;
class CodeGenContext;

namespace element_kind {
inline constexpr int32_t kStringForm = 6;
inline constexpr int32_t kObjectAllocation = 48;
inline constexpr int32_t kStructureAllocation = 49;
inline constexpr int32_t kNull = 72;
inline constexpr int32_t kDefaultArgument = 78;
inline constexpr int32_t kAutomationAllocation = 86;
}  // namespace element_kind

struct FoldResult {
    const CXValue* constant = nullptr;  // owned by the node
    uint16_t type = 0;
    TypeDesc desc;
    int32_t elementKind = 0;
};

// The node's constant, or null when it is not constant at compile time.
const CXValue* FoldConstantExpression(CodeGenContext& context, AstNode* node, FoldResult& out);

}  // namespace compiler
