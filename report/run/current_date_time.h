// The current date and time as the texts preset controls show. Other
// names: CurrentDateText, CurrentTimeText.
#pragma once

class CXValue;

namespace report {

// "%04d%02d%02d" of the local year, month and day (a text value).
void CurrentDateValue(CXValue* out);
// "%02d%02d%02d" of the local hour, minute and second.
void CurrentTimeValue(CXValue* out);

}  // namespace report
