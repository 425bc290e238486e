#include "compiler/service/include_files.h"

#include <memory>

#include "abi/program_element.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/input_source.h"
#include "compiler/front/keyword_table.h"
#include "frame/messages/message_format.h"

namespace compiler {

AstNode* IncludeFiles::ParseFile(const char16_t* name, ErrorReporter& reporter, bool& found,
                                 cabi::IProgramElement*& syntaxError) {
    found = false;
    syntaxError = nullptr;
    auto source = std::make_unique<FileSource>(To1252(marker_keyword::kDynamic));
    if (!keywords_ || !source->Open(name, first_.c_str(), second_.c_str())) return nullptr;
    found = true;
    reported_ = false;
    ScannerSession session(keywords_, this);
    session.SetSource(std::move(source));
    RunParser(session);
    AstNode* root = session.TakeAstRoot();
    if (!reported_ && root) return root;
    ScannerSession::DeleteAst(root);
    if (!reported_) return nullptr;
    const Position& at = report_.position;
    SourceSpan span;
    span.Set(uint16_t(at.line), uint16_t(at.column), uint16_t(at.endLine), uint16_t(at.endColumn));
    const char16_t* insert = report_.insert.empty() ? nullptr : report_.insert.c_str();
    syntaxError = reporter.ReportErrorEx(report_.code, insert, report_.positionKind, &span,
                                         frame::MessageInserts(insert ? insert : u""));
    return nullptr;
}

void IncludeFiles::ReleaseTree(AstNode* root) { ScannerSession::DeleteAst(root); }

void IncludeFiles::AddSyntaxError(const SyntaxErrorReport& report, uint32_t) {
    if (reported_) return;
    reported_ = true;
    report_ = report;
}

}  // namespace compiler
