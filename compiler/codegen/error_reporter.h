// Compile error reporting: a compiler code becomes an error object with its
// formatted French text, position and severity, and goes into the service's
// error list. In run-time-errors mode an error met while generating code
// also leaves an operation raising its text when that point is executed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abi/compile_error_list.h"
#include "compiler/symbols/source_span.h"
#include "frame/messages/message_format.h"

namespace compiler {

struct CompileBuffers;

// Position kinds: 1 lines only, 2 lines and columns, anything else nothing.
enum PositionKind : uint32_t { kNoPosition = 0, kLinesOnly = 1, kLinesAndColumns = 2 };

// The text of a source line, asked of the compile request's caller.
class LineTextSource {
public:
    virtual const char16_t* TextOfLine(int32_t line) = 0;

protected:
    ~LineTextSource() = default;
};

// The request words copied to every error.
struct ReportRequest {
    uint32_t word3 = 0, word4 = 0, word5 = 0, word6 = 0, word7 = 0;
    LineTextSource* lines = nullptr;
};

struct IncludeContext {
    std::u16string fileName;
    cabi::ElementPosition statement;  // the statement that included the file
};

// Run-time error operation: 07, the class byte, a name reference to the text.
inline constexpr uint8_t kRaiseErrorOperation = 0x07;
inline constexpr uint8_t kRaiseErrorClass = 34;
inline constexpr uint8_t kRaiseRunTimeErrorClass = 35;

class ErrorReporter {
public:
    cabi::ICompileErrorList* list = nullptr;
    const ReportRequest* request = nullptr;  // the compilation under way, or none
    int32_t lineOffset = -1;
    std::u16string elementText;
    uint32_t moduleWord = 0;
    uint32_t wordA = 0;
    uint32_t language = 1;  // 1 French, 0 English
    bool runTimeErrors = true;
    uint32_t unknownIdentifierMode[2] = {0, 0};
    CompileBuffers* buffers = nullptr;  // where the run-time operation goes

    void PushIncludeContext(const IncludeContext& context) { includes_.push_back(context); }
    void PopIncludeContext() {
        if (!includes_.empty()) includes_.pop_back();
    }
    bool InInclude() const { return !includes_.empty(); }
    size_t IncludeDepth() const { return includes_.size(); }

    // A new error object, not listed; null for an unknown code or a code without text.
    cabi::IProgramElement* BuildErrorObject(uint32_t code, const char16_t* insert, uint32_t positionKind,
                                            const SourceSpan* position, const frame::MessageInserts& inserts);
    cabi::IProgramElement* ReportError(uint32_t code, uint32_t positionKind, const SourceSpan* position,
                                       const frame::MessageInserts& inserts = frame::MessageInserts()) {
        return BuildErrorObject(code, nullptr, positionKind, position, inserts);
    }
    cabi::IProgramElement* ReportErrorEx(uint32_t code, const char16_t* insert, uint32_t positionKind,
                                         const SourceSpan* position,
                                         const frame::MessageInserts& inserts = frame::MessageInserts()) {
        return BuildErrorObject(code, insert, positionKind, position, inserts);
    }
    cabi::IProgramElement* ReportAndList(uint32_t code, const char16_t* insert, uint32_t positionKind,
                                         const SourceSpan* position, const frame::MessageInserts& inserts);
    // Hands the object out unlisted through `out` when given, else lists it;
    // the severity byte, or -1 when nothing was built.
    int32_t ReportOrReturn(cabi::IProgramElement** out, uint32_t code, uint32_t positionKind,
                           const SourceSpan* position, const frame::MessageInserts& inserts);
    int32_t ListWithWord(cabi::IProgramElement* error);
    int32_t ListWithRequest(cabi::IProgramElement* error);
    void AttachIncludeContext(cabi::IProgramElement* error);
    cabi::IProgramElement* ReportUnknownIdentifier(const char16_t* name, const SourceSpan* position);
    // The same report, not listed.
    cabi::IProgramElement* BuildUnknownIdentifier(const char16_t* name, const SourceSpan* position);

    // An operation this version does not build yet: error 55 at no position, listed.
    cabi::IProgramElement* ReportPending();

    // ReportAndList, then the run-time operation for an error.
    cabi::IProgramElement* ReportCompileError(uint32_t code, uint32_t positionKind, const SourceSpan* position,
                                              const frame::MessageInserts& inserts = frame::MessageInserts());
    cabi::IProgramElement* ReportCompileErrorV(uint32_t code, const char16_t* insert, uint32_t positionKind,
                                               const SourceSpan* position,
                                               const frame::MessageInserts& inserts = frame::MessageInserts());
    cabi::IProgramElement* ReportRunTimeError(uint32_t code, uint32_t positionKind, const SourceSpan* position,
                                              const frame::MessageInserts& inserts = frame::MessageInserts());
    void ReportErrorObjectAsRuntime(cabi::IProgramElement* error);
    void ReportErrorObjectWithRequest(cabi::IProgramElement* error);

private:
    void CopyRequestWords(cabi::IProgramElement* error) const;
    void EmitRaiseOperation(cabi::IProgramElement* error, uint8_t errorClass);
    void RaiseWhenError(cabi::IProgramElement* error);

    std::vector<IncludeContext> includes_;
};

}  // namespace compiler
