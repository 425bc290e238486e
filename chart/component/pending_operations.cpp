#include "chart/component/pending_operations.h"

namespace chart {

const PendingOperation kPendingOperations[] = {
    {"script-function handlers (the 79 syntaxes marked pending in chart_functions.cpp)", "chart manager"},
    {"pQueryProxy 42: ChartServiceProxy, and the WndProcChamp export", "chart control window"},
    {"the series and element interfaces the window engine holds series through", "chart control window"},
    {"data sources of kinds 1 to 5 (MakeSource answers 60015), AddFromObject, date and time label masks",
     "VM-reading series sources"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace chart
