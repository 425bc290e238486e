#include "compiler/calls/argument_name_context.h"

#include "compiler/context/codegen_context.h"
#include "compiler/paths/access_path.h"

namespace compiler {
namespace {

constexpr uint32_t kDataSourceType = 20;
constexpr uint32_t kNoChange = 0xFFFFFFFF;

// What the record gets for a parameter type; kNoChange leaves a word.
enum class Rule : uint8_t { Plain, Window, ByComponent, ControlByComponent, Item, Element101 };

struct NameContextRow {
    uint16_t first, last;
    Rule rule;
    uint32_t kind, subKind;
};

constexpr uint32_t kWindowComponent = 54, kControlComponent = 31;

constexpr NameContextRow kNameContextRows[] = {
    {39, 39, Rule::Window, 2, 2},
    {40, 40, Rule::Plain, 3, 3},
    {63, 63, Rule::Plain, 3, 3},
    {41, 42, Rule::ByComponent, 0, 0},
    {91, 91, Rule::ByComponent, 0, 0},
    {43, 46, Rule::ControlByComponent, 0, kNoChange},
    {57, 57, Rule::ControlByComponent, 0, kNoChange},
    {47, 47, Rule::Plain, 1, kNoChange},
    {56, 56, Rule::Plain, 1, kNoChange},
    {69, 69, Rule::Plain, 1, kNoChange},
    {105, 106, Rule::Plain, 1, kNoChange},
    {48, 48, Rule::Plain, 1, 6},
    {49, 49, Rule::Item, 1, kNoChange},
    {59, 59, Rule::Plain, 1, 10},
    {85, 85, Rule::Plain, 5, 7},
    {98, 98, Rule::Plain, 6, kNoChange},
    {101, 101, Rule::Element101, 7, kNoChange},
    {102, 102, Rule::Plain, 4, 4},
};

const NameContextRow* RowFor(uint32_t type) {
    for (const NameContextRow& row : kNameContextRows)
        if (type >= row.first && type <= row.last) return &row;
    return nullptr;
}

std::u16string PreviousName(const PreviousArgument& previous) {
    if (!previous.path) return u"";
    const char16_t* name = previous.path->GetStepName(previous.path->current, 1);
    return name ? name : u"";
}

// The item sub-kinds the previous argument decides: a file, a declared or
// other external name, a variable over a data source, a data-file step.
void SetItemFile(CodeGenContext& context, const PreviousArgument& previous) {
    uint32_t subKind = 0;
    switch (previous.kind) {
        case 47:
        case 24: subKind = 1; break;
        case 112:
        case 113: subKind = 5; break;
        case 8:
        case 9:
        case 10:
            if (previous.path && previous.path->GetStepType(previous.path->current) == kDataSourceType) subKind = 8;
            break;
        default: break;
    }
    if (!subKind) return;
    context.expectedSubClass = subKind;
    context.expectedName = PreviousName(previous);
}

void Apply(CodeGenContext& context, const NameContextRow& row, uint32_t component, const PreviousArgument& previous) {
    const uint32_t wasKind = context.expectedClass, wasSubKind = context.expectedSubClass;
    const uint32_t byComponent = component == kControlComponent ? 4 : 2;
    switch (row.rule) {
        case Rule::Plain:
            context.expectedClass = row.kind;
            if (row.subKind != kNoChange) context.expectedSubClass = row.subKind;
            return;
        case Rule::Window:
            context.expectedClass = component == kWindowComponent ? 7 : 2;
            context.expectedSubClass = 2;
            return;
        case Rule::ByComponent: context.expectedClass = context.expectedSubClass = byComponent; return;
        case Rule::ControlByComponent: context.expectedClass = byComponent; return;
        case Rule::Item:
            context.expectedClass = 1;
            if (wasKind == 1) SetItemFile(context, previous);
            return;
        case Rule::Element101:
            context.expectedClass = 7;
            if (wasKind == 7 && wasSubKind == 2 && previous.path) {
                context.expectedSubClass = 9;
                context.expectedName = PreviousName(previous);
            } else {
                context.expectedSubClass = 0;
            }
            return;
    }
}

}  // namespace

void SetArgumentNameContext(CodeGenContext& context, const cabi::ScriptFunctionRecord& function, uint32_t k,
                            std::span<SyntaxState> states, const PreviousArgument& previous) {
    if (states.empty() || !function.syntaxes) return context.ClearExpectedElement();
    const uint32_t component = (function.id >> 16) & 0xFF;
    bool set = false;
    for (uint32_t s = 0; s < states.size(); ++s) {
        if (!states[s].candidate) continue;
        const cabi::SyntaxRecord& syntax = function.syntaxes[s];
        if (SyntaxParameterCount(syntax) <= k) {
            if (!SyntaxTakesMore(syntax)) states[s].candidate = false;
            continue;
        }
        if (set) continue;
        const NameContextRow* row = RowFor(SyntaxParameter(syntax, k));
        if (!row) continue;
        Apply(context, *row, component, previous);
        set = true;
    }
    if (!set) context.ClearExpectedElement();
}

}  // namespace compiler
