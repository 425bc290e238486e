#include "compiler/service/pending_operations.h"

namespace compiler {

const PendingOperation kPendingOperations[] = {
    {"CompileObject::Compile after a clean parse (and so CompileText): steps 4 and 5",
     "the compile contexts, the block writers and the statement compiler"},
    {"CompileObject::CurrentElementText, ElementInfo", "the element table that code generation fills"},
    {"CompileProxy::SetNodeValue, GetNodeValue, CompileJob::SetNodeValue, GetNodeValue",
     "constant folding on syntax-tree nodes"},
};

const uint32_t kPendingOperationCount = sizeof(kPendingOperations) / sizeof(kPendingOperations[0]);

}  // namespace compiler
