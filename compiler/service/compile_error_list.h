// CompileErrorList: the compile service's own error sink. Its inner
// interface is the error list; only errors (severity 2) are listed, so
// warnings and information never fail a compilation. Every object it makes
// stays owned by the list until ClearErrors, listed or not. Its operations
// hold the compile lock.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/compile_error_list.h"

namespace compiler {

// The outer interface, in slot order.
class ICompileErrorListOuter : public cabi::VMObjectHeader {
public:
    virtual void Spare7() = 0;
    virtual cabi::IProgramElement* FirstError() = 0;
    virtual uint32_t Query9() = 0;
    virtual uint32_t Query10() = 0;
    virtual uint32_t Query11() = 0;
    virtual uint32_t Query12() = 0;
    virtual int32_t Query13() = 0;
    virtual uint32_t Query14() = 0;
    virtual uint32_t Query15() = 0;
    virtual void Spare16() = 0;
    virtual uint32_t Query17() = 0;
};

class CompileErrorList final : public ICompileErrorListOuter, public cabi::ICompileErrorList {
public:
    CompileErrorList() = default;
    ~CompileErrorList();
    CompileErrorList(const CompileErrorList&) = delete;
    CompileErrorList& operator=(const CompileErrorList&) = delete;

    cabi::ICompileErrorList* Inner() { return this; }
    ICompileErrorListOuter* Outer() { return this; }
    size_t ListedCount() const { return listed_.size(); }
    const std::vector<cabi::IProgramElement*>& Listed() const { return listed_; }
    // Every object made, warnings and notes included.
    const std::vector<cabi::IProgramElement*>& Made() const { return made_; }

    // Both interfaces answer the same header.
    uint32_t GetObjectKind() override { return 3; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 26; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}

    void Spare7() override {}
    cabi::IProgramElement* FirstError() override { return first_; }
    uint32_t Query9() override { return 0; }
    uint32_t Query10() override { return 0; }
    uint32_t Query11() override { return 0; }
    uint32_t Query12() override { return 0; }
    int32_t Query13() override { return -1; }
    uint32_t Query14() override { return 0; }
    uint32_t Query15() override { return 0; }
    void Spare16() override {}
    uint32_t Query17() override { return 0; }

    uint32_t HasErrors() override;
    uint32_t HasErrorsAlso() override { return HasErrors(); }
    cabi::IProgramElement* NewError() override;
    int32_t AddError(cabi::IProgramElement* error) override;
    void ClearErrors() override;
    void Spare13() override {}
    void Spare14() override {}
    void Spare15() override {}
    cabi::IProgramElement* NewErrorWith(int32_t, uint32_t, const char16_t*, const char16_t*) override {
        return NewError();
    }
    void DeleteObject(cabi::IProgramElement* object) override;
    void Spare18() override {}
    const char16_t* FirstErrorText() override;

private:
    std::vector<cabi::IProgramElement*> made_;    // one reference each
    std::vector<cabi::IProgramElement*> listed_;  // one more reference each
    cabi::IProgramElement* first_ = nullptr;
};

}  // namespace compiler
