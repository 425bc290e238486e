// What the declarations share: their reports, the folding of constant
// parameters, and the targets that restrict types.
#pragma once
#include <cstdint>
#include <optional>

#include "frame/messages/message_format.h"

class CXValue;

namespace compiler {

class AstNode;
class CodeGenContext;

void ReportAt(CodeGenContext& context, uint32_t code, const AstNode* at,
                       const frame::MessageInserts& inserts = frame::MessageInserts());
// Error 134: the type's name is not available on the target.
void ReportTypeNotAvailable(CodeGenContext& context, uint32_t typeCode, const char16_t* targetName,
                            const AstNode* at);

// The node, or null for an absent part (null, or a node without leaf and children).
AstNode* Present(AstNode* node);
inline const AstNode* Present(const AstNode* node) { return Present(const_cast<AstNode*>(node)); }

// The node's folded constant, or null when it is not constant.
const CXValue* FoldedConstant(CodeGenContext& context, AstNode* node);
// An integer constant of any integer type, widened.
std::optional<int64_t> IntegerValue(const CXValue& value);
// The folded constant as an integer when it has an integer type.
std::optional<int64_t> FoldedInteger(CodeGenContext& context, AstNode* node);

bool IsRestrictedTarget(const CodeGenContext& context);
bool IsSiteTarget(const CodeGenContext& context);
inline constexpr const char16_t* kRestrictedTargetName = u"Dravix Razora";

}  // namespace compiler
