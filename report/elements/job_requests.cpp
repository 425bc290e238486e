/*
 * Passes requests from elements to the print job of their report, where a null job or device means
 * nothing happens, and hands a control's image to the child layout that bears the control's name.
 */
#include "report/elements/job_requests.h"

#include "abi/print_service.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"

namespace report {

bool JobStopping(const ReportObject* report) { return report->printJob && report->printJob->stopping; }

void StopJobNow(ReportObject* report) {
    if (report->printJob) report->printJob->StopOnError();
}

void RequestJobStop(ReportObject* report) {
    if (report->printJob) report->printJob->RequestEnd(1);
}

void ReserveFooterHeight(ReportObject* report) {
    PrintJob* job = report->printJob;
    if (job && job->device) job->device->SetPageFlowTop(job->PageFooterHeight(report));
}

void HandImageToLayout(cabi::LayoutObject* blockLayout, ControlObject& control) {
    // A null layout, a layout of another type and an unmatched name all end with nothing set.
    auto* block = dynamic_cast<BlockLayout*>(blockLayout);
    cabi::LayoutObject* child = block ? block->FindChild(control.GetName()) : nullptr;
    if (child) child->SetImageName(&control.image);
}

}  // namespace report
