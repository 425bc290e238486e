#include "compiler/service/pending_operations.h"

namespace compiler {

const PendingOperation kPendingOperations[] = {
    {"ResolveIdentifier: the step resolvers of '..' (properties)", "the property descriptors of the path step resolvers"},
    {"ResolveIdentifier, ':' and '::': lookups in class and structure scopes (members, methods, constants, bases, "
     "the access checks 1008 to 1030) and in external classes (72)",
     "the class scopes"},
    {"ResolveIdentifier, '>>': on a control (35), its control type", "the program elements' control types"},
    {"ResolveIdentifier, '[': the index walks of controls (35, 36, 37) and the range forms of MesParametres",
     "the compile service's control index tables and the substring bounds"},
    {"ResolveIdentifier, '.': members of composed variables (type 35) and children of windows, pages, reports "
     "and control groups (37, 41, 43, 45)",
     "the class scopes and the program elements' children"},
    {"ResolveIdentifier, '(': the syntax choice of built-in functions (13) and the prototype checks of methods "
     "(17, 20, 22) and procedures (15, 95)",
     "the call compiler"},
    {"EmitPathRead and the last-step tables: the call and argument-list steps (13 to 23, 81, 83, 90, 91, 95, 96, "
     "102, 103, 106, 107) and the property descriptors of 40",
     "the call compiler"},
    {"FoldConstantExpression and EmitExpression: allocation of a class (401, 402 naming a class)",
     "the call compiler (argument lists)"},
    {"EmitExpression: allocation by a quoted class name (402)", "the call compiler (argument lists)"},
    {"FoldConstantExpression and EmitExpression: allocation of an array (346)",
     "the expression compiler calling CountDimensionExpressions and CompileTypeSpec"},
    {"FoldConstantExpression: operand 298 of a structure, declared under the step's name",
     "the declarations (SymbolScope::Declare)"},
    {"CompileStatement: call statements (406)", "the call compiler"},
    {"CompileStatement: POUR TOUT (415)", "the FOR EACH traversals"},
    {"EmitVariableCreation: an object of a class with a constructor record (matching the declaration's "
     "arguments, 1046)",
     "the call compiler (argument matching)"},
    {"DynamicCompileContext::CompileTypeUse of a class of the running program",
     "matching the arguments against the class (the call compiler)"},
};

const uint32_t kPendingOperationCount = sizeof(kPendingOperations) / sizeof(kPendingOperations[0]);

}  // namespace compiler
