/*
 * Lists the operations still pending as pairs of texts, with a count that follows the array.
 */
#include "chart/component/pending_operations.h"

namespace chart {

const PendingOperation kPendingOperations[] = {
    {"value masks: the currency symbol of the chart's exchange-rate table", "VM-reading series sources"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace chart
