#include "chart/component/pending_operations.h"

namespace chart {

// Every operation of the component is built.
const PendingOperation* const kPendingOperations = nullptr;
const uint32_t kPendingOperationCount = 0;

}  // namespace chart
