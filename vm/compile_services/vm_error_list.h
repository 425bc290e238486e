// The VM's error list (its object 17), which a compile service bound to the
// VM makes its errors in and lists them in. It answers the slots of the
// compiler's own list; it keeps every object it lists, and counts as having
// errors once an error (severity 2) is listed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/compile_error_list.h"

namespace vm {

class VMErrorList final : public cabi::ICompileErrorList {
public:
    VMErrorList() = default;
    VMErrorList(const VMErrorList&) = delete;
    VMErrorList& operator=(const VMErrorList&) = delete;
    ~VMErrorList() { ClearErrors(); }

    uint32_t GetObjectKind() override { return 3; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}

    uint32_t HasErrors() override { return firstError_ != nullptr; }
    uint32_t HasErrorsAlso() override { return HasErrors(); }
    cabi::IProgramElement* NewError() override;
    int32_t AddError(cabi::IProgramElement* error) override;
    void ClearErrors() override;
    uint32_t Query12() override { return 0; }
    void Spare13() override {}
    void Spare14() override {}
    void Spare15() override {}
    cabi::IProgramElement* NewErrorWith(int32_t, uint32_t, const char16_t*, const char16_t*) override {
        return NewError();
    }
    void DeleteObject(cabi::IProgramElement* object) override;
    void Spare18() override {}
    const char16_t* FirstErrorText() override { return firstError_ ? firstError_->GetName() : nullptr; }

    // What the VM shows: every listed object, in listing order.
    size_t Count() const { return listed_.size(); }
    cabi::IProgramElement* At(size_t index) const { return index < listed_.size() ? listed_[index] : nullptr; }

private:
    std::vector<cabi::IProgramElement*> made_;    // one reference each, until cleared
    std::vector<cabi::IProgramElement*> listed_;  // one more reference each
    cabi::IProgramElement* firstError_ = nullptr;
};

}  // namespace vm
