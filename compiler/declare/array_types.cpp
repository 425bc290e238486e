#include "compiler/declare/array_types.h"

#include <optional>

#include "compiler/context/codegen_context.h"
#include "compiler/declare/declaration_report.h"
#include "compiler/declare/type_spec.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/types/array_description.h"
#include "compiler/types/type_codes.h"
#include "values/value.h"

namespace compiler {

namespace {

constexpr uint32_t kWrongSize = 108;
constexpr uint32_t kTooManyDimensions = 112;
constexpr uint32_t kFixedWithoutDimensions = 113;
constexpr uint32_t kForbiddenDimension = 115;
constexpr uint32_t kDimensionNotInteger = 116;
constexpr uint32_t kCompositeNeedsFixedArray = 137;
constexpr uint32_t kCompositeAdvisesFixedArray = 138;
constexpr uint32_t kAssocOptionsNotInteger = 143;
constexpr uint32_t kAssocKeyNotInteger = 144;
constexpr uint32_t kAssocSizeNotInteger = 145;
constexpr uint32_t kAssocMemberNotConstant = 146;
constexpr uint16_t kFixedArrayNode = 348;
constexpr uint16_t kLocalArrayNode = 363;
constexpr uint64_t kMaxArrayBytes = 0xFFFFFFFFu;

bool IsIntegerType(uint16_t code) { return (code >= 2 && code <= 9) || code == 14; }

// The parts of an array node: the dimension list and the element type.
struct ArrayParts {
    AstNode* dimensions = nullptr;
    AstNode* element = nullptr;
};

ArrayParts PartsOf(const AstNode* node) {
    const AstNode* body = Present(node->child2);
    if (!body) return {};
    return {Present(body->child1), Present(body->child2)};
}

// Sets one dimension; false when it was refused (reported).
struct DimensionBuilder {
    CodeGenContext& context;
    ArrayDescription& description;
    bool constantOnly;  // fixed arrays and arrays inside structures and composites
    uint64_t bytes;

    bool Add(AstNode* expression) {
        if (description.dimensionCount == ArrayDescription::kMaxDimensions) {
            ReportAt(context, kTooManyDimensions, expression,
                              frame::MessageInserts(ArrayDescription::kMaxDimensions));
            return false;
        }
        FoldResult folded;
        const CXValue* constant = FoldConstantExpression(context, expression, folded);
        const uint16_t code = type::WithoutMarker(folded.type);
        if (constantOnly && !constant) {
            ReportAt(context, kForbiddenDimension, expression);
            return false;
        }
        const std::optional<int64_t> size = constant ? IntegerValue(*constant) : std::nullopt;
        const bool typeAccepted = constantOnly ? size.has_value()
                                               : IsIntegerType(code) || code == type::kEmpty || code == type::kDynamic;
        if (!typeAccepted || (constant && !size && !constantOnly)) {
            ReportAt(context, kDimensionNotInteger, expression);
            return false;
        }
        if (size && *size < 0) {
            ReportAt(context, kForbiddenDimension, expression);
            return false;
        }
        const uint32_t index = description.dimensionCount++;
        if (!constantOnly) {
            description.dimensionExpressions[index] = expression;
            return true;
        }
        description.dimensions[index] = uint32_t(*size);
        bytes *= uint64_t(*size);
        if (bytes > kMaxArrayBytes) {
            ReportAt(context, kWrongSize, expression);
            return false;
        }
        return true;
    }
};

int32_t CompileElementType(CodeGenContext& context, AstNode* element, ArrayDescription& description,
                           const AstNode* name) {
    if (!element) {
        description.elementType.SetPlain(type::kDynamic, 0);
        return kTypeSpecCompiled;
    }
    const int32_t result = CompileTypeSpec(context, element, description.elementType, name);
    description.elementSize = nTypeSize(description.elementType);
    return result;
}

bool AddDimensions(DimensionBuilder& builder, AstNode* list) {
    for (AstNode* item = list; item; item = item->child2)
        if (Present(item->child1) && !builder.Add(item->child1)) return false;
    return true;
}

}  // namespace

int32_t CompileArrayType(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name) {
    const uint32_t form = node->FormCode();
    const ArrayParts parts = PartsOf(node);
    const bool fixed = form == kFixedArrayNode;
    const uint16_t code = fixed ? type::kArray : type::kDynamicArray;
    auto* description = new ArrayDescription();
    TypeDesc built;
    built.SetCounted(code, description);
    if (form == kLocalArrayNode) description->flags |= 1;

    if (fixed && !parts.dimensions) {
        ReportAt(context, kFixedWithoutDimensions, node);
        return kTypeSpecFailed;
    }
    int32_t result = kTypeSpecCompiled;
    if (!fixed && context.declarations.nesting == kInsideComposite) {
        if (parts.dimensions) {
            ReportAt(context, kCompositeNeedsFixedArray, node);
            result = kTypeSpecFailed;
        } else {
            ReportAt(context, kCompositeAdvisesFixedArray, node);
        }
    }
    if (!fixed && !parts.dimensions) {
        out.Assign(built);
        return result;
    }
    const int32_t element = CompileElementType(context, parts.element, *description, name);
    if (element != kTypeSpecCompiled) return element;
    DimensionBuilder builder{context, *description, fixed || context.declarations.nesting != kOutsideComposite,
                             description->elementSize ? description->elementSize : 1};
    if (!AddDimensions(builder, parts.dimensions)) return kTypeSpecFailed;
    out.Assign(built);
    return result;
}

int32_t CompileAssocArrayType(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name) {
    const AstNode* body = Present(node->child2);
    auto* description = new AssocArrayDescription();
    TypeDesc built;
    built.SetCounted(type::kAssocArray, description);
    AstNode* element = body ? Present(body->child2) : nullptr;
    if (element) {
        const int32_t result = CompileTypeSpec(context, element, description->elementType, name);
        if (result != kTypeSpecCompiled) return result;
    } else {
        description->elementType.SetPlain(type::kDynamic, 0);
    }
    // The options in their order: options, default value, key type, initial size.
    AstNode* options[4] = {};
    uint32_t count = 0;
    for (AstNode* item = body ? body->child1 : nullptr; item && count < 4; item = item->child2)
        options[count++] = item->child1;
    const uint32_t integerErrors[4] = {kAssocOptionsNotInteger, 0, kAssocKeyNotInteger, kAssocSizeNotInteger};
    uint32_t* integerFields[4] = {&description->options, nullptr, &description->keyType, &description->initialSize};
    for (uint32_t i = 0; i < count; ++i) {
        AstNode* option = Present(options[i]);
        if (!option) continue;
        FoldResult folded;
        const CXValue* constant = FoldConstantExpression(context, option, folded);
        if (!constant) {
            if (context.declarations.nesting != kOutsideComposite) {
                ReportAt(context, kAssocMemberNotConstant, option);
                return kTypeSpecFailed;
            }
            description->optionExpressions[i] = option;
            if (integerFields[i] == &description->keyType) description->keyType = type::kDynamic;
            continue;
        }
        if (!integerFields[i]) {
            CXValue::CopyTo(constant, &description->defaultValue);
            continue;
        }
        const std::optional<int64_t> value = IntegerValue(*constant);
        if (!value) {
            ReportAt(context, integerErrors[i], option);
            return kTypeSpecFailed;
        }
        *integerFields[i] = uint32_t(*value);
    }
    out.Assign(built);
    return kTypeSpecCompiled;
}

}  // namespace compiler
