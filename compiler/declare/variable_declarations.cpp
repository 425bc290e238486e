#include "compiler/declare/variable_declarations.h"

#include <string>
#include <vector>

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/symbol_finders.h"
#include "compiler/declare/declaration_report.h"
#include "compiler/declare/declared_identifier.h"
#include "compiler/declare/type_spec.h"
#include "compiler/declare/variable_creation.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/recycled_blocks.h"
#include "compiler/statements/assignments.h"
#include "compiler/symbols/identifier_kind_names.h"
#include "compiler/types/type_codes.h"
#include "frame/text/xstring.h"

namespace compiler {

namespace {

constexpr uint32_t kAlreadyDeclared = 126;
constexpr uint32_t kAlreadyExternal = 129;
constexpr uint32_t kGlobalInConditionalZone = 136;
constexpr uint32_t kLocalVariableKind = 8;
// A variable of the procedure: the code reaches it by its index among the globals.
constexpr uint32_t kProcedureVariableKind = 9;
constexpr uint32_t kMemberScopeClass = 1;
constexpr uint32_t kClassScopeClass = 2;
constexpr uint32_t kMemberVariableKind = 9;
constexpr uint32_t kClassVariableKind = 10;
constexpr uint32_t kScopeClasses = 7;
// Room for a procedure's usual few variables, taken at its first.
constexpr size_t kFirstVariables = 8;

// What category 0 (every declaration this compiler meets) gives by scope class.
enum class Conflict : uint8_t { Refuse, Accept };
constexpr Conflict kCategoryZero[kScopeClasses] = {Conflict::Refuse, Conflict::Refuse, Conflict::Refuse,
                                                   Conflict::Refuse, Conflict::Refuse, Conflict::Accept,
                                                   Conflict::Accept};

// The kinds of code whose declarations are global ones, by the scope class and kind they are checked with.
struct GlobalCodeRow {
    uint32_t codeKind;
    uint32_t scopeClass;
    uint32_t kind;
};

constexpr GlobalCodeRow kGlobalCodeRows[] = {
    {25, kClassScopeClass, kClassVariableKind},   {105, kClassScopeClass, kClassVariableKind},
    {43, kMemberScopeClass, kMemberVariableKind},  {91, kMemberScopeClass, kMemberVariableKind},
    {139, kMemberScopeClass, kMemberVariableKind}, {145, kMemberScopeClass, kMemberVariableKind},
    {171, kMemberScopeClass, kMemberVariableKind}, {187, kMemberScopeClass, kMemberVariableKind},
    {193, kMemberScopeClass, kMemberVariableKind}, {209, kMemberScopeClass, kMemberVariableKind},
};

bool French(const CodeGenContext& context) {
    const ErrorReporter* reporter = context.Services().reporter;
    return !reporter || reporter->language == 1;
}

DeclarationWords WordsFor(const CodeGenContext& context, const AstNode* at, int32_t identifier) {
    DeclarationWords words;
    if (const AstLeaf* leaf = at ? at->GetLeafRaw() : nullptr) {
        words.line = leaf->span.line;
        words.column = leaf->span.column;
    }
    words.identifier = identifier;
    words.identifierSwitchOff = context.declarations.identifierSwitch ? 0 : 1;
    words.conditionalCounter = context.declarations.conditionalCounter;
    return words;
}

void ReportInConditionalZone(CodeGenContext& context, const AstNode* at) {
    if (context.declarations.conditionalCounter) ReportAt(context, kGlobalInConditionalZone, at);
}

// Registers the variable under its name, for the conflict checks and the resolver.
DeclaredVariable* Keep(CodeGenContext& context, VariableEntry& entry, bool global) {
    DeclarationState& state = context.declarations;
    auto& list = global ? state.globals : state.locals;
    if (list.capacity() == 0) list.reserve(kFirstVariables);
    entry.value.index = uint32_t(list.size());
    list.push_back(std::make_unique<DeclaredVariable>(entry, global));
    DeclaredName declared;
    declared.kind = int32_t(global ? kProcedureVariableKind : kLocalVariableKind);
    declared.object = list.back().get();
    declared.slot = entry.value.index;
    context.Declared().Declare(entry.name.c_str(), declared);
    return list.back().get();
}

DeclaredVariable* CompileLocalDeclaration(CodeGenContext& context, const DeclaredIdentifier& name,
                                          const TypeDesc& type, const AstNode* at) {
    const std::u16string text(name.name);
    const uint32_t codeKind = context.declarations.codeKind & ~4u;
    for (const GlobalCodeRow& row : kGlobalCodeRows) {
        if (row.codeKind != codeKind) continue;
        if (context.declarations.conditionalCounter) {
            ReportInConditionalZone(context, at);
            return nullptr;
        }
        if (CheckDeclarationConflict(context, text.c_str(), row.scopeClass, row.kind, at))
            context.declarations.madeGlobal = true;
        return nullptr;
    }
    if (!context.Ask(ContextQuestion::LocalsMayBeDeclared)) {
        ReportInConditionalZone(context, at);
        return nullptr;
    }
    DeclarationRecord56 record = InitDeclaration56();
    record.name = text.c_str();
    record.type = &type;
    record.words = WordsFor(context, at, name.identifier);
    VariableEntry* entry = CreateSymbolKind8(context.declarations.list, record);
    return entry ? Keep(context, *entry, false) : nullptr;
}

DeclaredVariable* CompileGlobalDeclaration(CodeGenContext& context, const DeclaredIdentifier& name,
                                           const TypeDesc& type, const AstNode* at) {
    const std::u16string text(name.name);
    if (!CheckDeclarationConflict(context, text.c_str(), kGlobalScopeClass, kLocalVariableKind, at)) return nullptr;
    DeclarationRecord56 record = InitDeclaration56();
    record.name = text.c_str();
    record.type = &type;
    record.words = WordsFor(context, at, name.identifier);
    VariableEntry* entry = CreateSymbolKind8(context.declarations.list, record);
    if (!entry) return nullptr;
    context.declarations.globalSize += nTypeSize(type);
    return Keep(context, *entry, true);
}

void CompileExternalDeclaration(CodeGenContext& context, const AstNode* item) {
    const DeclaredIdentifier name = ParseDeclaredName(item->GetText(), context.declarations.identifierSwitch);
    const std::u16string text(name.name);
    if (!CheckDeclarationConflict(context, text.c_str(), kGlobalScopeClass, kExternalKind, item)) return;
    DeclarationRecord44 record = InitDeclaration44();
    record.words = WordsFor(context, item, name.identifier);
    ExternalEntry* entry = CreateSymbolKind112(context.declarations.list, record, text.c_str());
    if (entry) context.Declared().Declare(text.c_str(), int32_t(kExternalKind), entry);
}

}  // namespace

bool CheckDeclarationConflict(CodeGenContext& context, const char16_t* name, uint32_t scopeClass, uint32_t kind,
                              const AstNode* at) {
    const DeclaredName* existing = FindVisibleSymbol(context, name, false);
    if (!existing) return true;
    if (scopeClass < kScopeClasses && kCategoryZero[scopeClass] == Conflict::Accept) return true;
    if (kind == kExternalKind && uint32_t(existing->kind) == kExternalKind) {
        ReportAt(context, kAlreadyExternal, at, frame::MessageInserts(name));
        return false;
    }
    CXString newKind, oldKind;
    IdentifierKindDefinite(kind, newKind, French(context));
    IdentifierKindIndefinite(uint32_t(existing->kind), oldKind, French(context));
    ReportAt(context, kAlreadyDeclared, at,
                      frame::MessageInserts(name, newKind.GetText(), oldKind.GetText(), u""));
    return false;
}

DeclaredVariable* CompileDeclarationItem(CodeGenContext& context, const AstNode* item, AstNode* declaration) {
    AstNode* typeNode = declaration ? Present(declaration->child1) : nullptr;
    TypeDesc type;
    if (CompileTypeSpec(context, typeNode, type, item) != kTypeSpecCompiled) return nullptr;
    const DeclaredIdentifier name = ParseDeclaredName(NameItemText(item), context.declarations.identifierSwitch);
    const AstNode* at = item->child2 ? item->child2 : item;
    DeclaredVariable* variable = nullptr;
    switch (context.declarations.level) {
        case DeclarationState::kLocal: variable = CompileLocalDeclaration(context, name, type, at); break;
        case DeclarationState::kGlobal: variable = CompileGlobalDeclaration(context, name, type, at); break;
        default: return nullptr;
    }
    if (!variable) return nullptr;
    TypedValue& value = variable->entry.value;
    if (context.declarations.recordDescriptions) context.EmitTypedValue(0, value.type, value.index);
    value.flags = 0;
    EmitVariableCreation(context, *variable, declaration, at);
    return variable;
}

DeclaredVariable* DeclareParameterVariable(CodeGenContext& context, const AstNode* name, const TypeDesc& type,
                                           bool asLocal) {
    const DeclaredIdentifier declared = ParseDeclaredName(name->GetText(), context.declarations.identifierSwitch);
    return asLocal ? CompileLocalDeclaration(context, declared, type, name)
                   : CompileGlobalDeclaration(context, declared, type, name);
}

void CompileVariableList(CodeGenContext& context, AstNode* names, AstNode* declaration) {
    std::vector<DeclaredVariable*, RecycledAllocator<DeclaredVariable*>> declared;
    ReserveShort(declared);
    for (const AstNode* item = Present(names); item; item = Present(item->child3))
        if (DeclaredVariable* variable = CompileDeclarationItem(context, item, declaration))
            declared.push_back(variable);
    AstNode* value = declaration ? Present(declaration->child2) : nullptr;
    if (value && !declared.empty()) AssignInitialValue(context, declared, value);
}

void CompileDeclarationNames(CodeGenContext& context, const AstNode* list) {
    for (const AstNode* item = Present(list); item; item = Present(item->child2))
        if (item->child1) CompileExternalDeclaration(context, item->child1);
}

}  // namespace compiler
