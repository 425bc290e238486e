#include "compiler/declare/array_allocation.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/declare/declaration_report.h"
#include "compiler/declare/type_spec.h"
#include "compiler/declare/variable_creation.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/front/ast_node.h"
#include "compiler/types/array_description.h"
#include "compiler/types/type_codes.h"

namespace compiler {
namespace {

constexpr uint8_t kAllocate = 225;
constexpr uint16_t kArrayAllocation = 34;

// The form's body: node(dimension list, element type).
AstNode* Body(const AstNode* form) { return Present(form->child2); }

}  // namespace

bool FoldArrayAllocation(CodeGenContext& context, AstNode* form, TypeDesc& out) {
    auto* description = new ArrayDescription();
    TypeDesc built;
    built.SetCounted(type::kDynamicArray, description);
    AstNode* body = Body(form);
    if (AstNode* element = body ? Present(body->child2) : nullptr) {
        if (CompileTypeSpec(context, element, description->elementType, nullptr) != kTypeSpecCompiled) return false;
    } else {
        description->elementType.SetPlain(type::kDynamic, 0);
    }
    description->elementSize = nTypeSize(description->elementType);
    if (!form->SetAttachment(description)) return false;
    out.Assign(built);
    return true;
}

void EmitArrayAllocation(CodeGenContext& context, AstNode* form) {
    auto* description = dynamic_cast<ArrayDescription*>(form->Attachment());
    CodeBuffer* code = context.Services().code;
    if (!description || !code) return;
    AstNode* body = Body(form);
    AstNode* dimensions = body ? Present(body->child1) : nullptr;
    const uint32_t count = CountDimensionExpressions(context, dimensions);
    if (dimensions && Present(dimensions->child1) && !count) return;
    // The run time sizes every dimension from the values just emitted.
    description->dimensionCount = count;
    description->dimensions.fill(0);
    TypeDesc type;
    type.SetCounted(type::kDynamicArray, description);
    EmitU8(*code, kAllocate);
    EmitU16(*code, kArrayAllocation);
    EmitU8(*code, uint8_t(context.declarations.attributeWord));
    EmitTypeBlob(context, type);
}

}  // namespace compiler
