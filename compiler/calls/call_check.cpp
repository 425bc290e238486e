/*
 * Checks a call of the program's own procedure or method against its prototype and records the
 * outcome on the path step. Two path-level entry points share one checker: each asks for a
 * prototype, folds the arguments unchecked when there is none, and else runs the count and
 * per-argument tests. They part on a mismatch: one returns 0 and leaves the step unsettled, the
 * other puts the report on the path and settles the step regardless. Settling gives the step its
 * call kind and the argument list that code emission reads later.
 */
#include "compiler/calls/call_check.h"

#include <vector>

#include "compiler/calls/call_emission.h"
#include "compiler/calls/procedure_prototype.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/fold/argument_lists.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/paths/access_path.h"
#include "compiler/resolve/resolver_support.h"

namespace compiler {
namespace {

constexpr uint32_t kNoResult = 843, kStarWithoutDefault = 810, kNoSyntaxFits = 802;
constexpr int32_t kStarArgument = 78;
// Arg B: the call is decided at run time; 1: the result is read.
constexpr int32_t kRunTimeCall = 0x2;

struct Checker {
    CodeGenContext& context;
    CallCheck& check;

    // Builds the report into the caller's slot without raising it, and returns 0 so that a failed
    // test can end Run in one statement. Without a slot or a reporter, the failure shows only in
    // the return value.
    int32_t Fail(uint32_t code, const SourceSpan* at, const frame::MessageInserts& inserts) {
        ErrorReporter* reporter = context.Services().reporter;
        if (check.error && reporter) *check.error = reporter->BuildErrorObject(code, nullptr, kLinesAndColumns, at, inserts);
        return 0;
    }

    int32_t Run() {
        const ProcedurePrototype& procedure = *check.procedure;
        if (procedure.attributes & kParametersNotChecked) {
            FoldCallArguments(context, check.arguments);
            return 1;
        }
        ArgumentNodes elements;
        const uint32_t count = CountArguments(check.arguments, elements);
        const char16_t* name = check.name ? check.name : u"";
        const uint32_t declared = uint32_t(procedure.parameters.size());
        // With one mandatory and three declared parameters, no arguments give 814 with the numbers
        // 1 and 0, and four give 815 with 3 and 4, unless the caller changed those codes. The
        // upper bound also keeps parameters[k] in range in the loop below.
        if (count < procedure.mandatory)
            return Fail(check.tooFew, check.position, frame::MessageInserts(name, uint32_t(procedure.mandatory), count));
        if (count > declared) return Fail(check.tooMany, check.position, frame::MessageInserts(name, declared, count));
        for (uint32_t k = 0; k < count; ++k) {
            FoldResult folded;
            FoldConstantExpression(context, elements[k], folded);
            ++check.consumed;
            // A type code whose low byte is 0 means the expression yields no value. The first bad
            // argument ends the check, so the loop does not reach those after it.
            if ((folded.desc.code & 0xFF) == 0) return Fail(kNoResult, SpanOf(elements[k]), frame::MessageInserts());
            if (folded.elementKind == kStarArgument && !(procedure.parameters[k].flags & kParameterHasDefault))
                return Fail(kStarWithoutDefault, SpanOf(elements[k]), frame::MessageInserts());
        }
        return 1;
    }
};

// The prototype the compile checks the call against; null when it checks none.
const ProcedurePrototype* CheckedPrototype(CodeGenContext& context, const AccessPath& path) {
    return context.Ask(ContextQuestion::NamesMayStayUnresolved) ? nullptr : StepPrototype(path);
}

void Settle(AccessPath& path, AstNode* arguments, int32_t kind) {
    path.SetCurrentKind(kind);
    PathStep* step = path.Current();
    step->auxiliary = arguments;
}

}  // namespace

int32_t CheckCallArguments(CodeGenContext& context, CallCheck& check) {
    if (!check.procedure) return 0;
    Checker checker{context, check};
    return checker.Run();
}

int32_t CheckCallOrRefuse(CodeGenContext& context, AccessPath& path, AstNode* arguments, int32_t wantedKind,
                          const SourceSpan* position, cabi::IProgramElement** error) {
    const ProcedurePrototype* prototype = CheckedPrototype(context, path);
    if (!prototype) {
        FoldCallArguments(context, arguments);
    } else {
        const char16_t* name = path.Current()->name.c_str();
        CallCheck check(prototype, arguments, error, position, name);
        if (!CheckCallArguments(context, check)) {
            ErrorReporter* reporter = context.Services().reporter;
            if (error && !*error && reporter)
                *error = reporter->BuildErrorObject(kNoSyntaxFits, nullptr, kLinesAndColumns, position,
                                                    frame::MessageInserts(name));
            return 0;
        }
    }
    Settle(path, arguments, wantedKind);
    if (!(path.flags & kPathForWriting)) path.Current()->argB |= kRunTimeCall;
    return 1;
}

int32_t CheckCallOrAttach(CodeGenContext& context, AccessPath& path, AstNode* arguments, const SourceSpan* position) {
    const PathStep* step = path.Current();
    // Chosen before Settle runs, since Settle overwrites the kind this test reads.
    const int32_t kind = step->kind == 15 ? 16 : 96;
    const ProcedurePrototype* prototype = CheckedPrototype(context, path);
    if (!prototype) {
        FoldCallArguments(context, arguments);
        Settle(path, arguments, kind);
        if (!(path.flags & kPathForWriting)) path.Current()->argB |= kRunTimeCall;
        return 1;
    }
    cabi::IProgramElement* mismatch = nullptr;
    CallCheck check(prototype, arguments, &mismatch, position, step->name.c_str());
    if (!CheckCallArguments(context, check)) path.SetError(mismatch);
    Settle(path, arguments, kind);
    // Assigned, not combined as in the unchecked branch: a checked call drops the run-time bit
    // along with whatever else argB held. A path for writing gets 0, since its result is not read.
    path.Current()->argB = (path.flags & kPathForWriting) ? 0 : 1;
    return 1;
}

}  // namespace compiler
