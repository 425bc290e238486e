#include "compiler/codegen/error_reporter.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/error_table.h"
#include "compiler/codegen/name_table.h"
#include "compiler/codegen/removed_functions.h"
#include "compiler/messages/message_block.h"
#include "frame/text/xstring.h"

namespace compiler {
namespace {

constexpr uint32_t kLinesRelativeKind = 7;
constexpr uint32_t kLinesAndColumnsRelativeKind = 8;

bool FormatMessage(uint32_t id, const frame::MessageInserts& inserts, CXString& out) {
    CXString format;
    if (!sGetMessageText(id, format)) return false;
    return frame::nFormatMessageText(format.GetText(), out, inserts) > 0;
}

cabi::ElementPosition PositionOf(uint32_t kind, const SourceSpan* span) {
    cabi::ElementPosition position{-1, -1, -1, -1};
    if (!span || (kind != kLinesOnly && kind != kLinesAndColumns)) return position;
    position.startLine = span->line;
    position.endLine = span->endLine;
    if (kind == kLinesAndColumns) {
        position.startColumn = span->column;
        position.endColumn = span->endColumn;
    }
    return position;
}

}  // namespace

void ErrorReporter::CopyRequestWords(cabi::IProgramElement* error) const {
    if (!request) return;
    error->SetWordF(request->word7);
    error->SetPairB(request->word3, request->word4);
    error->SetWordG(request->word5);
    error->SetWordK(request->word6);
}

cabi::IProgramElement* ErrorReporter::BuildErrorObject(uint32_t code, const char16_t* insert, uint32_t positionKind,
                                                       const SourceSpan* span,
                                                       const frame::MessageInserts& inserts) {
    const ErrorRow* row = FindErrorRow(code);
    if (!row || !list) return nullptr;
    CXString message;
    if (!FormatMessage(row->messageId, inserts, message)) return nullptr;
    cabi::ElementPosition position = PositionOf(positionKind, span);
    cabi::IProgramElement* error = nullptr;
    if (includes_.empty()) {
        error = list->NewErrorWith(position.startLine, code, insert, message.GetText());
        if (!error) return nullptr;
        if (lineOffset == -1) {
            error->SetPosition(&position);
            error->SetWordI(positionKind);
            error->SetWordH(code);
            error->SetNameAlso(message.GetText());
            const char16_t* lineText =
                request && request->lines ? request->lines->TextOfLine(position.startLine) : nullptr;
            error->SetTextM(lineText ? lineText : u"");
        } else {
            if (position.startLine != -1) position.startLine -= lineOffset;
            if (position.endLine != -1) position.endLine -= lineOffset;
            error->SetPosition(&position);
            error->SetWordI(positionKind == kLinesOnly ? kLinesRelativeKind : kLinesAndColumnsRelativeKind);
            error->SetWordH(code);
            error->SetNameAlso(message.GetText());
            error->SetTextM(elementText.c_str());
        }
    } else {
        const IncludeContext& context = includes_.back();
        CXString prefix;
        if (!FormatMessage(message::kIncludedFilePrefix, frame::MessageInserts(context.fileName.c_str(),
                                                                                position.startLine + 1),
                           prefix))
            return nullptr;
        error = list->NewErrorWith(position.startLine, code, insert, prefix.GetText());
        if (!error) return nullptr;
        const cabi::MarkedPosition marked{context.statement, position.startLine};
        error->SetMarkedPosition(&marked);
        error->SetWordH(code);
        error->SetNameJoinedAlso(prefix.GetText(), message.GetText());
        error->SetTextM(u"");
    }
    if (insert) error->SetTextN(insert);
    error->SetKindWord(row->flags);
    // The severity is always given: a list keeps an object by its severity.
    error->SetKindFromLevel(uint32_t(row->kind));
    error->SetWordE(wordA);
    error->TakeTextL(nullptr);
    CopyRequestWords(error);
    return error;
}

cabi::IProgramElement* ErrorReporter::ReportAndList(uint32_t code, const char16_t* insert, uint32_t positionKind,
                                                    const SourceSpan* position,
                                                    const frame::MessageInserts& inserts) {
    cabi::IProgramElement* error = BuildErrorObject(code, insert, positionKind, position, inserts);
    if (error) list->AddError(error);
    return error;
}

int32_t ErrorReporter::ReportOrReturn(cabi::IProgramElement** out, uint32_t code, uint32_t positionKind,
                                      const SourceSpan* position, const frame::MessageInserts& inserts) {
    cabi::IProgramElement* error = BuildErrorObject(code, nullptr, positionKind, position, inserts);
    if (!error) return -1;
    if (out) *out = error;
    else list->AddError(error);
    return int32_t(error->GetCategory() & 0xFF);
}

int32_t ErrorReporter::ListWithWord(cabi::IProgramElement* error) {
    if (!error || !list) return 0;
    error->SetWordE(wordA);
    return list->AddError(error);
}

int32_t ErrorReporter::ListWithRequest(cabi::IProgramElement* error) {
    if (!error || !list) return 0;
    CopyRequestWords(error);
    error->SetWordE(wordA);
    return list->AddError(error);
}

void ErrorReporter::AttachIncludeContext(cabi::IProgramElement* error) {
    if (!error || includes_.empty()) return;
    const IncludeContext& context = includes_.back();
    cabi::ElementPosition original;
    error->GetPosition(&original);
    CXString prefix;
    if (!FormatMessage(message::kIncludedFilePrefix,
                       frame::MessageInserts(context.fileName.c_str(), original.startLine + 1), prefix))
        return;
    error->PrependToName(prefix.GetText(), nullptr);
    const cabi::MarkedPosition marked{context.statement, original.startLine};
    error->SetMarkedPosition(&marked);
}

cabi::IProgramElement* ErrorReporter::BuildUnknownIdentifier(const char16_t* name, const SourceSpan* position) {
    if (const RemovedFunction* row = FindRemovedFunction(name)) {
        const char16_t* replacement = language == 1 ? row->replacementFrench : row->replacementEnglish;
        return BuildErrorObject(row->code, nullptr, kLinesAndColumns, position,
                                frame::MessageInserts(name, replacement ? replacement : u""));
    }
    if (unknownIdentifierMode[0] != 0)
        return BuildErrorObject(error::kUnknownIdentifierTolerated, nullptr, kLinesAndColumns, position,
                                frame::MessageInserts(name));
    cabi::IProgramElement* error =
        BuildErrorObject(error::kUnknownIdentifier, nullptr, kLinesAndColumns, position, frame::MessageInserts(name));
    if (error && unknownIdentifierMode[1] != 0) error->SetKindWord(kWarningFlags);
    return error;
}

cabi::IProgramElement* ErrorReporter::ReportPending() {
    return ReportAndList(error::kSyntaxUnavailable, nullptr, kNoPosition, nullptr, frame::MessageInserts());
}

cabi::IProgramElement* ErrorReporter::ReportUnknownIdentifier(const char16_t* name, const SourceSpan* position) {
    cabi::IProgramElement* error = BuildUnknownIdentifier(name, position);
    if (error) list->AddError(error);
    return error;
}

void ErrorReporter::EmitRaiseOperation(cabi::IProgramElement* error, uint8_t errorClass) {
    if (!buffers || !buffers->code || !buffers->names) return;
    EmitU8(*buffers->code, kRaiseErrorOperation);
    EmitU8(*buffers->code, errorClass);
    EmitNameReference(*buffers->code, *buffers->names, error->GetName());
}

void ErrorReporter::RaiseWhenError(cabi::IProgramElement* error) {
    if (!runTimeErrors || !error->IsCategory2()) return;
    EmitRaiseOperation(error, error->GetKindWord() == kRunTimeErrorClass ? kRaiseRunTimeErrorClass : kRaiseErrorClass);
}

cabi::IProgramElement* ErrorReporter::ReportCompileError(uint32_t code, uint32_t positionKind,
                                                         const SourceSpan* position,
                                                         const frame::MessageInserts& inserts) {
    return ReportCompileErrorV(code, nullptr, positionKind, position, inserts);
}

cabi::IProgramElement* ErrorReporter::ReportCompileErrorV(uint32_t code, const char16_t* insert,
                                                          uint32_t positionKind, const SourceSpan* position,
                                                          const frame::MessageInserts& inserts) {
    cabi::IProgramElement* error = ReportAndList(code, insert, positionKind, position, inserts);
    if (error && runTimeErrors && (error->GetCategory() & 0xFF) == 2) EmitRaiseOperation(error, kRaiseErrorClass);
    return error;
}

cabi::IProgramElement* ErrorReporter::ReportRunTimeError(uint32_t code, uint32_t positionKind,
                                                         const SourceSpan* position,
                                                         const frame::MessageInserts& inserts) {
    cabi::IProgramElement* error = nullptr;
    if (ReportOrReturn(&error, code, positionKind, position, inserts) < 0) return nullptr;
    error->SetKindWord(kRunTimeErrorClass);
    ListWithWord(error);
    if (runTimeErrors && error->IsCategory2()) EmitRaiseOperation(error, kRaiseRunTimeErrorClass);
    return error;
}

void ErrorReporter::ReportErrorObjectAsRuntime(cabi::IProgramElement* error) {
    if (!error) return;
    ListWithWord(error);
    RaiseWhenError(error);
}

void ErrorReporter::ReportErrorObjectWithRequest(cabi::IProgramElement* error) {
    if (!error) return;
    ListWithRequest(error);
    RaiseWhenError(error);
}

}  // namespace compiler
