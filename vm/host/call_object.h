// The VM's call object for one script call: it answers the call's further
// arguments (numbered from 1) through the VM's conversions, serves
// description requests from the project's reports, makes execution
// objects for reports, and takes the call's result (SetCallResult), which
// it words as the host prints it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abi/vm_call_object.h"
#include "vm/host/call_script.h"

namespace vm {

class CallObject final : public cabi::VMCallObject {
public:
    explicit CallObject(const std::vector<ScriptLiteral>& arguments);
    ~CallObject();
    CallObject(const CallObject&) = delete;
    CallObject& operator=(const CallObject&) = delete;

    void Notify(uint32_t code) override { notices.push_back(code); }
    uintptr_t GetCallContext() override { return kCallContext; }
    CXError* GetReportDescription(cabi::DescriptionRequest* request) override;
    uintptr_t GetRequestContext() override { return ++requestContexts; }
    cabi::ReportVMObject* CreateExecutionObject(uint32_t flags, uint32_t kind, uint32_t key) override;
    uintptr_t GetOpenContext() override { return kOpenContext; }
    cabi::DatabaseContext* GetDefaultDatabaseContext(CXError* error) override;
    uint32_t GetArgument(uint32_t number, uint32_t callHandle, cabi::ValueCell* out, CXError* error) override;
    uint32_t GetArgumentRaw(uint32_t number, uint32_t callHandle, cabi::ValueCell* out) override;
    uint32_t HasArgument(uint32_t number, uint32_t callHandle, cabi::ReportVMObject* execution) override;
    void SetCallResult(uint32_t callHandle, const void* result, uint32_t type) override;

    static constexpr uintptr_t kCallContext = 0x140, kOpenContext = 0x144;

    // The type GetArgument converts argument n to (from 1); the literal's
    // own type where none is set.
    std::vector<uint16_t> declaredTypes;
    std::string answer;  // the result as the host prints it
    std::vector<uint32_t> notices;
    uintptr_t requestContexts = 0;

private:
    uint32_t Fill(uint32_t number, cabi::ValueCell* out, uint16_t wanted);

    const std::vector<ScriptLiteral>& arguments_;
    cabi::DatabaseContext* defaultContext_ = nullptr;
};

// The script type code of a literal (8, 12, 18, 1; 28 byte strings, 65
// fonts, 30 images).
uint16_t LiteralType(const ScriptLiteral& literal);

}  // namespace vm
