/*
 * Chooses which syntax of a built-in function a call uses and settles the path step accordingly.
 * Run first asks whether the target offers the function, then takes the arguments from left to
 * right: each is folded under its own name context and graded against the syntaxes still in play.
 * ChooseSyntax decides from the gathered states, after which Chosen or Failed finishes. The
 * left-to-right order matters, because an argument's context is set from the one before it and
 * from the candidates left so far. A result of 0 leaves the step unsettled.
 */
#include "compiler/calls/call_matcher.h"

#include <vector>

#include "abi/component_tables.h"
#include "compiler/calls/argument_name_context.h"
#include "compiler/calls/syntax_choice.h"
#include "compiler/calls/vm_type_map.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/target_availability.h"
#include "compiler/context/codegen_context.h"
#include "compiler/fold/argument_lists.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/recycled_blocks.h"
#include "compiler/paths/step_kinds.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/types/type_compatibility.h"

namespace compiler {
namespace {

namespace report {
constexpr uint32_t kStarOnMandatory = 809, kNoOptionConstants = 820, kNoResult = 843;
constexpr uint32_t kArrayAddOnAssociative = 865, kNotOnAssociative = 866;
}  // namespace report

constexpr uint32_t kMaxOptionArguments = 10;
constexpr uint16_t kRefusesOptionConstants = 0x200;
constexpr int32_t kStarArgument = 78, kForwardedParameters = 124;
constexpr uint32_t kAssociativeArray = 62, kArray = 34;
constexpr uint32_t kArrayAddComponent = 0, kArrayAddFunction = 102;
constexpr uint16_t kCallStepType = 52;

struct OptionArgument {
    uint32_t k;
    const SourceSpan* at;
};

// Lives for one call: it borrows the path, the arguments and the function record, and gathers what
// the argument loop learns. star, noValue and associative each keep the first position found, so a
// report points at the earliest such argument.
struct Matcher {
    CodeGenContext& context;
    AccessPath& path;
    AstNode* arguments;
    const SourceSpan* position;
    const cabi::ScriptFunctionRecord& function;

    // A call has a syntax or two: their states come from the thread's recycled blocks.
    std::vector<SyntaxState, RecycledAllocator<SyntaxState>> states;
    ArgumentNodes elements;
    std::vector<OptionArgument> options;
    const CXValue* constants[2] = {};
    bool forwardsParameters = false;
    const SourceSpan* star = nullptr;
    const SourceSpan* noValue = nullptr;
    const SourceSpan* associative = nullptr;
    // The function's name in the session's language, widened when a report
    // first needs it.
    const char16_t* name = nullptr;

    uint32_t SyntaxCount() const { return function.syntaxes ? function.id >> 24 : 0; }
    uint32_t Component() const { return (function.id >> 16) & 0xFF; }
    uint32_t Number() const { return function.id & 0xFFFF; }
    const char16_t* Name() {
        if (!name) {
            const char16_t* widened = path.GetStepName(path.current, context.Services().language);
            name = widened ? widened : u"";
        }
        return name;
    }
    // The name for a check that reads it only to report.
    auto NameWhenNeeded() {
        return [this] { return Name(); };
    }
    void Report(uint32_t code, const SourceSpan* at, const frame::MessageInserts& inserts) {
        if (ErrorReporter* reporter = context.Services().reporter)
            reporter->ReportCompileError(code, kLinesAndColumns, at, inserts);
    }

    void Settle(uint32_t syntax) {
        SetCallStep(path, step::kBuiltinCall, syntax, &function);
        PathStep* step = path.Current();
        step->argB = 0;
        step->auxiliary = arguments;
    }

    // 1 when the target refuses the function (the step settled), else 0.
    int32_t CheckAvailability() {
        TargetRecord* target = context.Target();
        if (!target) return 0;
        uint32_t result = kAvailable;
        cabi::IProgramElement* found =
            FirstAvailabilityReport(*target, kElementFunction, function.flags, DeferredName(NameWhenNeeded()),
                                    position, result);
        if (result == kAvailableWithWarning) path.SetError(found);
        if (result != kUnavailable) return 0;
        // The step is settled without a syntax and the arguments are still folded before the
        // report goes on the path; returning 1 then tells the caller that the call has been dealt
        // with.
        Settle(kNoSyntax);
        FoldCallArguments(context, arguments);
        path.SetError(found);
        return 1;
    }

    void Grade(uint32_t k, const FoldResult& folded, const SourceSpan* at) {
        const uint16_t type = folded.desc.code;
        for (uint32_t s = 0; s < states.size(); ++s) {
            SyntaxState& state = states[s];
            const cabi::SyntaxRecord& syntax = function.syntaxes[s];
            // An argument beyond a syntax's parameters goes ungraded here. Dropping such a syntax
            // is left to SetArgumentNameContext, which runs first and spares those that take
            // further arguments. With parameter counts 1 and 3, the argument at k = 2 is graded
            // against the second syntax only.
            if (!state.candidate || SyntaxParameterCount(syntax) <= k) continue;
            const uint16_t parameter = SyntaxParameter(syntax, k);
            const uint32_t grade =
                TypeCompatibility(VmTypeToCompilerType(parameter), type, uint32_t(folded.elementKind));
            // A dropped syntax is skipped for the remaining arguments, as nothing here makes it a
            // candidate again. The two softer grades are only counted, in the state that
            // ChooseSyntax receives.
            if (grade == kGradeIncompatible) {
                state.candidate = false;
                if ((type & 0xFF) == kAssociativeArray && (parameter & 0xFF) == kArray && !associative)
                    associative = at;
            } else if (grade == kGradeAtRunTime) {
                ++state.atRunTime;
            } else if (grade == kGradeConvertible) {
                ++state.convertible;
            }
            // '*' drops the first syntax that meets it only.
            if (folded.elementKind == kStarArgument && !star) {
                // With two candidates, `*` drops the first and leaves the second, because star is
                // set by then. With a single one no candidate is left, and Failed can report 809
                // at this position.
                state.candidate = false;
                star = at;
            }
        }
    }

    void FoldArgument(uint32_t k, PreviousArgument& previous) {
        AstNode* element = elements[k];
        const SourceSpan* at = SpanOf(element);
        // Has to precede the fold: it sets what a bare name in this argument means, using the kind
        // and path of the argument before.
        SetArgumentNameContext(context, function, k, states, previous);
        const bool savedOption = context.optionConstant;
        // Cleared so that, after the fold, a set flag speaks for this argument alone. The old
        // value comes back below, as do the component, function number and argument index, so an
        // enclosing call finds its own state again.
        context.optionConstant = false;
        const uint32_t savedComponent = context.callComponent, savedIndex = context.callIndex;
        const int32_t savedArgument = context.argumentIndex;
        context.callComponent = Component();
        context.callIndex = Number();
        context.argumentIndex = int32_t(k);
        FoldResult folded;
        const CXValue* constant = FoldConstantExpression(context, element, folded);
        context.callComponent = savedComponent;
        context.callIndex = savedIndex;
        context.argumentIndex = savedArgument;
        if (k < 2) constants[k] = constant;
        if (context.optionConstant && options.size() < kMaxOptionArguments) options.push_back({k, at});
        context.optionConstant = savedOption;
        if (folded.elementKind == kForwardedParameters) forwardsParameters = true;
        if ((folded.desc.code & 0xFF) == 0 && !noValue) noValue = at;
        Grade(k, folded, at);
        previous.kind = folded.elementKind;
        previous.path = ArgumentPath(element);
    }

    void CheckOptionConstants(uint32_t syntax) {
        const cabi::SyntaxRecord& record = function.syntaxes[syntax];
        // Looks at the chosen syntax only, as the bit belongs to a parameter of one syntax.
        // Positions are reported from 1, so k = 0 is argument 1. A report does not keep the call
        // from being settled.
        for (const OptionArgument& option : options)
            if (SyntaxParameter(record, option.k) & kRefusesOptionConstants)
                Report(report::kNoOptionConstants, option.at, frame::MessageInserts(option.k + 1, Name()));
    }

    int32_t Chosen(const SyntaxChoice& choice) {
        // kNoSyntax can arrive here, for instance when forwarded parameters let the call through
        // without a match, and then there is no syntax record to look into.
        if (choice.syntax != kNoSyntax) CheckOptionConstants(choice.syntax);
        Settle(choice.syntax);
        context.CheckForbiddenCall(DeferredName(NameWhenNeeded()), Component(), Number(), position);
        return 1;
    }

    int32_t Failed() {
        // One cause is reported, in a fixed order: `*`, then an argument without a value, then an
        // associative array where an array is wanted. With none of them the result is 0 and the
        // step stays unsettled.
        if (star) {
            Report(report::kStarOnMandatory, star, frame::MessageInserts());
        } else if (noValue) {
            Report(report::kNoResult, noValue, frame::MessageInserts());
        } else if (associative) {
            if (Component() == kArrayAddComponent && Number() == kArrayAddFunction)
                Report(report::kArrayAddOnAssociative, associative, frame::MessageInserts());
            else
                Report(report::kNotOnAssociative, associative, frame::MessageInserts(Name()));
        } else {
            return 0;
        }
        Settle(kNoSyntax);
        return 1;
    }

    int32_t Run() {
        if (CheckAvailability()) return 1;
        context.ClearExpectedElement();
        // One state per syntax, in table order, because Grade uses the same index for the state
        // and the syntax record.
        states.assign(SyntaxCount(), SyntaxState());
        const uint32_t count = CountArguments(arguments, elements);
        PreviousArgument previous;
        for (uint32_t k = 0; k < count; ++k) FoldArgument(k, previous);
        // Drops the context left by the last argument so that it does not affect names after the
        // call.
        context.ClearExpectedElement();
        const SyntaxChoice choice = ChooseSyntax(function.syntaxes, states, count);
        if (choice.matched || forwardsParameters) return Chosen(choice);
        return Failed();
    }
};

}  // namespace

// EmitChosenBuiltinCall reads argA and object back as the syntax and the function record, so the
// two must be written together. The record is borrowed, and a path without a current step is left
// untouched.
void SetCallStep(AccessPath& path, int32_t kind, uint32_t syntax, const void* function) {
    PathStep* step = path.Current();
    if (!step) return;
    path.SetCurrentKind(kind);
    step->argA = int32_t(syntax);
    step->object = const_cast<void*>(function);
    step->type.SetPlain(kCallStepType, 0);
}

int32_t MatchCallArguments(CodeGenContext& context, AccessPath& path, AstNode* arguments, const SourceSpan* position) {
    const PathStep* step = path.Current();
    const auto* function = step ? static_cast<const cabi::ScriptFunctionRecord*>(step->object) : nullptr;
    if (!function) return 0;
    // The values follow the order of Matcher's members, so a member added there needs its place
    // here too.
    Matcher matcher{context, path, arguments, position, *function, {}, {}, {}, {}, false, nullptr, nullptr, nullptr, nullptr};
    return matcher.Run();
}

}  // namespace compiler
