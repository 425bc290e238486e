#include "chart/component/pending_operations.h"

namespace chart {

const PendingOperation kPendingOperations[] = {
    {"script-function handlers (the 79 syntaxes marked pending in chart_functions.cpp)", "chart manager"},
    {"pQueryProxy 42: ChartServiceProxy, and the WndProcChamp export", "chart control window"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace chart
