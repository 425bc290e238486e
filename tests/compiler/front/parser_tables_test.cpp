// The grammar's tables: their size, and the states whose effect on the
// scanner must come before the next token is read, so they read none.
#include <gtest/gtest.h>

#include "compiler/front/grammar/grammar_actions.h"
#include "compiler/front/grammar/parser.h"
#include "grammar_report.h"
#include "scanner_fixture.h"

namespace {

using namespace compiler;
using grammar::kLimits;
namespace table = grammar::table;

TEST(ParserTables, CountsOfTheGrammar) {
    EXPECT_EQ(kLimits.rules - 1, 594);  // without bison's start rule
    EXPECT_EQ(kLimits.nonterminals - 1, 216);
    EXPECT_GE(kLimits.states, 1086);
    EXPECT_LE(kLimits.states, 1096);
    EXPECT_EQ(kLimits.states, 1092);
}

// Scanner codes the grammar does not know all meet the undefined terminal,
// which no state takes.
TEST(ParserTables, ScannerCodesMapToTerminals) {
    EXPECT_EQ(TerminalOf(0), 0);
    EXPECT_EQ(TerminalOf(-7), 0);
    EXPECT_EQ(TerminalOf(256), 1);
    for (int32_t code : {1, 100, 255, 257, 299, 470, 514, 600, 70000}) EXPECT_EQ(TerminalOf(code), 2) << code;
    for (int32_t s = 0; s < kLimits.states; ++s) EXPECT_NE(table::stos[s], 2) << s;
}

bool ReadsLookahead(int32_t state) { return table::pact[state] != kLimits.pactNinf; }

// States that can reduce `rule` while holding a lookahead.
std::vector<int32_t> ReducedWithLookahead(int32_t rule) {
    std::vector<int32_t> states;
    for (int32_t s = 0; s < kLimits.states; ++s) {
        if (!ReadsLookahead(s)) continue;
        bool reduces = table::defact[s] == rule;
        for (int32_t t = 0; t < kLimits.tokens && !reduces; ++t) {
            const int32_t i = table::pact[s] + t;
            reduces = i >= 0 && i <= kLimits.last && table::check[i] == t && table::table[i] == -rule;
        }
        if (reduces) states.push_back(s);
    }
    return states;
}

TEST(ParserTables, StatesEnteredByLiteralsCommentsAndMarkerValuesReadNoLookahead) {
    const int32_t codes[] = {token::kInteger, token::kHexInteger, token::kReal,     token::kString,
                             token::kNumeric, token::kByte,       token::kHexByte,  token::kUnterminatedMultiLine,
                             token::kComment, token::kMarkerValue, token::kMultiLineLine};
    for (int32_t code : codes) {
        const int32_t symbol = table::translate[code];
        for (int32_t s = 0; s < kLimits.states; ++s) {
            if (table::stos[s] != symbol) continue;
            EXPECT_FALSE(ReadsLookahead(s)) << "token " << code << " state " << s;
        }
    }
}

// The rule of the action that stands right after `prefix` in a rule, or the
// rule itself when `prefix` is the whole rule.
int32_t ActionAfter(const std::map<int32_t, std::string>& rules, const std::string& prefix) {
    for (const auto& [number, text] : rules) {
        if (text == prefix) return number;
        if (text.rfind(prefix + " $@", 0) != 0) continue;
        const std::string rest = text.substr(prefix.size() + 1);
        const std::string midrule = rest.substr(0, rest.find(' ')) + ": \xce\xb5";
        for (const auto& [n, t] : rules)
            if (t == midrule) return n;
    }
    return 0;
}

TEST(ParserTables, ActionsThatTheNextTokenDependsOnReadNoLookahead) {
    const auto rules = scanner_test::GrammarRules();
    const char* prefixes[] = {
        "program: \"MARKER_DYNAMIC\" \"EOL\"", "program: \"MARKER_EDITOR\" \"EOL\"",
        "program: \"MARKER_WATCH\" \"EOL\"", "program: \"MARKER_EXTERNAL\" \"EOL\"",
        "line_end: opt_comment \"EOL\"", "leading_line: opt_leading_comment \"EOL\"",
        "statement: \"#LIGNE\" int_literal", "target_if: \"#SI\"", "target_elseif: \"#SINONSI\"",
        "path_tail: \".\"", "path_tail: \"..\"", "path_tail: \">>\"",
        "member_name: \"IDENT\"", "member_name: name_string", "property_name: \"IDENT\"",
        "property_name: name_string", "shift_member_name: \"IDENT\"", "shift_member_name: name_string",
        "param: param_mode \"IDENT\" \"est\"", "member: ident_list \"est\"", "statement: ident_list \"est\"",
        "for_statement: \"POUR\" for_all_keyword", "top_statement: \"CAS\"",
        "for_all_on: \"sur\"", "for_all_filter: \"AVEC\"", "for_all_filter: \"WHERE\"",
        "case_clause: \"CAS\"", "case_clause: \"AUTRE\" \"CAS\"", "case_body: \":\"",
    };
    for (const char* prefix : prefixes) {
        const int32_t rule = ActionAfter(rules, prefix);
        ASSERT_NE(rule, 0) << prefix;
        EXPECT_TRUE(ReducedWithLookahead(rule).empty()) << prefix;
    }
    // A block push after an expression reads only locations; it needs the
    // lookahead to choose its rule.
    EXPECT_FALSE(ReducedWithLookahead(ActionAfter(rules, "while_statement: \"TANTQUE\" expr")).empty());
    // The target is recorded right after its literal.
    for (const auto& [number, text] : rules) {
        const size_t at = text.find(" target_value $@");
        if (at == std::string::npos) continue;
        const int32_t rule = ActionAfter(rules, text.substr(0, at + 13));
        ASSERT_NE(rule, 0) << text;
        EXPECT_TRUE(ReducedWithLookahead(rule).empty()) << text;
    }
}

// The driver runs a rule of one symbol itself when its action, if any, only
// positions the symbol: each such action, run on a node, must give back that
// node at the symbol's location and change nothing else the stack holds.
TEST(ParserTables, RulesTheDriverRunsItselfOnlyPositionTheirSymbol) {
    scanner_test::KeywordTable keywords;
    scanner_test::RecordingOwner owner;
    compiler::ScannerSession session(&keywords, &owner);
    int32_t countdown = 2;
    grammar::Actions actions(session, countdown);
    int positioned = 0;
    for (int32_t rule = 1; rule <= kLimits.rules; ++rule) {
        const grammar::RuleRow& row = grammar::kRuleRows[rule];
        if (!row.unitStep) {
            EXPECT_FALSE(row.length == 1 && !row.action) << rule;
            continue;
        }
        EXPECT_EQ(row.length, 1) << rule;
        if (!row.action) continue;
        ++positioned;
        AstNode* node = NewTokenNode(token::kName);
        ASSERT_NE(node, nullptr);
        grammar::StackEntry stack[2] = {{Location{9, 9, 9, 9}, nullptr, 1}, {Location{3, 4, 5, 6}, node, 7}};
        EXPECT_EQ(row.action(actions, node, &stack[1]), node) << rule;
        const SourceSpan& span = node->leaf->span;
        EXPECT_EQ((std::vector<int>{span.line, span.column, span.endLine, span.endColumn, int(span.code)}),
                  (std::vector<int>{3, 4, 5, 6, token::kName})) << rule;
        EXPECT_EQ(countdown, 2) << rule;
        EXPECT_EQ(node->child1, nullptr) << rule;
    }
    compiler::DeleteOrphanNodes();
    EXPECT_GT(positioned, 0);
}

}  // namespace
