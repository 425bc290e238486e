#include "compiler/declare/sized_types.h"

#include <optional>

#include "compiler/declare/declaration_report.h"
#include "compiler/declare/type_spec.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/types/type_codes.h"
#include "compiler/types/type_desc.h"

namespace compiler {

namespace {

constexpr uint32_t kWrongSize = 108;
constexpr uint32_t kSizeSyntax = 141;
constexpr uint32_t kWrongNumeric = 147;
constexpr uint32_t kMaxNumericDigits = 38;
constexpr uint32_t kDefaultDecimals = 6;

// The codes by byte count 1, 2, 4 and 8 (4 also without a count); 0 refuses the count.
struct ByteSizedRow {
    uint32_t node;
    uint16_t byOne, byTwo, byFour, byEight;
};

// `entier` is the signed integer (337) and `sans signe` the unsigned (332).
constexpr ByteSizedRow kByteSizedRows[] = {
    {337, 6, 7, 8, 9},
    {332, 2, 3, 4, 5},
    {338, 0, 0, 11, 12},
};

struct StringRow {
    uint32_t node;
    uint16_t code;
    uint32_t maximum;
    uint32_t rangeError;
    bool lengthRequired;
    bool restricted;  // refused on the restricted target
};

constexpr StringRow kStringRows[] = {
    {341, type::kFixedString, kMaxStringLength, 109, true, true},
    {342, type::kAsciizString, kMaxStringLength, 110, true, true},
    {343, type::kPascalString, kMaxPascalLength, 111, true, true},
    {344, type::kString, kMaxStringLength, 135, false, false},
    {469, type::kUnicodeString, kMaxUnicodeLength, 135, false, false},
};

uint16_t CodeBySize(const ByteSizedRow& row, int64_t size) {
    switch (size) {
        case 1: return row.byOne;
        case 2: return row.byTwo;
        case 4: return row.byFour;
        case 8: return row.byEight;
        default: return 0;
    }
}

// A numeric parameter: a literal leaf of its own, or an expression that folds.
std::optional<int64_t> NumericParameter(CodeGenContext& context, AstNode* node) {
    if (!node) return std::nullopt;
    const AstLeaf* leaf = node->GetLeafRaw();
    if (node->child1 || !leaf || !leaf->value) return FoldedInteger(context, node);
    return IntegerValue(leaf->value->value);
}

}  // namespace

int32_t CompileByteSizedType(CodeGenContext& context, AstNode* node, TypeDesc& out) {
    const uint32_t form = node->FormCode();
    for (const ByteSizedRow& row : kByteSizedRows) {
        if (row.node != form) continue;
        // The real's default is 8 bytes, the integers' 4.
        const uint16_t plain = form == 338 ? row.byEight : row.byFour;
        if (!Present(node->child2)) {
            out.SetPlain(plain, 0);
            return kTypeSpecCompiled;
        }
        const std::optional<int64_t> size = FoldedInteger(context, node->child2);
        const uint16_t code = size ? CodeBySize(row, *size) : 0;
        if (!code) {
            ReportAt(context, kWrongSize, node->child2, frame::MessageInserts(node->child1->GetText()));
            return kTypeSpecFailed;
        }
        out.SetPlain(code, 0);
        return kTypeSpecCompiled;
    }
    return kTypeSpecCompiled;
}

int32_t CompileSizedType(CodeGenContext& context, AstNode* size, uint16_t code, uint32_t maximum,
                         uint32_t rangeError, TypeDesc& out) {
    const std::optional<int64_t> length = FoldedInteger(context, size);
    if (!length) {
        ReportAt(context, kSizeSyntax, size);
        return kTypeSpecFailed;
    }
    if (*length < 1 || *length > int64_t(maximum)) {
        ReportAt(context, rangeError, size, frame::MessageInserts(maximum));
        return kTypeSpecFailed;
    }
    out.SetPlain(code, uint32_t(*length));
    return kTypeSpecCompiled;
}

int32_t CompileStringType(CodeGenContext& context, AstNode* node, TypeDesc& out) {
    const uint32_t form = node->FormCode();
    for (StringRow row : kStringRows) {
        if (row.node != form) continue;
        if (row.restricted && IsRestrictedTarget(context)) {
            ReportTypeNotAvailable(context, row.code, kRestrictedTargetName, node->child1);
            return kTypeSpecFailed;
        }
        if (row.code == type::kUnicodeString && IsRestrictedTarget(context)) row = kStringRows[3];
        if (!Present(node->child2)) {
            if (row.lengthRequired) {
                ReportAt(context, kSizeSyntax, node);
                return kTypeSpecFailed;
            }
            out.SetPlain(row.code, 0);
            return kTypeSpecCompiled;
        }
        return CompileSizedType(context, node->child2, row.code, row.maximum, row.rangeError, out);
    }
    return kTypeSpecCompiled;
}

int32_t CompileNumericType(CodeGenContext& context, AstNode* node, TypeDesc& out) {
    AstNode* parameters = Present(node->child2);
    if (!parameters) {
        out.SetPlain(type::kNumeric, (kMaxNumericDigits << 8) | kDefaultDecimals);
        return kTypeSpecCompiled;
    }
    // The digits, then the decimals when given.
    AstNode* first = parameters->child1;
    AstNode* second = Present(parameters->child2);
    const std::optional<int64_t> digits = NumericParameter(context, first);
    const std::optional<int64_t> decimals = second ? NumericParameter(context, second) : std::optional<int64_t>(0);
    if (!digits && (!second || !decimals)) {
        out.SetPlain(type::kNumeric, 0);
        return kTypeSpecCompiled;
    }
    if (!digits || !decimals || *digits < 0 || *decimals < 0 || *digits + *decimals > kMaxNumericDigits) {
        ReportAt(context, kWrongNumeric, node);
        return kTypeSpecFailed;
    }
    out.SetPlain(type::kNumeric, uint32_t((*digits + *decimals) << 8) | uint32_t(*decimals));
    return kTypeSpecCompiled;
}

}  // namespace compiler
