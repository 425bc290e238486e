// The print component's one list of operations that exist only as
// declarations so far. Each answers failure (0, false, null) until it is
// built, the print service's with error 90002 (the service cannot make the
// call here) on the job's error object; script syntaxes whose stubs are
// pending have a null handler, which the VM answers as not available on
// this platform.
#pragma once
#include <cstdint>

#include "frame/component/pending_operation.h"

namespace print {

using frame::PendingOperation;

extern const PendingOperation* const kPendingOperations;
extern const uint32_t kPendingOperationCount;

}  // namespace print
