#include "chart/component/pending_operations.h"

namespace chart {

const PendingOperation kPendingOperations[] = {
    {"grDestinationChamp: drawing into a control", "chart control window"},
    {"pQueryProxy 42: ChartServiceProxy, and the WndProcChamp export", "chart control window"},
    {"persisted parameters: the control object's persistence key (SetControlKeyReader)", "chart control window"},
    {"value masks: the window object's number settings and the currency symbol", "VM-reading series sources"},
    {"the series and element interfaces the window engine holds series through", "chart control window"},
    {"data sources of kinds 1 to 5 (MakeSource answers 60015), AddFromObject, date and time label masks",
     "VM-reading series sources"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace chart
