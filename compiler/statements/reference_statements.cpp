#include "compiler/statements/reference_statements.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

namespace {

constexpr uint32_t kNotDynamic = 130;
constexpr uint8_t kExchange = 0xF9;
constexpr uint8_t kRelease = 0x3F;
constexpr uint32_t kReferenceAccess = 1;

// The types `libérer` frees.
constexpr uint16_t kReleasableTypes[] = {50, 0x1020, 0x1022, 0x1024, 0x1025, 0x1048, 0x4025};

bool Releasable(uint16_t type) {
    for (const uint16_t accepted : kReleasableTypes)
        if (type == accepted) return true;
    return false;
}

}  // namespace

AstNode* CompileReferencePair(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AccessPath* first = ResolveTarget(context, statement->child2);
    AccessPath* second = ResolveTarget(context, statement->child3);
    if (first && second) {
        EmitMemberAccess(context, *first, kReferenceAccess);
        EmitMemberAccess(context, *second, kReferenceAccess);
        EmitU8(CodeOf(context), kExchange);
    }
    if (first) first->Release();
    if (second) second->Release();
    return next;
}

AstNode* CompileRelease(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AccessPath* element = ResolveTarget(context, statement->child2);
    if (!element) return next;
    if (Releasable(element->GetStepType(element->current))) {
        EmitMemberAccess(context, *element, kReferenceAccess);
        EmitU8(CodeOf(context), kRelease);
    } else {
        ReportAt(context, kNotDynamic, statement->child2->child2 ? statement->child2->child2 : statement->child2);
    }
    element->Release();
    return next;
}

}  // namespace compiler
