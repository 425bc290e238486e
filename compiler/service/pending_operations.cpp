#include "compiler/service/pending_operations.h"

namespace compiler {

const PendingOperation kPendingOperations[] = {
    {"ResolveIdentifier, ':': lookups in .NET classes (type 72, entry kinds 4 to 6)", "the .NET class descriptions"},
    {"EmitPathRead: the property descriptors of 40", "the property step of '..'"},
    {"FoldConstantExpression and EmitExpression: allocation of a class (401, 402 naming a class)",
     "the call compiler (argument lists)"},
    {"EmitExpression: allocation by a quoted class name (402)", "the call compiler (argument lists)"},
    {"FoldConstantExpression and EmitExpression: allocation of an array (346)",
     "the expression compiler calling CountDimensionExpressions and CompileTypeSpec"},
    {"FoldConstantExpression: operand 298 of a structure, declared under the step's name",
     "the declarations (SymbolScope::Declare)"},
    {"EmitVariableCreation: an object of a class with a constructor record (matching the declaration's "
     "arguments, 1046)",
     "the call compiler (argument matching)"},
    {"DynamicCompileContext::CompileTypeUse of a class of the running program",
     "matching the arguments against the class (the call compiler)"},
};

const uint32_t kPendingOperationCount = sizeof(kPendingOperations) / sizeof(kPendingOperations[0]);

}  // namespace compiler
