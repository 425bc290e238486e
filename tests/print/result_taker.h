// The VM's side of a script call as tests and benchmarks take it: the
// call object that takes the result, worded as the host prints it.
#pragma once
#include <cstdio>
#include <string>

#include "abi/vm_call_object.h"
#include "values/value.h"
#include "vm/binding/utf8_text.h"

namespace printtest {

// Takes the call's result as the VM does, worded.
class ResultTaker final : public cabi::VMCallObject {
public:
    void Notify(uint32_t) override {}
    uintptr_t GetCallContext() override { return 0; }
    CXError* GetReportDescription(cabi::DescriptionRequest*) override { return nullptr; }
    uintptr_t GetRequestContext() override { return 0; }
    cabi::ReportVMObject* CreateExecutionObject(uint32_t, uint32_t, uint32_t) override { return nullptr; }
    uintptr_t GetOpenContext() override { return 0; }
    cabi::DatabaseContext* GetDefaultDatabaseContext(CXError*) override { return nullptr; }
    // Leaves the cell untouched. The arguments of a test call travel as pointers beside this
    // object, not through it.
    uint32_t GetArgument(uint32_t, uint32_t, cabi::ValueCell*, CXError*) override { return 0; }
    uint32_t GetArgumentRaw(uint32_t, uint32_t, cabi::ValueCell*) override { return 0; }
    uint32_t HasArgument(uint32_t, uint32_t, cabi::ReportVMObject*) override { return 0; }
    // Words the result by its type code, reading `result` as the C++ type that goes with it. An
    // unlisted type still updates the count and the code but leaves the text as it was.
    void SetCallResult(uint32_t, const void* result, uint32_t type) override {
        ++results;
        code = type;
        char text[64];
        switch (type) {
            case 1: worded = *static_cast<const uint32_t*>(result) ? "Vrai" : "Faux"; break;
            case 8: worded = std::to_string(*static_cast<const int32_t*>(result)); break;
            case 12:
                std::snprintf(text, sizeof text, "%g", *static_cast<const double*>(result));
                worded = text;
                break;
            // Here `result` points to a pointer to the text, so it is dereferenced once more than
            // the text itself would need.
            case 19: worded = vm::Utf8(*static_cast<const char16_t* const*>(result)); break;
            case 31: {
                // Starts at 0, so a conversion that stores nothing is worded "cell 0".
                int32_t value = 0;
                CXValue::nGetInt32(static_cast<const CXValue*>(result), &value);
                worded = "cell " + std::to_string(value);
                break;
            }
        }
    }
    // Counts the results, so a test can tell none from one, or one from two. Nothing resets the
    // fields: use a new taker for each call.
    int results = 0;
    uint32_t code = 0;
    std::string worded;
};

}  // namespace printtest
