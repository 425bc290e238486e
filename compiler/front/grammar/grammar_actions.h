// What the grammar's generated tables and rule actions share with the
// driver: the tables (bison's layout: a rule number in them is the grammar's
// rule number plus one), their limits, and Actions, the tree builders and
// session hooks that the rule actions call.
#pragma once
#include <array>
#include <cstdint>

#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/grammar_limits.h"
#include "compiler/front/scanner_session.h"
#include "compiler/front/token_codes.h"
#include "compiler/symbols/source_span.h"

namespace compiler::grammar {

namespace table {
extern const int16_t pact[];     // per state: action row offset, or pactNinf for the default
extern const int16_t defact[];   // per state: default rule, 0 for an error
extern const int16_t pgoto[];    // per nonterminal: goto row offset
extern const int16_t defgoto[];  // per nonterminal: default goto
extern const int16_t table[];    // actions and gotos: > 0 shift, < 0 reduce, tableNinf error
extern const int16_t check[];
extern const int16_t stos[];       // per state: the symbol that enters it
extern const int16_t r1[];         // per rule: left side
extern const int16_t r2[];         // per rule: length
extern const int16_t translate[];  // token code to symbol, up to maxCode
}  // namespace table

class Actions;

// One entry of the parser's stack: the state with the value (owning
// nothing; the tree's arena or the orphan list does) and location that
// entered it.
struct StackEntry {
    Location location;
    AstNode* value;
    int32_t state;
};

// A rule's action sees the stack's top entry, its right side's last symbol.
using RuleAction = AstNode* (*)(Actions& P, AstNode* yyval, const StackEntry* yysp);

// The tables regrouped for the driver's loop, so that a step reads one
// entry where bison's layout chains two or three: per state its action row
// and default rule, per rule its action (null for none), its length, its
// left side's goto row and whether the driver runs the rule itself.
struct StateRow {
    int16_t offset;
    int16_t defaultRule;
};
struct RuleRow {
    RuleAction action;
    int16_t length;
    int16_t gotoOffset;
    int16_t defaultGoto;
    // A rule of one symbol without an action, or whose action only
    // positions the symbol at its own location: the step changes the state
    // and that position alone.
    bool unitStep;
};
extern const std::array<StateRow, kLimits.states> kStateRows;  // per state
extern const std::array<RuleRow, kLimits.rules + 1> kRuleRows;  // per rule of the tables

// The check table between two margins that match no symbol. A row's offset
// lies within the margin of the table, so an offset plus any symbol or state
// indexes the copy without a bounds test: entry i is kCheckRows[kCheckMargin + i].
inline constexpr int32_t kCheckMargin = kLimits.tokens > kLimits.states ? kLimits.tokens : kLimits.states;
extern const std::array<int16_t, kLimits.last + 1 + 2 * kCheckMargin> kCheckRows;


class Actions {
public:
    Actions(ScannerSession& session, int32_t& countdown) : s(session), countdown_(countdown) {}

    AstNode* T(int32_t code) { return NewTokenNode(static_cast<uint32_t>(code)); }
    AstNode* T(int32_t code, const Location& at) { return T(code, at, at); }
    AstNode* T(int32_t code, const Location& from, const Location& to) {
        return NewTokenNode(static_cast<uint32_t>(code), from, to);
    }
    AstNode* N(AstNode* c1, AstNode* c2, AstNode* c3 = nullptr, AstNode* c4 = nullptr) {
        return NewOrphanNode(c1, c2, c3, c4);
    }
    AstNode* E() { return NewEmptyNode(); }
    static AstNode* At(AstNode* node, const Location& at) { return At(node, at, at); }
    static AstNode* At(AstNode* node, const Location& from, const Location& to) {
        return AstNode::SetPosition(node, from, to);
    }
    void Root(AstNode* node) { s.SetAstRoot(node); }

    // Leaves of the current token.
    AstNode* Literal(CountedValue* value);
    AstNode* NameString();
    AstNode* Text(const char* text) { return s.MakeTextNode(text); }
    AstNode* NamePath(const char* text) { return s.MakeNamePath(text); }
    AstNode* NameValue(const char* text) { return s.MakeNameValue(text); }

    void Countdown0() { countdown_ = 0; }
    void LineEnd(const Location& eol) {
        countdown_ = 0;
        s.NoteStatementLine(eol.firstLine);
    }
    void EndFor() {
        s.PopBlock();
        s.ClearForContext();
    }
    void MarkContinuedPlus(AstNode* op);

    ScannerSession& s;

private:
    int32_t& countdown_;
};

}  // namespace compiler::grammar
