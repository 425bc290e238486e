#include "compiler/statements/section_keywords.h"

#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

namespace {

constexpr uint32_t kGlobalForbidden = 101;
constexpr uint32_t kConstantToken = 367;
constexpr uint32_t kScopeMask = 0x03000000;
constexpr uint32_t kGlobalScopeBits = 0x01000000;
constexpr uint32_t kLocalScopeBits = 0x02000000;
constexpr uint32_t kAccessMask = 0x7C000000;
constexpr uint32_t kPublic = 0x04;
constexpr uint32_t kPublicConstant = 0x44;
constexpr uint32_t kPrivate = 0x10;

// The kinds of code that declare members.
bool DeclaresMembers(const CodeGenContext& context) {
    switch (context.declarations.codeKind & 0xFF) {
        case 0x91:
        case 0xC1:
        case 0xD1:
        case 0x5B: return true;
        default: return false;
    }
}

void SetScope(CodeGenContext& context, uint32_t level, uint32_t bits) {
    DeclarationState& state = context.declarations;
    state.level = level;
    state.attributeWord = (state.attributeWord & ~kScopeMask) | bits;
}

void SetAccess(CodeGenContext& context, uint32_t access) {
    DeclarationState& state = context.declarations;
    state.attributeWord = (state.attributeWord & ~kAccessMask) | (access << 24);
}

}  // namespace

AstNode* CompileGlobalSection(CodeGenContext& context, AstNode* statement, AstNode* next) {
    if (!(context.declarations.codeKind & 1)) {
        ReportAt(context, kGlobalForbidden, statement->child1);
        return next;
    }
    SetScope(context, DeclarationState::kGlobal, kGlobalScopeBits);
    return next;
}

AstNode* CompileLocalSection(CodeGenContext& context, AstNode*, AstNode* next) {
    SetScope(context, DeclarationState::kLocal, kLocalScopeBits);
    return next;
}

AstNode* CompilePublicSection(CodeGenContext& context, AstNode* statement, AstNode* next) {
    if (!DeclaresMembers(context)) return CompileGlobalSection(context, statement, next);
    const AstNode* following = statement->child2;
    SetAccess(context, following && following->LeafCode() == kConstantToken ? kPublicConstant : kPublic);
    return next;
}

AstNode* CompilePrivateSection(CodeGenContext& context, AstNode* statement, AstNode* next) {
    if (!DeclaresMembers(context)) return CompileLocalSection(context, statement, next);
    SetAccess(context, kPrivate);
    return next;
}

}  // namespace compiler
