// CompileJob: scans and parses a file or a text into a syntax tree for
// callers that want the tree rather than code. The file job and the text
// job differ only in how their input is set. A job holds a reference on the
// service that made it, which owns its scanner and lists its syntax errors.
#pragma once
#include <cstdint>
#include <memory>

#include "abi/compile_service.h"

namespace compiler {

class AstNode;
class CompileProxy;
class InputSource;

class CompileJob final : public cabi::ICompileJob {
public:
    enum class Kind { File, Text };
    // Text kinds of SetInput.
    static constexpr uintptr_t kEditorText = 0;
    static constexpr uintptr_t kWatchText = 1;

    // Null when memory is short.
    static CompileJob* Create(Kind kind, CompileProxy* service);

    uint32_t GetObjectKind() override { return 3; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 26; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    void Release() override;
    // File job: OpenFile(name, first directory, second directory);
    // text job: SetText(text, kind) with the directory argument unused.
    uint32_t SetInput(const char16_t* first, uintptr_t second, const char16_t* third) override;
    // Stores the option word and parses the input; the parser's result. The
    // tree of the previous parse goes.
    uint32_t Parse(uint32_t options) override;
    // The root of the last parse's tree, null when it failed.
    void* SyntaxTree() override { return root_; }
    CXValue* NewValue() override;
    void SetNodeValue(void* node, const CXValue* value) override;
    const CXValue* GetNodeValue(void* node) override;

    // Scans the input set last to its end, using it up; its first syntax
    // error goes into the service's error list. 0 without input or keyword
    // dictionary.
    uint32_t Scan();

    Kind JobKind() const { return kind_; }
    InputSource* Input() const { return input_.get(); }
    uint32_t Options() const { return options_; }

private:
    CompileJob(Kind kind, CompileProxy* service);
    ~CompileJob();
    uint32_t OpenFile(const char16_t* name, const char16_t* firstDirectory, const char16_t* secondDirectory);
    uint32_t SetText(const char16_t* text, uintptr_t kind);

    Kind kind_;
    CompileProxy* service_;
    std::unique_ptr<InputSource> input_;
    uint32_t options_ = 0;
    AstNode* root_ = nullptr;
};

}  // namespace compiler
