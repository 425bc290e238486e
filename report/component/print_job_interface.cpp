// The print-job interface: without a shared print job every operation does
// nothing or answers 0. The reprint and the record refresh wait
// (pending_operations.cpp).
#include <new>

#include "report/component/report_interfaces.h"
#include "report/component/report_proxy.h"
#include "report/run/control_layout.h"
#include "report/run/layout_object_base.h"
#include "report/run/print_job.h"

namespace report {

uint32_t PrintJobInterfaceBase::textOption = 0;
uint32_t PrintJobInterfaceBase::fontOption = 127;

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

void PrintJobInterfaceBase::JobReprint(uintptr_t, uintptr_t) {
    if (!SharedPrintJob()) return;
    HiddenJob hidden;
}

void PrintJobInterfaceBase::JobRefreshRecord(void*, uintptr_t, uintptr_t, uintptr_t) {
    if (!SharedPrintJob()) return;
    HiddenJob hidden;
}

cabi::LayoutObject* PrintJobInterfaceBase::NewControlLayout() {
    return static_cast<cabi::LayoutObject*>(new (std::nothrow) ControlLayout());
}

cabi::LayoutObject* PrintJobInterfaceBase::NewStandaloneLayout() {
    return static_cast<cabi::LayoutObject*>(new (std::nothrow) StandaloneLayout());
}

}  // namespace report
