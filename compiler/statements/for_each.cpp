#include "compiler/statements/for_each.h"

#include <cstring>

#include "compiler/calls/optional_argument.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/for_each_loop.h"
#include "compiler/statements/loop_scope.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/statements/statement_support.h"
#include "compiler/symbols/builtin_names.h"
#include "compiler/types/type_names.h"
#include "frame/text/xstring.h"

namespace compiler {

namespace {

// The French name and the flag byte of the option that reverses a traversal.
constexpr const char* kFromEndName = "DepuisFin";
constexpr uint8_t kFromEndFlag = 0;

struct ForEachRow {
    uint32_t head;
    void (*compile)(CodeGenContext&, const Traversal&);
};

const ForEachRow kForEachRows[] = {
    {415, CompileFileTraversal},
    {489, CompileArrayElementTraversal},
    {508, CompileArrayKeyTraversal},
    {500, CompileArrayStoreTraversal},
    {494, CompileSeparatedTraversal},
    {495, CompilePositionTraversal},
    {490, CompileRowTraversal},
    {510, CompileRowTraversal},
    {492, CompileRowTraversal},
    {511, CompileRowTraversal},
};

bool IsFromEndOption(const cabi::RegistryRecord* record) {
    const auto* french = record ? static_cast<const cabi::RegistryConstantEntry*>(record->entries[0]) : nullptr;
    return french && french->french && std::strcmp(french->french, kFromEndName) == 0 &&
           french->kind == kFromEndFlag;
}

void EmitOperand(CodeGenContext& context, const TraversalOperand& operand) {
    using Kind = TraversalOperand::Kind;
    switch (operand.kind) {
        case Kind::Expression: EmitExpression(context, operand.node, operand.mode); return;
        case Kind::Text: EmitOp224NameRef(context, operand.text); return;
        case Kind::Empty: EmitU8(CodeOf(context), opcode::kEmptyValue); return;
        case Kind::OptionalArgument: EmitOptionalArgument(context, operand.node); return;
    }
}

void CompileBody(CodeGenContext& context, const Traversal& traversal, uint32_t kind) {
    CompileStatementList(context, traversal.Body(), kind);
    NoteClosingLine(context, traversal.Closing());
}

}  // namespace

AstNode* Traversal::Variables() const { return node->child2; }
AstNode* Traversal::Traversed() const { return node->child3; }
AstNode* Traversal::Body() const { return node->child4 ? node->child4->child1 : nullptr; }
AstNode* Traversal::Closing() const { return node->child4 ? node->child4->child2 : nullptr; }
AstNode* Traversal::Options() const { return node->child4 ? node->child4->child3 : nullptr; }

bool FromEndOption(CodeGenContext& context, AstNode* options) {
    if (!options) return false;
    if (!options->child1) {
        FoldResult folded;
        if (options->child2) FoldConstantExpression(context, options->child2, folded);
        return false;
    }
    const BuiltinHit<cabi::RegistryConstantEntry> hit =
        FindBuiltinConstant(context.Services().registry, options->child1->GetText(), context.Services().language);
    return hit && IsFromEndOption(hit.record);
}

TraversalOperand ExpressionOperand(AstNode* node, uint32_t mode) {
    return {TraversalOperand::Kind::Expression, node, mode, nullptr};
}
TraversalOperand TextOperand(const char16_t* text) { return {TraversalOperand::Kind::Text, nullptr, 0, text}; }
TraversalOperand EmptyOperand() { return {TraversalOperand::Kind::Empty, nullptr, 0, nullptr}; }
TraversalOperand OptionalArgumentOperand(AstNode* options) {
    return {TraversalOperand::Kind::OptionalArgument, options, 0, nullptr};
}

void CompileTraversalLoop(CodeGenContext& context, const Traversal& traversal, const TraversalCode& code,
                          bool checked, const TraversalOperands& operands, const std::function<void()>& after,
                          const std::function<void()>& stores) {
    CodeBuffer& buffer = CodeOf(context);
    LoopScope scope(context, false);
    if (!checked) {
        PushStart(context);
        CompileBody(context, traversal, code.blockKind);
        PopStart(context);
        return;
    }
    for (const TraversalOperand& operand : operands) EmitOperand(context, operand);
    EmitU8(buffer, kTraversalPrefix);
    EmitU8(buffer, code.start);
    AddForwardJump(buffer, scope.Exits());
    if (after) after();
    const JumpLabel& start = PushStart(context);
    if (stores) stores();
    CompileBody(context, traversal, code.blockKind);
    EmitU8(buffer, kTraversalPrefix);
    JumpBack(context, code.next, start);
    PopStart(context);
}

uint32_t LeafLine(const AstNode* node) {
    const AstLeaf* leaf = node ? node->GetLeafRaw() : nullptr;
    return leaf ? uint32_t(leaf->span.line) : 0;
}

void ReportWithTypeName(CodeGenContext& context, uint32_t code, const AstNode* at, const TypeDesc& type) {
    CXString name;
    sTypeDisplayName(name, type);
    ReportAt(context, code, at, frame::MessageInserts(name.GetText()));
}

AstNode* CompileForEach(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AstNode* node = statement->child2;
    if (!node) return next;
    const uint32_t head = node->FormCode();
    for (const ForEachRow& row : kForEachRows) {
        if (row.head != head) continue;
        BranchAccumulators accumulators(context);
        Traversal traversal{node, statement->child1, false};
        traversal.fromEnd = FromEndOption(context, traversal.Options());
        row.compile(context, traversal);
        ClearFlowFlags(context);
        break;
    }
    return next;
}

}  // namespace compiler
