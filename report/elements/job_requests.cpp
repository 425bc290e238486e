#include "report/elements/job_requests.h"

#include "report/elements/report_object.h"

namespace report {

// Stopping, reserving and refreshing reach a job only (pending): until the
// job is built, events run only for a report on no job.
bool JobStopping(const ReportObject* report) { return report->printJob != nullptr; }

void StopJobNow(ReportObject*) {}

void RequestJobStop(ReportObject*) {}

void ReserveFooterHeight(ReportObject*) {}

void HandImageToLayout(cabi::LayoutObject*, ControlObject&) {}

}  // namespace report
