#include "compiler/service/pending_operations.h"

namespace compiler {

const PendingOperation kPendingOperations[] = {
    {"CompileObject::Compile after a clean parse in modes 0 and 2 (dynamic and external-language code)",
     "the statement compiler"},
    {"CompileObject::CurrentElementText, ElementInfo", "the element table that code generation fills"},
    {"ResolveIdentifier: the step resolvers of '.', '..', '(', '[', '[[', '>>', ':' and '::' (and so the "
     "procedure and method checks of '(' and the call arguments handed to the call compiler)",
     "the path step resolvers and the call compiler"},
    {"EmitExpression: identifier and '&' operands (EmitPathRead, EmitMemberAccess, EmitPathAddress and the "
     "reference table)",
     "the access-path code"},
    {"FoldConstantExpression and EmitExpression: allocation of a class (401, 402 naming a class)",
     "the call compiler (argument lists)"},
    {"EmitExpression: allocation by a quoted class name (402)", "the call compiler (argument lists)"},
    {"FoldConstantExpression and EmitExpression: allocation of an array (346)", "the statement compiler (array types)"},
    {"FoldConstantExpression: operand 298 of a structure, declared under the step's name",
     "the declarations (SymbolScope::Declare)"},
    {"CompileVariableList: the initial value of a declaration (an assignment to the declared names)",
     "the statement compiler (assignments)"},
    {"EmitVariableCreation: an object of a class with a constructor record (matching the declaration's "
     "arguments, 1046)",
     "the call compiler (argument matching)"},
    {"DynamicCompileContext::CompileTypeUse of a class of the running program",
     "matching the arguments against the class (the call compiler)"},
};

const uint32_t kPendingOperationCount = sizeof(kPendingOperations) / sizeof(kPendingOperations[0]);

}  // namespace compiler
