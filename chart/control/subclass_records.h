// SubclassRecord: the link from a subclassed control window to its chart,
// one per chart for the chart's whole life. All records form one list for
// the library, newest first, searched by window and by chart (first match
// wins). The list is used on the window engine's thread only.
#pragma once
#include "platform/window/window_types.h"

namespace chart {

class ChartObject;

struct SubclassRecord {
    WNDPROC previous = nullptr;  // the window's procedure before it was subclassed
    ChartObject* chart = nullptr;
    HWND window = nullptr;       // none while no window is subclassed
    SubclassRecord* next = nullptr;
};

// A new record for the chart at the head of the list; null when memory is
// short.
SubclassRecord* AddSubclassRecord(ChartObject* chart);
// Unlinks the chart's record, then destroys it.
void RemoveSubclassRecord(const ChartObject* chart);
SubclassRecord* RecordOfWindow(HWND window);
SubclassRecord* RecordOfChart(const ChartObject* chart);
SubclassRecord* FirstSubclassRecord();

}  // namespace chart
