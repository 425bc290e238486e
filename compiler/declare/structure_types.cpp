#include "compiler/declare/structure_types.h"

#include <string>

#include "compiler/context/codegen_context.h"
#include "compiler/declare/declaration_report.h"
#include "compiler/declare/declared_identifier.h"
#include "compiler/declare/type_spec.h"
#include "compiler/front/ast_node.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/type_codes.h"

namespace compiler {

namespace {

constexpr uint32_t kMemberList = 404;
constexpr uint32_t kConstantItem = 367;
constexpr uint32_t kInheritanceItem = 385;
constexpr uint32_t kAccessItem = 405;
constexpr uint32_t kOwnTypeMember = 1066;
constexpr uint32_t kDynamicArrayMember = 546;

// The messages of one kind of scope body.
struct BodyMessages {
    uint32_t constant, inheritance, access, duplicate;
    TypeNesting nesting;
};

constexpr BodyMessages kStructureBody{1031, 1032, 1033, 1037, kInsideStructure};
constexpr BodyMessages kCompositeBody{1047, 1048, 1049, 1050, kInsideComposite};

uint16_t BaseCode(uint16_t code) { return uint16_t(code & 0xFEFF); }

void CompileMember(CodeGenContext& context, ClassScope& scope, const BodyMessages& messages, const AstNode* nameItem,
                   AstNode* typeNode) {
    const char16_t* memberName = NameItemText(nameItem);
    TypeDesc type;
    if (CompileTypeSpec(context, typeNode, type, nameItem) != kTypeSpecCompiled) return;
    const bool ownType = type.Description() == &scope;
    if (ownType && BaseCode(type.code) == type::kStructure) {
        ReportAt(context, kOwnTypeMember, nameItem, frame::MessageInserts(memberName, scope.Name()));
        return;
    }
    uint32_t access = 0;
    if (scope.FindMember(memberName, access, false)) {
        ReportAt(context, messages.duplicate, nameItem, frame::MessageInserts(memberName, scope.Name()));
        return;
    }
    // A member of the scope's own type would keep the scope alive by itself.
    if (ownType) type.SetSelfReference(type.code, &scope);
    scope.AddStructureMember(memberName, type);
}

void CompileMemberList(CodeGenContext& context, ClassScope& scope, const BodyMessages& messages, AstNode* item) {
    AstNode* declaration = Present(item->child2);
    if (!declaration) return;
    AstNode* typeNode = Present(declaration->child2);
    for (const AstNode* names = Present(declaration->child1); names; names = Present(names->child3))
        CompileMember(context, scope, messages, names, typeNode);
}

void CompileBody(CodeGenContext& context, ClassScope& scope, const BodyMessages& messages, AstNode* body) {
    const uint32_t outer = context.declarations.nesting;
    context.declarations.nesting = messages.nesting;
    for (AstNode* list = Present(body); list; list = Present(list->child2)) {
        AstNode* item = Present(list->child1);
        if (!item) continue;
        switch (item->FormCode()) {
            case kMemberList: CompileMemberList(context, scope, messages, item); break;
            case kConstantItem: ReportAt(context, messages.constant, item); break;
            case kInheritanceItem: ReportAt(context, messages.inheritance, item); break;
            case kAccessItem: ReportAt(context, messages.access, item); break;
            default: break;
        }
    }
    context.declarations.nesting = outer;
}

std::u16string ScopeName(const AstNode* name) {
    return std::u16string(ParseDeclaredName(NameItemText(name), true).name);
}

}  // namespace

int32_t DeclareStructure(CodeGenContext& context, AstNode* node, const AstNode* name) {
    auto* scope = new ClassScope(ScopeName(name).c_str());
    context.declarations.list.ReferenceScope(scope);
    CompileBody(context, *scope, kStructureBody, node->child2);
    return kTypeSpecNone;
}

int32_t CompileCompositeType(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name) {
    auto* scope = new ClassScope(ScopeName(name).c_str());
    TypeDesc built;
    built.SetCounted(type::kComposite, scope);
    CompileBody(context, *scope, kCompositeBody, node->child2);
    out.Assign(built);
    return kTypeSpecCompiled;
}

bool FindDeclaredStructure(CodeGenContext& context, const char16_t* name, TypeDesc& out) {
    SymbolTable* scope = context.declarations.list.FindDeclaredStructure(name);
    if (!scope) return false;
    out.SetCounted(type::kStructure, scope);
    return true;
}

void WarnDynamicArrayMembers(CodeGenContext& context, const SymbolTable& structure, const AstNode* at) {
    for (const auto& member : structure.members)
        if (BaseCode(member->type.code) == type::kDynamicArray)
            ReportAt(context, kDynamicArrayMember, at,
                              frame::MessageInserts(member->name.c_str(), structure.Name()));
}

}  // namespace compiler
