// The selection wait window: while a record-set, memory-zone or query
// source selects and sorts, the VM shows the window "Patience" of the
// component's window resource ("VXL" 108) with the report's wait text,
// and closes it afterwards. Not shown without a wait text, nor by the run
// time of product code 30. A failed open or close stops the print job.
#pragma once

namespace report {

class ReportObject;

// The function that closes a window by name: function 2 of group 1.
constexpr unsigned kCloseWindowFunction = 1u << 16 | 2u;
constexpr char16_t kWaitWindowName[] = u"Patience";

class SelectionWaitWindow {
public:
    explicit SelectionWaitWindow(ReportObject* report);
    ~SelectionWaitWindow();
    SelectionWaitWindow(const SelectionWaitWindow&) = delete;
    SelectionWaitWindow& operator=(const SelectionWaitWindow&) = delete;

private:
    ReportObject* report_;
    bool shown_ = false;
};

}  // namespace report
