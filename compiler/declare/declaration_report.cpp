#include "compiler/declare/declaration_report.h"

#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/target_availability.h"
#include "compiler/context/codegen_context.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/types/type_codes.h"
#include "compiler/types/type_names.h"
#include "frame/text/xstring.h"
#include "values/value.h"

namespace compiler {

namespace {

constexpr uint32_t kTypeNotAvailable = 134;
constexpr uint32_t kRestrictedTargetCode = 3;
constexpr uint32_t kRestrictedTargetFlag = 0x2;
constexpr uint32_t kSiteTargetFlags = 0x40 | 0x80 | 0x100;

const SourceSpan* SpanOf(const AstNode* node) {
    return node && node->GetLeafRaw() ? &node->GetLeafRaw()->span : nullptr;
}

}  // namespace

void ReportAt(CodeGenContext& context, uint32_t code, const AstNode* at,
                       const frame::MessageInserts& inserts) {
    if (ErrorReporter* reporter = context.Services().reporter)
        reporter->ReportCompileError(code, kLinesAndColumns, SpanOf(at), inserts);
}

void ReportTypeNotAvailable(CodeGenContext& context, uint32_t typeCode, const char16_t* targetName,
                            const AstNode* at) {
    CXString name;
    sTypeCodeName(name, typeCode);
    ReportAt(context, kTypeNotAvailable, at, frame::MessageInserts(name.GetText(), targetName));
}

AstNode* Present(AstNode* node) {
    if (!node || node->GetLeafRaw() || node->child1 || node->child2 || node->child3 || node->child4) return node;
    return nullptr;
}

const CXValue* FoldedConstant(CodeGenContext& context, AstNode* node) {
    if (!Present(node)) return nullptr;
    FoldResult result;
    return FoldConstantExpression(context, node, result);
}

std::optional<int64_t> IntegerValue(const CXValue& value) {
    switch (value.Type()) {
        case 2: return *value.As<uint8_t>();
        case 3: return *value.As<uint16_t>();
        case 4: return *value.As<uint32_t>();
        case 5: return int64_t(*value.As<uint64_t>());
        case 6: return *value.As<int8_t>();
        case 7: return *value.As<int16_t>();
        case 8: return *value.As<int32_t>();
        case 9:
        case 14: return *value.As<int64_t>();
        default: return std::nullopt;
    }
}

std::optional<int64_t> FoldedInteger(CodeGenContext& context, AstNode* node) {
    const CXValue* value = FoldedConstant(context, node);
    return value ? IntegerValue(*value) : std::nullopt;
}

bool IsRestrictedTarget(const CodeGenContext& context) {
    const TargetRecord* target = context.Target();
    if (!target) return false;
    if (target->targetFlags == 0) return target->targetCode == kRestrictedTargetCode;
    return (target->targetFlags & kRestrictedTargetFlag) != 0;
}

bool IsSiteTarget(const CodeGenContext& context) {
    const TargetRecord* target = context.Target();
    if (!target) return false;
    if (target->targetFlags == 0) return target->targetCode >= 4 && target->targetCode <= 6;
    return (target->targetFlags & kSiteTargetFlags) != 0;
}

}  // namespace compiler
