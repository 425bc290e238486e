// What elements ask of the print job their report is on. A report on no
// job runs its events and nothing is stopped, reserved or refreshed.
#pragma once

namespace cabi {
class LayoutObject;
}

namespace report {

class ControlObject;
class ReportObject;

bool JobStopping(const ReportObject* report);
// The job stops at once (a failed block event).
void StopJobNow(ReportObject* report);
// The job stops at its next check (a failed control or after-print event).
void RequestJobStop(ReportObject* report);
// The job's page output reserves the height of the report's kind-11 block.
void ReserveFooterHeight(ReportObject* report);
// The control's layout in the block's layout takes its image file.
void HandImageToLayout(cabi::LayoutObject* blockLayout, ControlObject& control);

}  // namespace report
