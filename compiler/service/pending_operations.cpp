#include "compiler/service/pending_operations.h"

namespace compiler {

const PendingOperation kPendingOperations[] = {
    {"ResolveIdentifier, ':': lookups in .NET classes (type 72, entry kinds 4 to 6)", "the .NET class descriptions"},
    {"EmitPathRead: the run-time property of 40 (74, its code byte and entry words)",
     "the descriptor words of the property catalogue"},
    {"FoldConstantExpression and EmitExpression: allocation of an array (346)",
     "the expression compiler calling CountDimensionExpressions and CompileTypeSpec"},
    {"FoldConstantExpression: operand 298 of a structure, declared under the step's name",
     "the declarations (SymbolScope::Declare)"},
};

const uint32_t kPendingOperationCount = sizeof(kPendingOperations) / sizeof(kPendingOperations[0]);

}  // namespace compiler
