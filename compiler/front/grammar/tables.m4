# Emits the grammar's tables and its rule actions for the project's own
# driver (parser.cpp): one function per rule action and their table; no
# parse function. The tables' limits go in a header of their own, so that
# the driver reads them as constants.
m4_include(b4_skeletonsdir/[c.m4])

m4_define([b4_lhs_value], [b4_symbol_value(yyval, [$1], [$2])])
m4_define([b4_rhs_value], [b4_symbol_value([yysp@{b4_subtract([$2], [$1])@}.value], [$3], [$4])])
m4_define([b4_lhs_location], [(yyloc)])
m4_define([b4_rhs_location], [(yysp@{b4_subtract([$2], [$1])@}.location)])

m4_define([b4_integral_parser_table_define],
[constexpr int16_t $1[[]] = {
  $2
};
])

m4_define([b4_token_check],
[m4_if(m4_eval([$1] > 2), 1, [b4_token_visible_if([$1],
[static_assert(token::b4_symbol([$1], [id]) == b4_symbol([$1], [code]), "grammar token b4_symbol([$1], [id])");
])])])

b4_output_begin(m4_bpatsubst(b4_parser_file_name, [_tables\.cpp$], [_limits.h]))
[// Generated from the grammar at build time.
#pragma once

#include "compiler/front/grammar/table_limits.h"

namespace compiler::grammar {

inline constexpr Limits kLimits = {
    ]b4_final_state_number[, ]b4_last[, ]b4_pact_ninf[, ]b4_table_ninf[, ]b4_tokens_number[, ]b4_nterms_number[,
    ]b4_rules_number[, ]b4_states_number[, ]b4_code_max[,
};

}  // namespace compiler::grammar
]
b4_output_end

b4_output_begin([b4_parser_file_name])
[// Generated from the grammar at build time.
#include <array>
#include <string_view>

#include "compiler/front/grammar/grammar_actions.h"

namespace compiler::grammar {


// The grammar's token numbers are the code table's.
]b4_symbol_foreach([b4_token_check])[
namespace table {
]b4_parser_tables_define[
]b4_integral_parser_table_define([translate], [b4_translate])[
}  // namespace table

namespace {

// One function per rule that has an action: it answers the rule's value,
// which starts as the driver's default.
]m4_pushdef([b4_case],
[AstNode* Rule$1(Actions& P, AstNode* yyval, const StackEntry* yysp) {
    (void)P, (void)yysp;
$2
    return yyval;
}

])b4_user_actions[]m4_popdef([b4_case])[
constexpr std::array<RuleAction, ]b4_rules_number[ + 1> MakeRuleActions() {
    std::array<RuleAction, ]b4_rules_number[ + 1> actions{};
]m4_pushdef([b4_case], [    actions@{$1@} = &Rule$1;
])b4_user_actions[]m4_popdef([b4_case])[    return actions;
}

constexpr std::array<RuleAction, ]b4_rules_number[ + 1> kActionTable = MakeRuleActions();

// Whether an action's text, blanks aside, is the one that positions the
// rule's single symbol at its own location.
constexpr bool PositionsOperand(std::string_view action) {
    constexpr std::string_view kPositioning = "{yyval=P.At(yysp[0].value,(yysp[0].location));}";
    size_t at = 0;
    for (const char c : action) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (at == kPositioning.size() || c != kPositioning[at]) return false;
        ++at;
    }
    return at == kPositioning.size();
}

// The rules of one symbol that the driver runs itself: those without an
// action and those whose action only positions the symbol.
constexpr std::array<bool, ]b4_rules_number[ + 1> MakeUnitSteps() {
    std::array<bool, ]b4_rules_number[ + 1> positioned{};
]m4_pushdef([b4_case], [    positioned@{$1@} = PositionsOperand(R"action($2)action");
])b4_user_actions[]m4_popdef([b4_case])[    std::array<bool, ]b4_rules_number[ + 1> steps{};
    for (size_t rule = 1; rule < steps.size(); ++rule)
        steps[rule] = table::r2[rule] == 1 && (!kActionTable[rule] || positioned[rule]);
    return steps;
}

constexpr std::array<StateRow, ]b4_states_number[> MakeStateRows() {
    std::array<StateRow, ]b4_states_number[> rows{};
    for (size_t state = 0; state < rows.size(); ++state) rows[state] = {table::pact[state], table::defact[state]};
    return rows;
}

constexpr std::array<bool, ]b4_rules_number[ + 1> kUnitSteps = MakeUnitSteps();

constexpr std::array<RuleRow, ]b4_rules_number[ + 1> MakeRuleRows() {
    std::array<RuleRow, ]b4_rules_number[ + 1> rows{};
    for (size_t rule = 1; rule < rows.size(); ++rule) {
        const int32_t lhs = table::r1[rule] - ]b4_tokens_number[;
        rows[rule] = {kActionTable[rule], table::r2[rule], table::pgoto[lhs], table::defgoto[lhs], kUnitSteps[rule]};
    }
    return rows;
}

constexpr std::array<int16_t, kLimits.last + 1 + 2 * kCheckMargin> MakeCheckRows() {
    std::array<int16_t, kLimits.last + 1 + 2 * kCheckMargin> rows{};
    for (int16_t& entry : rows) entry = -1;
    for (int32_t i = 0; i <= kLimits.last; ++i) rows[kCheckMargin + i] = table::check[i];
    return rows;
}

// Every offset a row can have lies within the margin.
constexpr bool OffsetsWithinMargin() {
    for (int32_t state = 0; state < kLimits.states; ++state) {
        const int32_t offset = table::pact[state];
        if (offset != kLimits.pactNinf && (offset < -kCheckMargin || offset > kLimits.last)) return false;
    }
    for (int32_t symbol = 0; symbol < kLimits.nonterminals; ++symbol)
        if (table::pgoto[symbol] < -kCheckMargin || table::pgoto[symbol] > kLimits.last) return false;
    return true;
}
static_assert(OffsetsWithinMargin());

// A state that reads no lookahead reduces by its default rule: the driver
// looks for errors only where a lookahead was read.
constexpr bool DefaultOnlyStatesReduce() {
    for (int32_t state = 0; state < kLimits.states; ++state)
        if (table::pact[state] == kLimits.pactNinf && table::defact[state] == 0) return false;
    return true;
}
static_assert(DefaultOnlyStatesReduce());

}  // namespace

extern const std::array<int16_t, kLimits.last + 1 + 2 * kCheckMargin> kCheckRows = MakeCheckRows();
extern const std::array<StateRow, ]b4_states_number[> kStateRows = MakeStateRows();
extern const std::array<RuleRow, ]b4_rules_number[ + 1> kRuleRows = MakeRuleRows();

}  // namespace compiler::grammar
]
b4_output_end
