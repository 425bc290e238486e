// The compiler's one list of operations that exist only as declarations so
// far. Each answers failure (0 or null) until it is built; a compile request
// also lists the error of a syntax this version cannot compile.
#pragma once
#include <cstdint>

#include "frame/component/pending_operation.h"

namespace compiler {

using frame::PendingOperation;

extern const PendingOperation kPendingOperations[];
extern const uint32_t kPendingOperationCount;

}  // namespace compiler
