// ICompileErrorList: where compile errors are made and listed; the VM's
// error list and the compiler's own list answer the same slots. Called by
// slot (1-based slot numbers in the comments).
#pragma once
#include <cstdint>

#include "abi/program_element.h"
#include "abi/vm_object_header.h"

namespace cabi {

class ICompileErrorList : public VMObjectHeader {
public:
    virtual uint32_t HasErrors() = 0;                    // 7
    virtual uint32_t HasErrorsAlso() = 0;                // 8
    virtual IProgramElement* NewError() = 0;             // 9
    // Lists the error when its severity (slot 15, low byte) is 2.
    virtual int32_t AddError(IProgramElement* error) = 0;  // 10
    virtual void ClearErrors() = 0;                      // 11
    virtual uint32_t Query12() = 0;                      // 12
    virtual void Spare13() = 0;                          // 13
    virtual void Spare14() = 0;                          // 14
    virtual void Spare15() = 0;                          // 15
    // As NewError; the arguments (start line, code, insert text, message) are hints.
    virtual IProgramElement* NewErrorWith(int32_t line, uint32_t code, const char16_t* insert,
                                          const char16_t* message) = 0;  // 16
    virtual void DeleteObject(IProgramElement* object) = 0;  // 17
    virtual void Spare18() = 0;                          // 18
    virtual const char16_t* FirstErrorText() = 0;        // 19
};

}  // namespace cabi
