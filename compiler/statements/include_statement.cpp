#include "compiler/statements/include_statement.h"

#include <string>

#include "abi/program_element.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/include_parser.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/statements/statement_support.h"
#include "frame/messages/message_format.h"
#include "values/value.h"

namespace compiler {

namespace {

constexpr uint32_t kFileNotFound = 31;
constexpr uint32_t kIncludeSyntax = 32;
constexpr uint16_t kTextType = 18;
// Included files nest at most this deep, so a file that includes itself ends.
constexpr size_t kIncludeDepth = 16;

// The literal's value as text; false when it has none.
bool LiteralText(const AstNode* literal, std::u16string& out) {
    const AstLeaf* leaf = literal ? literal->GetLeafRaw() : nullptr;
    if (!leaf || !leaf->value) return false;
    CXValue text(leaf->value->value);
    if (text.code != kTextType && CXValue::ConvertTo(&text, kTextType) != values::kStatusOk) return false;
    const char16_t* chars = nullptr;
    if (CXValue::nGetString(&text, &chars) != values::kStatusOk || !chars) return false;
    out = chars;
    return true;
}

const SourceSpan* SpanOf(const AstNode* node) {
    const AstLeaf* leaf = node ? node->GetLeafRaw() : nullptr;
    return leaf ? &leaf->span : nullptr;
}

// From the keyword to the literal.
void ReportIncludeSyntax(ErrorReporter& reporter, const AstNode* head, const AstNode* literal) {
    const SourceSpan* from = SpanOf(head);
    const SourceSpan* to = SpanOf(literal);
    SourceSpan span;
    if (from) span.Set(from->line, from->column, to ? to->endLine : from->endLine, to ? to->endColumn : from->endColumn);
    reporter.ReportCompileError(kIncludeSyntax, kLinesAndColumns, from ? &span : nullptr);
}

cabi::ElementPosition PositionOf(const AstNode* statement) {
    const SourceSpan* span = SpanOf(statement);
    if (!span) span = SpanOf(statement->child1);
    if (!span) return {0, 0, 0, 0};
    return {span->column, span->line, span->endColumn, span->endLine};
}

// The file's statement list as a body block, marked as included code.
void CompileIncludedTree(CodeGenContext& context, AstNode* root) {
    StatementState& state = context.statements;
    const bool wasIncluded = state.includedCode;
    state.includedCode = true;
    CompileStatementList(context, root->child3, block_kind::kBody);
    state.includedCode = wasIncluded;
}

}  // namespace

AstNode* CompileInclude(CodeGenContext& context, AstNode* statement, AstNode* next) {
    ErrorReporter* reporter = context.Services().reporter;
    if (!reporter) return next;
    AstNode* literal = statement->child2;
    std::u16string name;
    if (!LiteralText(literal, name)) {
        ReportIncludeSyntax(*reporter, statement->child1, literal);
        return next;
    }
    IncludeParser* parser = reporter->IncludeDepth() < kIncludeDepth ? context.Services().includes : nullptr;
    bool found = false;
    cabi::IProgramElement* syntaxError = nullptr;
    reporter->PushIncludeContext(IncludeContext{name, PositionOf(statement)});
    AstNode* root = parser ? parser->ParseFile(name.c_str(), *reporter, found, syntaxError) : nullptr;
    if (root) {
        CompileIncludedTree(context, root);
        parser->ReleaseTree(root);
    } else {
        reporter->ReportErrorObjectWithRequest(syntaxError);
    }
    reporter->PopIncludeContext();
    if (!found) ReportAt(context, kFileNotFound, literal, frame::MessageInserts(name.c_str()));
    return next;
}

}  // namespace compiler
