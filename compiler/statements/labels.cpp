#include "compiler/statements/labels.h"

#include <algorithm>
#include <string>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/symbol_finders.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_support.h"
#include "frame/messages/message_format.h"

namespace compiler {

namespace {

constexpr uint32_t kUnknownLabel = 11;
constexpr uint32_t kLabelExists = 13;
constexpr uint32_t kLabelOutOfReach = 42;
constexpr uint8_t kGoto = 0x78;
constexpr uint8_t kGotoLeavingLoops = 0x79;
// The second operand counts from the end of both operands.
constexpr uint32_t kGotoOperands = 8;
constexpr size_t kNumberDigits = 8;
constexpr int64_t kLargestNumber = 65534;

LoopPlace CurrentPlace(const CodeGenContext& context) {
    LoopPlace place;
    place.openLoopCount = context.statements.openLoopCount;
    place.path = LoopPath(context);
    return place;
}

// A label written in digits has a number; any other, -1.
int32_t LabelNumber(const std::u16string& name, bool included) {
    if (included || name.empty() || name.size() > kNumberDigits) return -1;
    int64_t value = 0;
    for (const char16_t c : name) {
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value <= kLargestNumber ? int32_t(value) : -1;
}

std::u16string NameOf(const AstNode* name) { return name ? std::u16string(name->GetText()) : std::u16string(); }

void ReportGoto(CodeGenContext& context, uint32_t code, const PendingGoto& jump) {
    ErrorReporter* reporter = context.Services().reporter;
    if (!reporter) return;
    SourceSpan span;
    span.Set(jump.span.line, jump.span.column, jump.span.endLine, jump.span.endColumn);
    reporter->ReportCompileError(code, kLinesAndColumns, jump.span.present ? &span : nullptr,
                                 frame::MessageInserts(jump.name.c_str()));
}

}  // namespace

bool LoopPathCovers(const LoopPlace& label, const LoopPlace& jump) {
    if (label.path.size() > jump.path.size()) return false;
    return std::equal(label.path.begin(), label.path.end(), jump.path.begin());
}

AstNode* CompileLabel(CodeGenContext& context, AstNode* statement, AstNode* next) {
    StatementState& state = context.statements;
    state.terminated = false;
    state.valueSet = false;
    const AstNode* nameNode = statement->child2;
    const std::u16string name = NameOf(nameNode);
    if (name.empty()) return next;
    if (FindLabel(context, name.c_str())) {
        ReportAt(context, kLabelExists, nameNode, frame::MessageInserts(name.c_str()));
        return next;
    }
    LabelRecord& label = state.exits.labels.emplace_back();
    if (const AstLeaf* leaf = nameNode->GetLeafRaw()) {
        label.line = leaf->span.line;
        label.column = leaf->span.column;
    }
    label.included = state.includedCode;
    label.number = LabelNumber(name, label.included);
    label.target = context.currentTarget;
    label.place = CurrentPlace(context);
    label.offset = CodeOf(context).Used();
    DeclaredName entry;
    entry.kind = symbol_kind::kLabel;
    entry.object = &label;
    entry.target = label.target;
    context.Declared().Declare(name.c_str(), entry);
    return next;
}

AstNode* CompileGoto(CodeGenContext& context, AstNode* statement, AstNode* next) {
    CodeBuffer& code = CodeOf(context);
    EmitU8(code, kGoto);
    PendingGoto pending;
    pending.name = NameOf(statement->child2);
    if (const AstLeaf* leaf = statement->child2 ? statement->child2->GetLeafRaw() : nullptr)
        pending.span = {leaf->span.line, leaf->span.column, leaf->span.endLine, leaf->span.endColumn, true};
    pending.operand = code.Used();
    pending.place = CurrentPlace(context);
    EmitU32(code, 0);
    EmitU32(code, 0);
    context.statements.exits.pendingGotos.push_back(std::move(pending));
    return next;
}

void ResolveGotos(CodeGenContext& context) {
    CodeBuffer& code = CodeOf(context);
    for (const PendingGoto& jump : context.statements.exits.pendingGotos) {
        const DeclaredName* entry = FindLabel(context, jump.name.c_str());
        auto* label = entry ? static_cast<LabelRecord*>(entry->object) : nullptr;
        if (!label) {
            ReportGoto(context, kUnknownLabel, jump);
            continue;
        }
        label->used = true;
        if (!LoopPathCovers(label->place, jump.place)) {
            ReportGoto(context, kLabelOutOfReach, jump);
            continue;
        }
        if (label->place.openLoopCount != jump.place.openLoopCount && jump.operand >= 1 &&
            jump.operand <= code.Used()) {
            code.Data()[jump.operand - 1] = kGotoLeavingLoops;
            code.PatchAt(jump.operand, jump.place.openLoopCount - label->place.openLoopCount);
        }
        code.PatchAt(jump.operand + 4, label->offset - (jump.operand + kGotoOperands));
    }
    context.statements.exits.pendingGotos.clear();
}

}  // namespace compiler
