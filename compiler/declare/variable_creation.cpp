#include "compiler/declare/variable_creation.h"

#include "compiler/calls/constructor_call.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/declare/declaration_report.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/array_description.h"
#include "compiler/types/type_codes.h"

namespace compiler {

namespace {

constexpr uint32_t kTooManyDimensions = 112;
constexpr uint32_t kDimensionNotInteger = 116;

bool IsDimensionType(uint16_t code) {
    return (code >= 2 && code <= 9) || code == 14 || code == type::kEmpty || code == type::kDynamic;
}

struct Creation {
    CodeGenContext& context;
    CodeBuffer& code;
    const DeclaredVariable& variable;

    uint8_t Pick(uint8_t local, uint8_t global) const { return variable.global ? global : local; }
    void Index() { EmitU16(code, variable.entry.value.index); }

    void Plain() {
        EmitU8(code, Pick(creation_opcode::kPlainLocal, creation_opcode::kPlainGlobal));
        Index();
    }

    // The type's compile folded the dimensions and options it keeps: they are
    // emitted as folded, so that their reports come once.
    void Array(const ArrayDescription& array) {
        for (uint32_t i = 0; i < array.dimensionCount; ++i) {
            if (array.dimensionExpressions[i])
                EmitExpression(context, const_cast<AstNode*>(array.dimensionExpressions[i]), 0);
            else
                EmitOp163(context, 0);
        }
        EmitU8(code, Pick(creation_opcode::kArrayLocal, creation_opcode::kArrayGlobal));
        Index();
        EmitU8(code, array.dimensionCount);
    }

    void Assoc(const AssocArrayDescription& assoc) {
        // The description keeps options, default value, key type, initial size; the code wants
        // key type, initial size, default value, options.
        constexpr uint32_t kOrder[4] = {2, 3, 1, 0};
        for (uint32_t slot : kOrder) {
            if (const AstNode* expression = assoc.optionExpressions[slot])
                EmitExpression(context, const_cast<AstNode*>(expression), 0);
            else
                EmitU8(code, opcode::kEmptyValue);
        }
        EmitU8(code, creation_opcode::kAssocOptionsEnd);
        EmitU8(code, Pick(creation_opcode::kAssocLocal, creation_opcode::kAssocGlobal));
        Index();
    }

    // The type's compile folded the object's name: emitted as folded too.
    void Automation(AstNode* expression, TypedValue& value) {
        const CXValue* constant = expression ? expression->Constant() : nullptr;
        if (constant && constant->Type() >= 17 && constant->Type() <= 23) value.text = ValueText(*constant);
        if (expression) EmitExpression(context, expression, 0);
        EmitU8(code, creation_opcode::kAutomation);
        EmitU8(code, variable.global ? 0 : 1);
        Index();
    }
};

}  // namespace

void EmitVariableCreation(CodeGenContext& context, DeclaredVariable& variable, AstNode* declaration,
                          const AstNode* at) {
    CodeBuffer* code = context.Services().code;
    if (!code) return;
    Creation creation{context, *code, variable};
    TypedValue& value = variable.entry.value;
    switch (uint16_t(value.type.code & 0xFEFF)) {
        case type::kObject: {
            const auto* scope = dynamic_cast<const SymbolTable*>(value.type.Description());
            if (!scope) return creation.Plain();
            if (!scope->constructor) return;
            const AstNode* typeNode = declaration ? declaration->child1 : nullptr;
            AstNode* arguments = typeNode ? typeNode->child3 : nullptr;
            if (!EmitConstructorCall(context, *scope->constructor, scope->Name(), arguments, SpanOf(at))) return;
            EmitU8(*code, creation.Pick(creation_opcode::kObjectLocal, creation_opcode::kObjectGlobal));
            return creation.Index();
        }
        case type::kAssocArray: {
            const auto* assoc = dynamic_cast<const AssocArrayDescription*>(value.type.Description());
            return assoc ? creation.Assoc(*assoc) : creation.Plain();
        }
        case type::kDynamicArray: {
            const auto* array = dynamic_cast<const ArrayDescription*>(value.type.Description());
            return array && array->dimensionCount ? creation.Array(*array) : creation.Plain();
        }
        case type::kAutomation:
            return creation.Automation(reinterpret_cast<AstNode*>(value.type.word), value);
        default: return creation.Plain();
    }
}

uint32_t CountDimensionExpressions(CodeGenContext& context, AstNode* list) {
    uint32_t count = 0;
    for (AstNode* item = Present(list); item; item = Present(item->child2)) {
        AstNode* expression = Present(item->child1);
        if (!expression) continue;
        if (count == ArrayDescription::kMaxDimensions) {
            ReportAt(context, kTooManyDimensions, expression,
                              frame::MessageInserts(ArrayDescription::kMaxDimensions));
            return 0;
        }
        TypeDesc type;
        CompileExpression(context, expression, &type);
        if (!IsDimensionType(type::WithoutMarker(type.code))) {
            ReportAt(context, kDimensionNotInteger, expression);
            return 0;
        }
        ++count;
    }
    return count;
}

}  // namespace compiler
