// CompileObject: the object through which a compile service's caller
// compiles texts into framed code blocks, handing out private copies.
#pragma once
#include <cstdint>

#include "abi/compile_service.h"

namespace compiler {

class CompileProxy;

class CompileObject final : public cabi::ICompileObject {
public:
    CompileObject(CompileProxy* owner, uint32_t firstOption, uint32_t secondOption)
        : owner_(owner), firstOption_(firstOption), secondOption_(secondOption) {}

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

private:
    CompileProxy* owner_;
    uint32_t firstOption_;
    uint32_t secondOption_;
    void* nameSource_ = nullptr;
};

// A holder {data, size} with a copy of the used bytes; null when memory is short.
cabi::CodeHolder* CopyCodeBlock(const uint8_t* data, uint32_t size);

}  // namespace compiler
