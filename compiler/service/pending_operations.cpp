#include "compiler/service/pending_operations.h"

namespace compiler {

const PendingOperation kPendingOperations[] = {
    {"CompileObject::Compile after a clean parse in modes 0 and 2 (dynamic and external-language code)",
     "the statement compiler"},
    {"CompileObject::CurrentElementText, ElementInfo", "the element table that code generation fills"},
    {"ResolveIdentifier, ':': lookups in .NET classes (type 72, entry kinds 4 to 6)", "the .NET class descriptions"},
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
    {"CompileStatement: call statements (406), the "
     "two-reference statement (466), the release statement (315) and the EXTERNE include (399)",
     "the access-path stores (EmitPathStore, EmitPathStoreFrom, EmitMemberAccess)"},
    {"CompileStatement: POUR (327) in its optimised, local-counter and general forms (62, 67 to 69, 19, 20)",
     "the access-path stores (the counter's resolution and store)"},
    {"CompileStatement: FIN: (318), result assignment (368), RENVOYER (370), RETOUR (371), "
     "QUAND EXCEPTION (380), EXCEPTION (381), labels (400), GOTO (330), CAS ERREUR: (487) and CAS EXCEPTION: (488)",
     "the exits"},
    {"CompileStatement: POUR TOUT (415)", "the FOR EACH traversals"},
    {"Procedure parameter lists (mode bits, default values, parameter records)", "the statement compiler"},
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
