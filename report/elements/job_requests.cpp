#include "report/elements/job_requests.h"

#include "report/elements/report_object.h"
#include "report/run/print_job.h"

namespace report {

bool JobStopping(const ReportObject* report) { return report->printJob && report->printJob->stopping; }

void StopJobNow(ReportObject* report) {
    if (report->printJob) report->printJob->StopOnError();
}

void RequestJobStop(ReportObject* report) {
    if (report->printJob) report->printJob->RequestEnd(1);
}

// Reserving and refreshing reach a job only (pending).
void ReserveFooterHeight(ReportObject*) {}

void HandImageToLayout(cabi::LayoutObject*, ControlObject&) {}

}  // namespace report
