// CompileObject: the object through which a compile service's caller
// compiles texts into framed code blocks, handing out private copies.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "abi/compile_service.h"
#include "compiler/codegen/error_reporter.h"

namespace compiler {

class AstNode;
struct CompileBuffers;
class CompileProxy;
class DynamicCompileContext;

// The compile services' current request while a compile runs: words 0 and
// 1 the element name, word 2 the second name, words 3 to 5 the caller's
// request words; words 6 and 7 are 0. Errors carry words 3 to 7.
struct CurrentRequest : ReportRequest {
    const char16_t* elementName = nullptr;
    const char16_t* elementNameAgain = nullptr;
    const char16_t* secondName = nullptr;
};

class CompileObject final : public cabi::ICompileObject {
public:
    // Bit value 2 of the option bits is set while a request with its flag set compiles.
    static constexpr uint32_t kRequestFlagBit = 2;
    // The request word that holds the forbidden-call bits.
    static constexpr uint32_t kForbiddenCallWord = 3;

    CompileObject(CompileProxy* owner, uint32_t firstOption, uint32_t secondOption);
    ~CompileObject();

    void SetNameSource(void* source) override;
    uint32_t CompileText(const char16_t* elementName, const char16_t* secondName, const char16_t* text,
                         uint32_t mode, cabi::CodeHolder** code) override;
    void FreeCode(cabi::CodeHolder* code) override;
    uint32_t Compile(cabi::CompileRequest* request) override;
    const char16_t* CurrentElementText() override;
    uint32_t ElementInfo(void* request) override;
    void FreeText(char16_t* text) override;

    uint32_t FirstOption() const { return firstOption_; }
    uint32_t SecondOption() const { return secondOption_; }
    void* NameSource() const { return nameSource_; }
    uint32_t OptionBits() const { return optionBits_; }

private:
    class ContextLease;

    uint32_t RunCompile(cabi::CompileRequest& request);
    // Compiles a tree that parsed cleanly into the compile's buffers; 1 when
    // the request got its code copy.
    uint32_t CompileTree(AstNode* root, cabi::CompileRequest& request, const CurrentRequest& current,
                         CompileBuffers& buffers);
    void ClearErrors();

    CompileProxy* owner_;
    uint32_t firstOption_;
    uint32_t secondOption_;
    uint32_t optionBits_;  // the target record's option bits
    void* nameSource_ = nullptr;
    std::u16string dynamicText_;  // a dynamic request's text with its closing line end
    // The context the compiles reuse, restarted before each and emptied
    // after it, so that it holds nothing of a compile between two.
    std::unique_ptr<DynamicCompileContext> context_;
    bool contextInUse_ = false;
};

// A holder {data, size} with a copy of the used bytes; null when memory is short.
cabi::CodeHolder* CopyCodeBlock(const uint8_t* data, uint32_t size);

}  // namespace compiler
