#include "compiler/front/grammar/parser.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "compiler/front/grammar/grammar_actions.h"
#include "frame/memory/block_heap.h"

namespace compiler {
namespace {

using grammar::kLimits;
namespace table = grammar::table;

constexpr int32_t kNoLookahead = -2;
constexpr int32_t kErrorSymbol = 1;
constexpr int32_t kUndefinedSymbol = 2;
constexpr int32_t kRecovering = 3;

using grammar::StackEntry;

// The parser's stack. It starts in the driver's frame and grows on the heap.
class ParserStack {
public:
    ParserStack() = default;
    ParserStack(const ParserStack&) = delete;
    ParserStack& operator=(const ParserStack&) = delete;
    ~ParserStack() { Release(); }

    // False when the stack cannot hold one more entry.
    bool Grow(int32_t used) {
        const int32_t capacity = std::min(capacity_ * 2, parser::kLargestStack);
        auto* grown = static_cast<StackEntry*>(frame::HeapAllocate(static_cast<size_t>(capacity) * sizeof(StackEntry)));
        if (!grown) return false;
        std::memcpy(grown, entries, used * sizeof(StackEntry));
        Release();
        heap_ = entries = grown;
        capacity_ = capacity;
        return true;
    }
    int32_t Capacity() const { return capacity_; }

    StackEntry* entries = reinterpret_cast<StackEntry*>(frameEntries_);

private:
    static_assert(std::is_trivially_copyable_v<StackEntry> && std::is_trivially_destructible_v<StackEntry>);

    void Release() {
        if (heap_) frame::HeapFree(heap_);
        heap_ = nullptr;
    }

    int32_t capacity_ = parser::kInitialStack;
    StackEntry* heap_ = nullptr;
    // Raw bytes: Location's own initializers would clear the whole part on each parse.
    alignas(StackEntry) unsigned char frameEntries_[parser::kInitialStack * sizeof(StackEntry)];
};

// Whether the table's entry `i` belongs to the row read for `symbol`.
bool Holds(int32_t i, int32_t symbol) { return (grammar::kCheckRows.data() + grammar::kCheckMargin)[i] == symbol; }

// The action entry of `state` on `symbol`, or 0 when the row has none.
int32_t ExplicitAction(int32_t state, int32_t symbol, bool* found) {
    *found = false;
    const int32_t offset = table::pact[state];
    if (offset == kLimits.pactNinf) return 0;
    const int32_t i = offset + symbol;
    if (!Holds(i, symbol)) return 0;
    *found = true;
    return table::table[i];
}

int32_t Goto(const grammar::RuleRow& rule, int32_t below) {
    const int32_t i = rule.gotoOffset + below;
    return Holds(i, below) ? table::table[i] : rule.defaultGoto;
}

// Clears the session's slots when the parse returns.
struct SlotGuard {
    ScannerSession& session;
    ~SlotGuard() {
        session.SetValueSlot(nullptr);
        session.SetLocationSlot(nullptr);
    }
};

// Traced is false for a parse without a trace, whose loop then has no test for one.
template <bool Traced>
int32_t Drive(ScannerSession& session, ParseTrace* trace);

}  // namespace

int32_t TerminalOf(int32_t code) {
    if (code <= 0) return 0;
    if (code > kLimits.maxCode) return kUndefinedSymbol;
    return table::translate[code];
}

// A root set before the parse failed is deleted.
int32_t RunParser(ScannerSession& session, ParseTrace* trace) {
    const int32_t result = trace ? Drive<true>(session, trace) : Drive<false>(session, nullptr);
    if (result == 0) return 0;
    session.SetAstRoot(nullptr);
    return result;
}

namespace {

template <bool Traced>
int32_t Drive(ScannerSession& session, ParseTrace* trace) {
    ParserStack stack;
    // Kept apart from the stack object, whose address the actions see, so
    // that they can stay in registers across the calls.
    StackEntry* top = stack.entries;
    StackEntry* last = stack.entries + stack.Capacity() - 1;  // the highest entry it holds
    AstNode* value = nullptr;  // the current token's node
    Location location;         // and its location
    session.SetValueSlot(&value);
    session.SetLocationSlot(&location);
    SlotGuard guard{session};

    int32_t countdown = 0;
    grammar::Actions actions(session, countdown);
    int32_t lookahead = kNoLookahead;
    int32_t symbol = 0;
    int32_t state = 0;
    AstNode* lastValue = nullptr;  // what the previous reduction left
    *top = StackEntry{Location{}, nullptr, 0};

    // 1. A new entry: the state with the value and location that entered it.
    // Always inlined: a call would take the addresses of the locals above.
    auto push = [&](int32_t entered, AstNode* with, const Location& at) __attribute__((always_inline)) {
        if (top == last) {
            const int32_t used = static_cast<int32_t>(top - stack.entries) + 1;
            if (used == parser::kLargestStack || !stack.Grow(used)) {
                session.ParserError(parser::kStackOverflow);
                return false;
            }
            top = stack.entries + used - 1;
            last = stack.entries + stack.Capacity() - 1;
        }
        ++top;
        top->location = at;
        top->value = with;
        top->state = entered;
        state = entered;
        return true;
    };

    for (;;) {
        const grammar::StateRow row = grammar::kStateRows[state];
        int32_t rule = row.defaultRule;
        // 2-4. States with a single reduction read no lookahead (and never
        // meet an error: their default is a rule).
        if (row.offset != kLimits.pactNinf) {
            if (lookahead == kNoLookahead) {
                lookahead = std::max(session.NextToken(), 0);
                if constexpr (Traced) trace->Token(lookahead);
                symbol = TerminalOf(lookahead);
            }
            const int32_t i = row.offset + symbol;
            if (Holds(i, symbol)) {
                const int32_t entry = table::table[i];
                if (entry > 0) {
                    if (entry == kLimits.finalState) return 0;
                    lookahead = kNoLookahead;
                    if (countdown > 0) --countdown;
                    if (!push(entry, value, location)) return 2;
                    continue;
                }
                rule = entry == kLimits.tableNinf ? 0 : -entry;
            }
            // 6. Recovery: report once, drop the lookahead on a repeated
            // error, pop to a state that takes the error token.
            if (rule == 0) {
                if (countdown == 0) session.ParserError(parser::kParseError);
                else if (countdown == kRecovering) {
                    if (lookahead == 0) return 1;
                    lookahead = kNoLookahead;
                }
                countdown = kRecovering;
                for (;;) {
                    bool found = false;
                    const int32_t entry = ExplicitAction(top->state, kErrorSymbol, &found);
                    if (found && entry > 0) {
                        if (entry == kLimits.finalState) return 0;
                        rule = -1;
                        if (!push(entry, value, location)) return 2;
                        break;
                    }
                    if (found && entry != kLimits.tableNinf && entry != 0) {
                        rule = -entry;
                        break;
                    }
                    if (top == stack.entries) return 1;
                    --top;
                }
                if (rule < 0) continue;  // the error token was shifted
                state = top->state;
            }
        }

        // 5. Reduce: the result takes the place of the rule's first entry,
        // or a new one for an empty rule, which starts at the current token
        // and whose default value is what the previous reduction left. A rule
        // of one symbol that the driver runs itself positions the symbol if
        // its action does, then changes only the state.
        if constexpr (Traced) trace->Reduce(rule);
        const grammar::RuleRow& reduced = grammar::kRuleRows[rule];
        if (reduced.unitStep) {
            if (reduced.action) grammar::Actions::At(top->value, top->location);
            lastValue = top->value;
            state = top->state = Goto(reduced, top[-1].state);
            continue;
        }
        const int32_t length = reduced.length;
        if (length == 0) {
            if (reduced.action) lastValue = reduced.action(actions, lastValue, top);
            const int32_t lastLine = top->location.lastLine, lastColumn = top->location.lastColumn;
            if (!push(Goto(reduced, top->state), lastValue, location)) return 2;
            top->location.lastLine = lastLine;
            top->location.lastColumn = lastColumn;
            continue;
        }
        StackEntry* base = top + 1 - length;
        AstNode* result = base->value;
        if (reduced.action) result = reduced.action(actions, result, top);
        lastValue = result;
        const int32_t next = Goto(reduced, base[-1].state);
        base->location.lastLine = top->location.lastLine;
        base->location.lastColumn = top->location.lastColumn;
        base->state = next;
        base->value = result;
        state = next;
        top = base;
    }
}

}  // namespace
}  // namespace compiler
