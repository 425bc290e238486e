// The print component's one list of operations that exist only as
// declarations so far. Each answers failure (0, false, null) until it is
// built, the print service's with the unavailable-operation error on the
// job's error object; script syntaxes whose stubs are pending have a null
// handler, which the VM answers as not available on this platform.
#pragma once
#include <cstdint>

#include "frame/component/pending_operation.h"

namespace print {

// The error a pending operation puts into an error object: the print
// service refusing a call it cannot make here.
constexpr uint32_t kUnavailableOperationError = 90002;

using frame::PendingOperation;

extern const PendingOperation kPendingOperations[];
extern const uint32_t kPendingOperationCount;

}  // namespace print
