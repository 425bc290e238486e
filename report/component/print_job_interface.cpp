// The print-job interface: without a shared print job every operation does
// nothing or answers 0.
#include <memory>
#include <new>

#include "abi/element_adapter.h"
#include "abi/print_service.h"
#include "abi/vm_call_object.h"
#include "report/component/report_interfaces.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "report/run/control_layout.h"
#include "report/run/data_source.h"
#include "report/run/layout_object_base.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "report/run/source_position.h"

namespace report {

void PrintJobInterfaceBase::JobStop() {
    if (PrintJob* job = SharedPrintJob()) job->RequestEnd(1);
}

int32_t PrintJobInterfaceBase::JobCancel() {
    PrintJob* job = SharedPrintJob();
    return job ? job->InterruptForRestart() : 0;
}

void PrintJobInterfaceBase::JobSetPage(int32_t page) {
    if (PrintJob* job = SharedPrintJob(); job && page >= 1) job->pageNumber = page;
}

uint32_t PrintJobInterfaceBase::JobAbort() {
    PrintJob* job = SharedPrintJob();
    return job ? job->StopOnCancel() : 0;
}

namespace {

// The shared job hidden for the life of the guard, shown again on every
// path out.
class HiddenJob {
public:
    HiddenJob() : job_(SharedPrintJob()) { SharedPrintJob() = nullptr; }
    ~HiddenJob() { SharedPrintJob() = job_; }
    HiddenJob(const HiddenJob&) = delete;
    HiddenJob& operator=(const HiddenJob&) = delete;

private:
    PrintJob* job_;
};

}  // namespace

// The outermost report printed again, whole, in a job of its own on the
// same device, with the query parameters its source holds now; the job of
// the call is shown again after.
void PrintJobInterfaceBase::JobReprint(uintptr_t a, uintptr_t b) {
    PrintJob* job = SharedPrintJob();
    ReportObject* outer = job ? job->OuterReport() : nullptr;
    ReportProxy* service = job ? job->service : nullptr;
    cabi::VMCallObject* call = service ? service->CallObject() : nullptr;
    if (!outer || !call || !job->device) return;
    const CXString name(outer->loadedByPath ? outer->descriptionPath.GetText() : outer->GetName());
    DataSource* source = outer->runEngine ? outer->runEngine->source : nullptr;
    const uint32_t count = source && source->GetParameters() ? source->GetParameterCount() : 0;
    std::unique_ptr<CXValue[]> parameters(count ? new (std::nothrow) CXValue[count] : nullptr);
    for (uint32_t i = 0; parameters && i < count; ++i) CopyValue(&source->GetParameters()[i], &parameters[i]);
    cabi::PrintService* device = job->device;
    HiddenJob hidden;
    ReportObject* again = nullptr;
    if (!service->OpenReportForPrinting(name.GetText(), parameters.get(), parameters ? int32_t(count) : 0,
                                        job->documentEnded ? 0 : 1, &again))
        return;
    PrintJob* reprint = SharedPrintJob();
    if (again != outer) {
        CopyValue(&outer->lowerBound, &again->lowerBound);
        CopyValue(&outer->upperBound, &again->upperBound);
        again->SetFirstParameter(&outer->firstParameter);
    }
    device->BeginNestedJob(call, reinterpret_cast<void*>(call->GetCallContext()), uint32_t(a), uint32_t(b));
    ++reprint->reprintCount;
    reprint->RunReport(name.GetText());
    device->PopJob();
    delete reprint;
}

namespace {

// The engine reads the current record's controls again, then every control
// whose name the record keeps a value for takes that value.
void RefreshControls(RunEngine& engine, const SourcePosition& record) {
    engine.PrepareControls();
    ReportObject* report = engine.GetReport();
    for (int32_t b = 0; b < report->BlockCount(); ++b) {
        BlockObject* block = report->BlockAt(b);
        for (int32_t c = 0; c < block->ControlCount(); ++c) {
            ControlObject* control = block->ControlAt(c);
            if (const CXValue* value = record.FindValue(control->GetName())) control->StoreValue(value);
        }
    }
}

}  // namespace

// The controls of the caller's control's report shown as they were for the
// record the caller gives, its event 19 run on them, then the record the
// source stood on put back.
void PrintJobInterfaceBase::JobRefreshRecord(void* from, uintptr_t a, uintptr_t b, uintptr_t c) {
    PrintJob* job = SharedPrintJob();
    auto* source = static_cast<cabi::RecordRefreshSource*>(from);
    ReportProxy* service = job ? job->service : nullptr;
    cabi::VMCallObject* call = service ? service->CallObject() : nullptr;
    cabi::ElementAdapter* adapter = source ? source->GetControl() : nullptr;
    auto* control = adapter ? dynamic_cast<ControlObject*>(static_cast<ReportElement*>(adapter->GetElement())) : nullptr;
    RunEngine* engine = control && control->Owner() ? control->Owner()->runEngine : nullptr;
    if (!call || !job->device || !engine || !engine->source) return;
    HiddenJob hidden;
    const uint32_t runEvent = source->GetEventFlag();
    job->device->CreateNestedJob(call, reinterpret_cast<void*>(call->GetCallContext()), uint32_t(a), runEvent,
                                 uint32_t(b));
    SourcePosition* current = engine->source->GetKeptPosition();
    if (current) current->AddRef();
    if (auto* record = static_cast<SourcePosition*>(source->GetRecord())) {
        engine->source->RestorePosition(record, 1);
        RefreshControls(*engine, *record);
    }
    if (runEvent)
        control->RunEvent19(control->Owner()->executionObject, reinterpret_cast<cabi::VMCountedObject*>(c),
                            service->GetErrorObject());
    if (current) {
        engine->source->RestorePosition(current, 0);
        RefreshControls(*engine, *current);
        current->Release();
    }
    job->device->PopJob();
}

cabi::LayoutObject* PrintJobInterfaceBase::NewControlLayout() {
    return static_cast<cabi::LayoutObject*>(new (std::nothrow) ControlLayout());
}

cabi::LayoutObject* PrintJobInterfaceBase::NewStandaloneLayout() {
    return static_cast<cabi::LayoutObject*>(new (std::nothrow) StandaloneLayout());
}

}  // namespace report
