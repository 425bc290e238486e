/*
 * Turns a file or a text into scanned tokens or a syntax tree. SetInput prepares a source that
 * starts with a marker keyword, and Scan or Parse moves it into a scanner session, so each run
 * needs a new SetInput. Parse keeps the resulting tree in the job until the next Parse or the
 * job's end.
 */
#include "compiler/service/compile_job.h"

#include <new>

#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/input_source.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/front/token_codes.h"
#include "compiler/service/compile_lock.h"
#include "compiler/service/compile_proxy.h"
#include "values/value.h"

namespace compiler {

CompileJob::CompileJob(Kind kind, CompileProxy* service) : kind_(kind), service_(service) {
    if (service_) service_->AddRef();
}

CompileJob::~CompileJob() {
    ScannerSession::DeleteAst(root_);
    if (service_) service_->Release();
}

CompileJob* CompileJob::Create(Kind kind, CompileProxy* service) {
    return new (std::nothrow) CompileJob(kind, service);
}

void CompileJob::Release() {
    CompileGuard guard(CompileLock());
    // There is no count: one Release ends the job. The guard is a local, so it outlives the object
    // it is deleting.
    delete this;
}

uint32_t CompileJob::SetInput(const char16_t* first, uintptr_t second, const char16_t* third) {
    CompileGuard guard(CompileLock());
    // For a file job the second argument is a directory pointer passed as an integer; for a text
    // job it is the text kind.
    if (kind_ == Kind::File) return OpenFile(first, reinterpret_cast<const char16_t*>(second), third);
    return SetText(first, second);
}

uint32_t CompileJob::OpenFile(const char16_t* name, const char16_t* firstDirectory,
                              const char16_t* secondDirectory) {
    // The old input goes first, so a failed open leaves the job without any.
    input_.reset();
    auto source = std::make_unique<FileSource>(To1252(marker_keyword::kEditor));
    if (!source->Open(name, firstDirectory, secondDirectory)) return 0;
    input_ = std::move(source);
    return 1;
}

uint32_t CompileJob::SetText(const char16_t* text, uintptr_t kind) {
    // An unknown kind is refused before the input is touched, so the previous one stays.
    if (kind != kEditorText && kind != kWatchText) return 0;
    const char16_t* marker = kind == kEditorText ? marker_keyword::kEditor : marker_keyword::kWatch;
    input_ = std::make_unique<StringSource>(To1252(marker), To1252(text ? text : u""));
    return 1;
}

uint32_t CompileJob::Scan() {
    CompileGuard guard(CompileLock());
    // Checked before the input is moved out, so missing dictionaries leave it in place for another
    // try.
    if (!input_ || !service_ || !service_->EnsureDictionaries()) return 0;
    ScannerSession session(service_->Keywords(), service_);
    session.SetSource(std::move(input_));
    // The user's text starts at line 1 after the marker keyword.
    session.NextToken();
    session.ResetLineCounter();
    // The tokens themselves are dropped. The result 1 means the end was reached, not that the text
    // had no syntax errors.
    while (session.NextToken() != token::kEnd) {
    }
    return 1;
}

// Parses the input set last, using it up; 1 without input or dictionaries.
uint32_t CompileJob::Parse(uint32_t options) {
    CompileGuard guard(CompileLock());
    // Only stored for Options(); the parser is not given it here.
    options_ = options;
    // The old tree goes before the checks, so even a Parse without input ends the life of nodes
    // got from SyntaxTree. The null keeps the destructor from deleting it again.
    ScannerSession::DeleteAst(root_);
    root_ = nullptr;
    if (!input_ || !service_ || !service_->EnsureDictionaries()) return 1;
    ScannerSession session(service_->Keywords(), service_);
    session.SetSource(std::move(input_));
    const int32_t result = RunParser(session);
    // The job takes the tree over before the session ends and deletes it itself.
    root_ = session.TakeAstRoot();
    return static_cast<uint32_t>(result);
}

CXValue* CompileJob::NewValue() { return new (std::nothrow) CXValue; }

void CompileJob::SetNodeValue(void* node, const CXValue* value) {
    // A null node or value makes this a no-op.
    if (node && value) static_cast<AstNode*>(node)->SetConstantCopy(*value);
}

const CXValue* CompileJob::GetNodeValue(void* node) {
    return node ? static_cast<const AstNode*>(node)->Constant() : nullptr;
}

}  // namespace compiler
