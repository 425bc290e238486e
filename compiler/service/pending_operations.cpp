#include "compiler/service/pending_operations.h"

namespace compiler {

const PendingOperation kPendingOperations[] = {
    {"CompileObject::Compile after a clean parse (and so CompileText): steps 4 and 5",
     "the compile contexts, the block writers and the statement compiler"},
    {"CompileObject::CurrentElementText, ElementInfo", "the element table that code generation fills"},
    {"DynamicCompileContext::CompileTypeUse of a class of the running program",
     "matching the arguments against the class (the call compiler)"},
    {"ResolveIdentifier: the step resolvers of '.', '..', '(', '[', '[[', '>>', ':' and '::'",
     "the path step resolvers"},
    {"FoldConstantExpression: allocation of a class (401, 402 naming a class)", "the call compiler"},
    {"FoldConstantExpression: allocation of an array (346)", "the statement compiler (array types)"},
    {"FoldConstantExpression: operand 298 of a structure, declared under the step's name",
     "the declarations (SymbolScope::Declare)"},
};

const uint32_t kPendingOperationCount = sizeof(kPendingOperations) / sizeof(kPendingOperations[0]);

}  // namespace compiler
