#include "compiler/service/pending_operations.h"

namespace compiler {

const PendingOperation kPendingOperations[] = {
    {"ResolveIdentifier, ':': lookups in .NET classes (type 72, entry kinds 4 to 6)", "the .NET class descriptions"},
};

const uint32_t kPendingOperationCount = sizeof(kPendingOperations) / sizeof(kPendingOperations[0]);

}  // namespace compiler
