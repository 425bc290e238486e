#include "report/elements/job_requests.h"

#include "report/elements/report_object.h"
#include "report/run/print_job.h"

namespace report {

// Stopping, reserving and refreshing reach a job only (pending).
bool JobStopping(const ReportObject* report) { return report->printJob && report->printJob->stopping; }

void StopJobNow(ReportObject*) {}

void RequestJobStop(ReportObject*) {}

void ReserveFooterHeight(ReportObject*) {}

void HandImageToLayout(cabi::LayoutObject*, ControlObject&) {}

}  // namespace report
