/*
 * Picks, by the kind of a path step, the function that emits its call code. Three tables pair
 * kinds with emitters: one for argument lists, one for the calls themselves and one for a last
 * step named without arguments. Run searches a table for the current step and returns false when
 * the kind has no row, so that the caller can treat the step otherwise. A kind such as 16 stands
 * in both of the first two tables, and its arguments must be emitted before its call.
 */
#include "compiler/calls/call_steps.h"

#include "compiler/calls/argument_list.h"
#include "compiler/calls/call_emission.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"

namespace compiler {
namespace {

using Emitter = void (*)(CodeGenContext& context, AccessPath& path, uint32_t flags);

struct StepEmitter {
    int32_t kind;
    Emitter emit;
};

// The list was attached to the step when the call was checked or matched. The pointer is untyped,
// so the cast holds only for steps whose kind carries an argument list.
AstNode* ArgumentsOf(AccessPath& path) { return static_cast<AstNode*>(path.Current()->auxiliary); }

void BuiltinArguments(CodeGenContext& c, AccessPath& p, uint32_t) { EmitBuiltinArguments(c, p, ArgumentsOf(p)); }
void ListByReference(CodeGenContext& c, AccessPath& p, uint32_t) { EmitOp11Access(c, ArgumentsOf(p)); }
void ProcedureArguments(CodeGenContext& c, AccessPath& p, uint32_t) { EmitProcedureArguments(c, p, ArgumentsOf(p)); }
void LocalProcedureArguments(CodeGenContext& c, AccessPath& p, uint32_t flags) {
    // With kCallTarget set nothing is emitted, yet Run still answers true, so the step counts as
    // handled. BuiltinValue below behaves the same way.
    if (!(flags & path_flag::kCallTarget)) EmitProcedureArguments(c, p, ArgumentsOf(p));
}

void Procedure(CodeGenContext& c, AccessPath& p, uint32_t flags) { EmitProcedureCallForStep(c, p, nullptr, flags); }
void WithSecondName(CodeGenContext& c, AccessPath& p, uint32_t flags) {
    EmitProcedureCallForStep(c, p, p.Current()->secondName.c_str(), flags);
}
void BuiltinValue(CodeGenContext& c, AccessPath& p, uint32_t flags) {
    if (!(flags & path_flag::kCallTarget)) EmitElementAccess(c, p, flags);
}
void AutomationCall(CodeGenContext& c, AccessPath& p, uint32_t) { EmitOp27Access(c, p, true); }
void AutomationRead(CodeGenContext& c, AccessPath& p, uint32_t) { EmitOp27Access(c, p, false); }

// EmitPathRead's first walk, from the last step back.
constexpr StepEmitter kArgumentEmitters[] = {
    {14, BuiltinArguments},  {16, ProcedureArguments}, {18, ProcedureArguments}, {19, ListByReference},
    {21, ProcedureArguments}, {23, ProcedureArguments}, {81, ListByReference},   {83, ListByReference},
    {90, ListByReference},   {91, ListByReference},    {95, LocalProcedureArguments},
    {96, ProcedureArguments}, {103, ListByReference},  {107, ListByReference},
};

// The walk of the steps: calls whose arguments the first walk emitted.
constexpr StepEmitter kStepEmitters[] = {
    {14, EmitChosenBuiltinCall}, {16, Procedure},      {18, WithSecondName}, {19, EmitOp18Access},
    {21, WithSecondName},        {23, WithSecondName}, {81, EmitNamedCall},  {83, EmitNamedCall},
    {91, AutomationCall},        {96, WithSecondName},
};

// A last step read as a value: calls named without arguments.
constexpr StepEmitter kLastStepEmitters[] = {
    {13, BuiltinValue},
    {15, EmitProcedureCallWithoutArguments},
    {17, EmitMethodCallWithoutArguments},
    {20, EmitMethodCallWithoutArguments},
    {22, EmitMethodCallWithoutArguments},
    {90, AutomationRead},
    {95, EmitProcedureCallWithoutArguments},
    {102, EmitOp231Access},
    {106, EmitOp231Access},
};

template <size_t N>
constexpr bool InKindOrder(const StepEmitter (&table)[N]) {
    // Kinds must rise strictly, so a duplicate row fails the build just as a misplaced one does.
    // The early stop in Run depends on this order.
    for (size_t n = 1; n < N; ++n)
        if (table[n - 1].kind >= table[n].kind) return false;
    return true;
}
static_assert(InKindOrder(kArgumentEmitters) && InKindOrder(kStepEmitters) && InKindOrder(kLastStepEmitters));

// The tables are in kind order: most steps (variables, members) are of a
// kind below the first row's and stop at once.
template <size_t N>
bool Run(const StepEmitter (&table)[N], CodeGenContext& context, AccessPath& path, uint32_t flags) {
    const PathStep* step = path.Current();
    if (!step) return false;
    for (const StepEmitter& row : table) {
        // For a step of kind 17 in kStepEmitters, rows 14 and 16 are passed over and row 18 ends
        // the search with false.
        if (row.kind < step->kind) continue;
        if (row.kind > step->kind) return false;
        row.emit(context, path, flags);
        return true;
    }
    return false;
}

}  // namespace

bool EmitStepArguments(CodeGenContext& context, AccessPath& path, int32_t n, uint32_t flags) {
    // The emitters work on the current step, so the path is moved to step n first; it is not moved
    // back here.
    path.current = n;
    return Run(kArgumentEmitters, context, path, flags);
}

bool EmitStepCall(CodeGenContext& context, AccessPath& path, int32_t n, uint32_t flags) {
    path.current = n;
    return Run(kStepEmitters, context, path, flags);
}

bool EmitLastStepCall(CodeGenContext& context, AccessPath& path, uint32_t flags) {
    // Uses the current step as it stands, unlike the two functions above, so the path must already
    // be at its last step.
    return Run(kLastStepEmitters, context, path, flags);
}

bool EmitLastStepStore(CodeGenContext& context, AccessPath& path) {
    const PathStep* step = path.Current();
    // Kind 90 is the one kind stored through here; for others nothing is written and the caller
    // gets false.
    if (!step || step->kind != 90) return false;
    EmitOp27Store(context, path);
    return true;
}

}  // namespace compiler
