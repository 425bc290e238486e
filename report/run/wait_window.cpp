#include "report/run/wait_window.h"

#include <string>

#include "abi/report_vm_object.h"
#include "frame/component/execution_link.h"
#include "frame/errors/xerror.h"
#include "platform/system/resources.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint32_t kProductSetting = 1;
constexpr uintptr_t kNoWaitWindowProduct = 30;
constexpr uint16_t kWindowResourceId = 108;

constexpr char kWindows[] =
    "window Patience\n"
    "  Action text\n";

const platform::ModuleResource kWindowResource(u"VXL", MAKEINTRESOURCEW(kWindowResourceId), kWindows,
                                               sizeof kWindows - 1);

}  // namespace

SelectionWaitWindow::SelectionWaitWindow(ReportObject* report) : report_(report) {
    cabi::ReportVMObject* execution = report_ ? report_->GetExecutionObject() : nullptr;
    if (!execution || report_->sortMessage.IsEmpty() || frame::VMSetting(kProductSetting) == kNoWaitWindowProduct)
        return;
    CXValue text;
    CXValue::SetType18(&text, report_->sortMessage.GetText());
    execution->PushCallContext();
    execution->AddCallArgument(&text);
    CXError error;
    shown_ = execution->OpenWindowByName(kWaitWindowName, &error) != 0;
    if (!shown_) StopJobNow(report_);
}

SelectionWaitWindow::~SelectionWaitWindow() {
    if (!shown_) return;
    cabi::ReportVMObject* execution = report_->GetExecutionObject();
    CXValue name, result;
    CXValue::SetType18(&name, kWaitWindowName);
    execution->PushCallContext();
    execution->AddCallArgument(&name);
    CXError error;
    if (!execution->CallBuiltinFunction(kCloseWindowFunction, &result, &error)) StopJobNow(report_);
}

}  // namespace report
