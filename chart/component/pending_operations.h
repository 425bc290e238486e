// The chart component's one list of operations that exist only as
// declarations so far. Each answers failure until it is built.
#pragma once
#include <cstdint>

#include "frame/component/pending_operation.h"

namespace chart {

using frame::PendingOperation;

extern const PendingOperation* const kPendingOperations;
extern const uint32_t kPendingOperationCount;

}  // namespace chart
