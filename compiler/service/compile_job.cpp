#include "compiler/service/compile_job.h"

#include <new>

#include "compiler/front/input_source.h"
#include "compiler/front/keyword_table.h"
#include "compiler/service/compile_lock.h"
#include "values/value.h"

namespace compiler {

CompileJob::CompileJob(Kind kind) : kind_(kind) {}

CompileJob::~CompileJob() = default;

CompileJob* CompileJob::Create(Kind kind) { return new (std::nothrow) CompileJob(kind); }

void CompileJob::Release() {
    CompileGuard guard(CompileLock());
    delete this;
}

uint32_t CompileJob::SetInput(const char16_t* first, uintptr_t second, const char16_t* third) {
    CompileGuard guard(CompileLock());
    if (kind_ == Kind::File) return OpenFile(first, reinterpret_cast<const char16_t*>(second), third);
    return SetText(first, second);
}

uint32_t CompileJob::OpenFile(const char16_t* name, const char16_t* firstDirectory,
                              const char16_t* secondDirectory) {
    input_.reset();
    auto source = std::make_unique<FileSource>(To1252(marker_keyword::kEditor));
    // Without a first directory only the name as given is tried.
    const bool withDirectories = firstDirectory && *firstDirectory;
    if (!source->Open(name, withDirectories ? firstDirectory : nullptr, withDirectories ? secondDirectory : nullptr))
        return 0;
    input_ = std::move(source);
    return 1;
}

uint32_t CompileJob::SetText(const char16_t* text, uintptr_t kind) {
    if (kind != kEditorText && kind != kWatchText) return 0;
    const char16_t* marker = kind == kEditorText ? marker_keyword::kEditor : marker_keyword::kWatch;
    input_ = std::make_unique<StringSource>(To1252(marker), To1252(text ? text : u""));
    return 1;
}

// Pending: the parser that turns the input into a syntax tree.
uint32_t CompileJob::Parse(uint32_t options) {
    CompileGuard guard(CompileLock());
    options_ = options;
    root_ = nullptr;
    return 0;
}

CXValue* CompileJob::NewValue() { return new (std::nothrow) CXValue; }

void CompileJob::SetNodeValue(void*, const CXValue*) {}

const CXValue* CompileJob::GetNodeValue(void*) { return nullptr; }

}  // namespace compiler
