// The report component's one list of operations that exist only as
// declarations so far. Each answers failure (0, null, or the component's
// error for an unavailable operation) until it is built.
#pragma once
#include <cstdint>

#include "frame/component/pending_operation.h"

namespace report {

// The error a pending operation puts into an error object.
constexpr uint32_t kUnavailableOperationError = 210039;

using frame::PendingOperation;

extern const PendingOperation* const kPendingOperations;
extern const uint32_t kPendingOperationCount;

}  // namespace report
