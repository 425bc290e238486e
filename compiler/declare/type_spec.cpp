#include "compiler/declare/type_spec.h"

#include "compiler/context/codegen_context.h"
#include "compiler/declare/array_types.h"
#include "compiler/declare/declaration_report.h"
#include "compiler/declare/sized_types.h"
#include "compiler/declare/structure_types.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/code_index.h"
#include "compiler/types/type_codes.h"
#include "compiler/types/type_desc.h"

namespace compiler {

namespace {

constexpr uint32_t kUnknownType = 103;
constexpr uint32_t kDynamicOnlyForObjects = 104;
constexpr uint32_t kAutomationNameNotString = 122;
constexpr uint32_t kAutomationOnSite = 142;
constexpr uint32_t kClassOutsideClassCode = 1045;
constexpr uint16_t kDynamicAutomationObject = 4128;
constexpr uint16_t kClasslessDynamicObject = 16421;

// The forms whose type is one code, with the note they give.
struct PlainRow {
    uint32_t node;
    uint16_t code;
    uint32_t note;
};

constexpr PlainRow kPlainRows[] = {
    {331, type::kBoolean, 0},  {345, 17, 0},  {340, 10, 0},  {501, 14, 0},     {335, 7, 0},
    {336, 3, 0},               {339, 11, 0},  {392, 8, 2102}, {393, 4, 2102}, {395, 2, 2101},
    {396, type::kReal, 2103},  {265, type::kDynamic, 0},     {266, type::kDynamic, 0},
};

enum class Form { Plain, ByteSized, String, Numeric, Array, Assoc, Structure, Class, Composite, Named, Qualified,
                  DynamicNamed, Automation, DynamicAutomation, Described, SizedNamed, Other };

struct FormRow {
    uint32_t node;
    Form form;
};

constexpr FormRow kFormRows[] = {
    {332, Form::ByteSized}, {337, Form::ByteSized},  {338, Form::ByteSized}, {473, Form::Numeric},
    {341, Form::String},    {342, Form::String},     {343, Form::String},    {344, Form::String},
    {469, Form::String},    {346, Form::Array},      {347, Form::Array},     {348, Form::Array},
    {363, Form::Array},     {504, Form::Assoc},      {361, Form::Composite}, {308, Form::Structure},
    {309, Form::Class},     {306, Form::Named},      {307, Form::Qualified}, {401, Form::DynamicNamed},
    {403, Form::Qualified}, {377, Form::Automation}, {379, Form::DynamicAutomation},
    {378, Form::Described}, {477, Form::SizedNamed},
};

constexpr CodeIndex<512> kPlainRowOf(kPlainRows, &PlainRow::node);
constexpr CodeIndex<512> kFormRowOf(kFormRows, &FormRow::node);
static_assert(kPlainRowOf.Complete() && kFormRowOf.Complete());

Form FormOf(uint32_t node) {
    if (kPlainRowOf.Find(node) >= 0) return Form::Plain;
    const int row = kFormRowOf.Find(node);
    return row < 0 ? Form::Other : kFormRows[row].form;
}

// The type node's name leaf: the node's second child for the named forms.
const char16_t* NameOf(AstNode* node) { return Present(node->child2) ? node->child2->GetText() : node->GetText(); }

int32_t Unknown(CodeGenContext& context, const AstNode* node, const char16_t* name) {
    ReportAt(context, kUnknownType, node, frame::MessageInserts(name));
    return kTypeSpecFailed;
}

// The structures declared in the session, then the context's type names, classes allowed.
bool ResolveTypeName(CodeGenContext& context, const char16_t* name, TypeDesc& out) {
    return FindDeclaredStructure(context, name, out) || context.TypeFromName(name, out, true);
}

int32_t CompileNamedType(CodeGenContext& context, AstNode* node, TypeDesc& out) {
    const char16_t* name = NameOf(node);
    if (!ResolveTypeName(context, name, out)) {
        out.SetPlain(type::kDynamic, 0);
        return Unknown(context, node, name);
    }
    return kTypeSpecCompiled;
}

int32_t CompileSizedNamedType(CodeGenContext& context, AstNode* node, TypeDesc& out) {
    const int32_t result = CompileNamedType(context, node, out);
    if (result != kTypeSpecCompiled || !Present(node->child3)) return result;
    if (type::WithoutMarker(out.code) != type::kBuffer) return result;
    TypeDesc sized;
    if (CompileSizedType(context, node->child3, type::kBuffer, kMaxStringLength, 135, sized) != kTypeSpecCompiled) {
        out.SetPlain(type::kDynamic, 0);
        return kTypeSpecFailed;
    }
    out.Assign(sized);
    return kTypeSpecCompiled;
}

int32_t CompileDynamicType(CodeGenContext& context, AstNode* node, TypeDesc& out) {
    if (!Present(node->child2)) {
        out.SetPlain(kClasslessDynamicObject, 0);
        return kTypeSpecCompiled;
    }
    const int32_t result = CompileNamedType(context, node, out);
    if (result != kTypeSpecCompiled) return result;
    switch (out.code) {
        case type::kDynamic: return kTypeSpecCompiled;
        case type::kStructure:
        case type::kComposite:
        case type::kObject:
        case type::kDotNet: out.code = uint16_t(out.code | type::kDynamicFlag); return kTypeSpecCompiled;
        default:
            out.SetPlain(type::kDynamic, 0);
            ReportAt(context, kDynamicOnlyForObjects, node, frame::MessageInserts(NameOf(node)));
            return kTypeSpecFailed;
    }
}

int32_t CompileAutomationType(CodeGenContext& context, AstNode* node, TypeDesc& out) {
    if (IsSiteTarget(context)) ReportAt(context, kAutomationOnSite, node);
    if (node->FormCode() == 379) {
        out.SetPlain(kDynamicAutomationObject, 0);
        return kTypeSpecCompiled;
    }
    AstNode* expression = Present(node->child2);
    FoldResult folded;
    if (expression) FoldConstantExpression(context, expression, folded);
    const uint16_t code = type::WithoutMarker(folded.type);
    if (expression && !(code >= 17 && code <= 23) && code != type::kDynamic) {
        ReportAt(context, kAutomationNameNotString, expression);
        return kTypeSpecFailed;
    }
    out.code = type::kAutomation;
    out.word = reinterpret_cast<uintptr_t>(expression);
    return kTypeSpecCompiled;
}

// Node 378: a data description named by the node's first name, of the object the third part names.
int32_t CompileDescribedType(CodeGenContext& context, AstNode* node, TypeDesc& out) {
    const char16_t* name = NameOf(node);
    TypeDesc described;
    if (!ResolveTypeName(context, name, described)) return Unknown(context, node, name);
    const uint16_t code = described.code;
    AstNode* object = Present(node->child3);
    TypeDesc second;
    const bool named = object && object->FormCode() == 306 && ResolveTypeName(context, NameOf(object), second);
    bool valid = false;
    if (code == 20) valid = named && second.code == 20;
    if (code == 52) valid = named && second.code >= 53 && second.code <= 55;
    if (code >= 53 && code <= 55) valid = named && second.code == 52;
    if (!valid) return Unknown(context, node, name);
    out.Assign(described);
    return kTypeSpecCompiled;
}

int32_t CompilePlainType(CodeGenContext& context, const AstNode* node, TypeDesc& out) {
    const int found = kPlainRowOf.Find(node->FormCode());
    if (found < 0) return kTypeSpecCompiled;
    const PlainRow& row = kPlainRows[found];
    out.SetPlain(row.code, 0);
    if (row.note) ReportAt(context, row.note, node);
    return kTypeSpecCompiled;
}

int32_t Dispatch(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name) {
    switch (FormOf(node->FormCode())) {
        case Form::Plain: return CompilePlainType(context, node, out);
        case Form::ByteSized: return CompileByteSizedType(context, node, out);
        case Form::String: return CompileStringType(context, node, out);
        case Form::Numeric: return CompileNumericType(context, node, out);
        case Form::Array: return CompileArrayType(context, node, out, name);
        case Form::Assoc: return CompileAssocArrayType(context, node, out, name);
        case Form::Class: ReportAt(context, kClassOutsideClassCode, node); return kTypeSpecNone;
        case Form::Structure: return DeclareStructure(context, node, name);
        case Form::Composite: return CompileCompositeType(context, node, out, name);
        case Form::Named: return CompileNamedType(context, node, out);
        case Form::Qualified: return Unknown(context, node, NameOf(node));
        case Form::DynamicNamed: return CompileDynamicType(context, node, out);
        case Form::Automation:
        case Form::DynamicAutomation: return CompileAutomationType(context, node, out);
        case Form::Described: return CompileDescribedType(context, node, out);
        case Form::SizedNamed: return CompileSizedNamedType(context, node, out);
        case Form::Other: return kTypeSpecCompiled;
    }
    return kTypeSpecCompiled;
}

}  // namespace

int32_t CompileTypeSpec(CodeGenContext& context, AstNode* node, TypeDesc& out, const AstNode* name) {
    out.SetPlain(type::kDynamic, 0);
    if (!node) return kTypeSpecCompiled;
    const int32_t result = Dispatch(context, node, out, name);
    if (result == kTypeSpecFailed) out.SetPlain(type::kDynamic, 0);
    return result;
}

}  // namespace compiler
