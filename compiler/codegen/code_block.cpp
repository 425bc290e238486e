#include "compiler/codegen/code_block.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/error_table.h"
#include "compiler/codegen/name_table.h"
#include "compiler/types/typed_value.h"
#include "frame/streams/memory_stream.h"

namespace compiler {
namespace {

enum HeaderOffset : uint32_t {
    kHeaderCode = 4, kHeaderAuxiliaryA = 8, kHeaderNames = 12, kHeaderLines = 16, kHeaderElements = 20,
    kHeaderEnd = 24, kHeaderCalls = 56, kHeaderEndLabel = 60, kHeaderErrorHandler = 64,
    kHeaderExceptionHandler = 68, kHeaderAuxiliaryB = 72,
};

// Element names given here as the empty name.
constexpr uint32_t kAnonymousWord7[] = {1, 257, 4097, 65537};
// Element-reference kinds that carry a value.
constexpr uint32_t kValueKinds[] = {8, 9, 10, 11, 13};
constexpr uint32_t kElementKindProcedure = 1;

template <typename T, size_t N>
bool Contains(const T (&values)[N], T value) {
    for (T v : values)
        if (v == value) return true;
    return false;
}

struct Writer {
    CompileBuffers& buffers;
    CodeBlockContent& content;
    CodeBuffer& code;
    CodeBuffer& names;

    void Pad() {
        while (code.Used() % 4)
            if (!EmitU8(code, marker::kPadding)) return;
    }
    void PadBeforeEnd() {
        while ((code.Used() + 2) % 4)
            if (!EmitU8(code, marker::kPadding)) return;
    }
    void PatchHere(uint32_t headerOffset) { code.PatchAt(headerOffset, code.Used()); }
    void Name(const std::u16string& name) { EmitNameReference(code, names, name.c_str()); }
    void Name(const char16_t* name) { EmitNameReference(code, names, name); }

    void Header() {
        const BlockRequest& request = content.request;
        EmitU16(code, marker::kBlock);
        EmitU16(code, kCodeFormatVersion);
        for (int i = 0; i < 6; ++i) EmitU32(code, 0);
        const bool anonymous = !request.elementName || Contains(kAnonymousWord7, request.word7);
        Name(anonymous ? u"" : request.elementName);
        EmitU32(code, request.word3);
        EmitU32(code, request.word4);
        EmitU32(code, request.word5);
        EmitU32Pair(code, 0xFFFFFFFF, 0xFFFFFFFF);
        for (int i = 0; i < 7; ++i) EmitU32(code, 0);
    }

    // Returns the offset of the first code byte, or 0 when the emitter failed.
    int32_t CodeSection(const CodeEmitter& emitCode, const BlockReporter& report) {
        const uint32_t sectionStart = code.Used();
        PatchHere(kHeaderCode);
        EmitU16(code, marker::kCode);
        const uint32_t lengthAt = code.Used();
        EmitU32(code, 0);
        const uint32_t firstCode = code.Used();
        if (emitCode && !emitCode(buffers, content, firstCode)) return 0;
        if (content.mode == CompileMode::DynamicCode) {
            if (content.returnsValue && !content.valueOnEveryPath &&
                (content.request.word5 >> 16) != kElementKindProcedure && report)
                report(error::kMissingReturnValue);
            content.lines.push_back({kLineTableEnd, code.Used() - firstCode});
        }
        EmitU8(code, 0);
        code.PatchAt(lengthAt, code.Used() - sectionStart);
        PatchHandlers();
        if (content.mode == CompileMode::DynamicCode) VariableTrailer();
        else FixedTrailer();
        return 1;
    }

    void PatchHandlers() {
        if (content.endCodeLabel) code.PatchAt(kHeaderEndLabel, content.endCodeLabel);
        if (content.errorHandler) code.PatchAt(kHeaderErrorHandler, content.errorHandler);
        if (content.exceptionHandler) code.PatchAt(kHeaderExceptionHandler, content.exceptionHandler);
    }

    // The value's byte form, an empty blob when it cannot be written.
    void TypedValueBlob(const TypedValue* value) {
        CXMemoryStream* stream = buffers.typeStream;
        if (stream) stream->Clear();
        const bool written = stream && value && value->Write(*stream);
        EmitBlob(code, written ? stream->GetBuffer() : nullptr, written ? stream->GetLength() : 0);
    }

    static uint32_t TotalSize(const std::vector<BlockVariable>& variables) {
        uint32_t total = 0;
        for (const BlockVariable& variable : variables) total += variable.storageSize;
        return total;
    }

    uint32_t ParameterIndexOf(const BlockVariable& variable) const {
        for (size_t i = 0; i < content.parameters.size(); ++i)
            if (content.parameters[i].variableIndex == variable.index && content.parameters[i].modeWord == 0)
                return uint32_t(i);
        return 0xFFFF;
    }

    void VariableTrailer() {
        EmitU16(code, marker::kTrailer);
        EmitU16(code, uint32_t(content.globals.size()));
        EmitU32(code, TotalSize(content.globals));
        const uint32_t localCountAt = code.Used();
        EmitU16(code, 0);
        const uint32_t localSizeAt = code.Used();
        EmitU32(code, 0);
        EmitU8(code, content.parameterCount - content.optionalCount);
        EmitU8(code, content.parameterCount);
        EmitU8(code, content.optionBits);
        EmitU16(code, marker::kTrailerEnd);
        for (const BlockVariable& global : content.globals) {
            Name(global.name);
            EmitU32(code, 0);
            EmitU16(code, ParameterIndexOf(global));
            TypedValueBlob(global.typedValue);
        }
        EmitU16(code, marker::kGlobals);
        for (const BlockVariable& local : content.locals) {
            EmitU16(code, 0xFFFF);
            Name(local.name);
            EmitU16(code, 0xFFFF);
            TypedValueBlob(local.typedValue);
        }
        if (!content.locals.empty()) {
            code.PatchU16At(localCountAt, uint32_t(content.locals.size()));
            code.PatchAt(localSizeAt, TotalSize(content.locals));
        }
        EmitU16(code, marker::kLocals);
        EmitU16(code, marker::kCodeEnd);
    }

    void FixedTrailer() {
        EmitU16(code, marker::kTrailer);
        EmitU16(code, 0);
        EmitU32(code, 0);
        EmitU16(code, 0);
        EmitU32(code, 0);
        for (int i = 0; i < 3; ++i) EmitU8(code, 0);
        for (uint16_t m : {marker::kTrailerEnd, marker::kGlobals, marker::kLocals, marker::kCodeEnd}) EmitU16(code, m);
    }

    void OptionalSection(CodeBuffer* source, uint32_t headerOffset, uint16_t open, uint16_t close) {
        if (source && source->Used()) {
            PatchHere(headerOffset);
            EmitU16(code, open);
            AppendBuffer(code, *source);
        }
        EmitU16(code, close);
    }

    void ElementSection() {
        Pad();
        PatchHere(kHeaderElements);
        EmitU16(code, marker::kElements);
        if (!content.elements.empty()) {
            EmitU16(code, uint32_t(content.elements.size()));
            for (const ElementReference& element : content.elements) {
                EmitU32(code, element.kind);
                if (Contains(kValueKinds, element.kind)) {
                    const int64_t value = element.value;
                    EmitU32Pair(code, uint32_t(value), uint32_t(uint64_t(value) >> 32));
                    Name(element.name);
                } else {
                    Name(element.name);
                    Name(element.secondName);
                }
            }
        }
        EmitU16(code, marker::kElementsEnd);
    }

    void CallSection() {
        Pad();
        PatchHere(kHeaderCalls);
        EmitU16(code, marker::kCalls);
        if (!content.calls.empty()) {
            EmitU16(code, uint32_t(content.calls.size()));
            for (const CallReference& call : content.calls) {
                EmitU32(code, call.words[0]);
                if (call.words[0] & kCallByName) {
                    Name(call.name);
                    EmitU32(code, 0xFFFFFFFF);
                } else {
                    for (int i = 1; i < 4; ++i) EmitU32(code, call.words[i]);
                }
                EmitU32Pair(code, 0, 0);
            }
        }
        content.calls.clear();
        EmitU16(code, marker::kCallsEnd);
    }

    void LineSection() {
        const BlockRequest& request = content.request;
        PatchHere(kHeaderLines);
        EmitU16(code, marker::kLines);
        for (const LineRecord& record : content.lines) {
            EmitU32(code, record.line);
            EmitU32(code, record.offset);
        }
        EmitU32(code, 0xFFFFFFFF);
        EmitU32(code, request.word3);
        EmitU32(code, request.word4);
        EmitU32(code, request.word5);
        EmitU32(code, request.word7);
        Name(request.secondName ? request.secondName : u"");
        Name(request.elementName);
        EmitU16(code, marker::kLinesEnd);
    }

    void End() {
        PadBeforeEnd();
        PatchHere(kHeaderEnd);
        EmitU16(code, marker::kEnd);
    }
};

}  // namespace

int32_t EmitBlob(CodeBuffer& code, const uint8_t* bytes, uint32_t size) {
    return EmitU32(code, size) && EmitBytes(code, bytes, size);
}

int32_t WriteCodeBlock(CompileBuffers& buffers, CodeBlockContent& content, const CodeEmitter& emitCode,
                       const BlockReporter& report) {
    if (!buffers.code || !buffers.names) return 0;
    ResetCompileBuffers(buffers);
    Writer writer{buffers, content, *buffers.code, *buffers.names};
    writer.Header();
    if (!writer.CodeSection(emitCode, report)) return 0;
    writer.OptionalSection(buffers.auxiliaryA, kHeaderAuxiliaryA, marker::kAuxiliaryA, marker::kAuxiliaryAEnd);
    writer.ElementSection();
    writer.CallSection();
    const bool withSectionB = content.mode == CompileMode::DynamicCode || content.mode == CompileMode::ExternalLanguage;
    if (withSectionB)
        writer.OptionalSection(buffers.auxiliaryB, kHeaderAuxiliaryB, marker::kAuxiliaryB, marker::kAuxiliaryBEnd);
    writer.LineSection();
    writer.OptionalSection(buffers.names, kHeaderNames, marker::kNames, marker::kNamesEnd);
    writer.End();
    return AnyGrowthFailed(buffers) ? 0 : 1;
}

}  // namespace compiler
