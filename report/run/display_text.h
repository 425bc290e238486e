// The display text of a data or calculated control: its value through the
// currency, the list lines, blank-if-zero, repeated values and the mask.
#pragma once

namespace report {

class ControlObject;
class ReportObject;

// Makes `control.caption` from its value, with the report's locale and
// exchange rates.
void FormatDisplayText(ControlObject& control, ReportObject* report);

// A calculation fed the control's value: its text is made when something
// reads it. A control hiding repeated values is formatted at once, since
// each formatting moves its repeat state.
void MarkCaptionStale(ControlObject& control, ReportObject* report);

}  // namespace report
