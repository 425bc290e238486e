// Argument lists of calls: opcode 11, each argument in the mode its
// parameter's type asks for (by value, by reference, or naming a file, a
// window, a procedure ...), then 163 and the number of arguments.
#pragma once
#include <cstdint>
#include <span>

namespace compiler {

class AccessPath;
class AstNode;
class CodeGenContext;
struct ProcedurePrototype;

// The mode of an argument for parameter type `parameter` (0 by value, 1 by
// reference, other bits the path flags that name an element).
uint32_t ArgumentMode(uint16_t parameter, bool byValueDefault);

// The arguments, then 163 and their count when asked; the number emitted.
// No `types`: every argument by reference. An argument after a forwarded
// MesParametres is 212 and ends the list without a count.
uint32_t EmitArgumentList(CodeGenContext& context, AstNode* list, std::span<const uint16_t> types,
                          bool byValueDefault, bool emitCount);

// 11, then the list by reference with its count.
void EmitOp11Access(CodeGenContext& context, AstNode* list);
// 11, then the list by the parameter types of the prototype.
void EmitTypedArguments(CodeGenContext& context, const ProcedurePrototype* prototype, AstNode* list);
// A procedure's or method's arguments: typed by its prototype when the
// compile knows it, else passed by reference as the call's resolution
// folded them.
void EmitProcedureArguments(CodeGenContext& context, AccessPath& path, AstNode* list);
// 11, then the list; the number of arguments becomes the step's value word.
void EmitCountedArguments(CodeGenContext& context, AccessPath& path, AstNode* list);
// 11, then the list by the chosen syntax's parameter types.
void EmitBuiltinArguments(CodeGenContext& context, AccessPath& path, AstNode* list);

}  // namespace compiler
