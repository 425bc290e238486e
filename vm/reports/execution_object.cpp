#include "vm/reports/execution_object.h"

#include <atomic>

#include "abi/element_adapter.h"
#include "abi/report_vm_object.h"
#include "vm/reports/project_reports.h"

namespace vm {
namespace {

std::atomic<int32_t> gLive{0};

class ExecutionObject final : public cabi::ReportVMObject {
public:
    explicit ExecutionObject(uint32_t key) : key_(key) { ++gLive; }
    ~ExecutionObject() { --gLive; }
    ExecutionObject(const ExecutionObject&) = delete;
    ExecutionObject& operator=(const ExecutionObject&) = delete;

    int32_t AddRef() override { return ++references_; }
    int32_t Release() override {
        const int32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }
    // The report is not kept alive by its execution object, which it holds.
    void BindElement(cabi::ElementAdapter* report) override {
        bound = report;
        if (report) report->Release();
    }
    void SetCurrentObject(cabi::ElementAdapter* element) override { current = element; }
    uint32_t HasEventCode(uint32_t idLow, uint32_t idHigh, uint32_t event) override {
        const ProjectReport* report = Report();
        if (!report) return 0;
        const uint64_t id = uint64_t(idHigh) << 32 | idLow;
        for (const auto& [element, code] : report->procedures)
            if (element == id && code == event) return 1;
        return 0;
    }
    uint32_t RunEvent(uint32_t, uint32_t, uint32_t, uintptr_t, uint32_t, CXError*) override { return 0; }
    void ElementRemoved(cabi::ElementAdapter*) override { ++gone; }
    void SetResultCell(cabi::ValueCell*) override {}
    void SetNested(uint32_t) override {}
    void InitEventsDone() override {}
    void PrintEnded() override {}
    void* GetLocaleObject() override { return nullptr; }
    void AddCallArgument(cabi::ValueCell*) override {}
    void PushCallContext() override {}
    uint32_t CallBuiltinFunction(uint32_t, cabi::ValueCell*, CXError*) override { return 0; }
    uint32_t OpenWindowByName(const char16_t*, CXError*) override { return 0; }
    uint32_t GetProcedureHandle(const char16_t*) override { return 0; }
    uint32_t RunProcedure(uint32_t, cabi::ValueCell*, CXError*) override { return 0; }
    uint32_t LoadCompiledProcedure(const uint8_t*, uint32_t, CXError*) override { return 0; }
    void* FindElementByName(const char16_t*) override { return nullptr; }
    void* CreateObject(const char16_t*, uint32_t, CXError*) override { return nullptr; }

    const ProjectReport* Report() const {
        return key_ >= 1 && key_ <= ProjectReports().size() ? &ProjectReports()[key_ - 1] : nullptr;
    }

    cabi::ElementAdapter* bound = nullptr;
    cabi::ElementAdapter* current = nullptr;
    uint32_t gone = 0;

private:
    uint32_t key_;
    std::atomic<int32_t> references_{1};
};

ExecutionObject* Own(cabi::ReportVMObject* object) { return static_cast<ExecutionObject*>(object); }

}  // namespace

cabi::ReportVMObject* NewExecutionObject(uint32_t key) { return new ExecutionObject(key); }
const ProjectReport* ReportOfExecutionObject(cabi::ReportVMObject* object) { return object ? Own(object)->Report() : nullptr; }
cabi::ElementAdapter* BoundElementOf(cabi::ReportVMObject* object) { return object ? Own(object)->bound : nullptr; }
cabi::ElementAdapter* CurrentElementOf(cabi::ReportVMObject* object) { return object ? Own(object)->current : nullptr; }
uint32_t ElementsGoneOf(cabi::ReportVMObject* object) { return object ? Own(object)->gone : 0; }
int32_t LiveExecutionObjects() { return gLive; }

}  // namespace vm
