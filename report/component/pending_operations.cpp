#include "report/component/pending_operations.h"

namespace report {

// Every operation of the component is built.
const PendingOperation* const kPendingOperations = nullptr;
const uint32_t kPendingOperationCount = 0;

}  // namespace report
