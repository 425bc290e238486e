#include "print/component/pending_operations.h"

namespace print {

// Every operation of the component is built.
const PendingOperation* const kPendingOperations = nullptr;
const uint32_t kPendingOperationCount = 0;

}  // namespace print
