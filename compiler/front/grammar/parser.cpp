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

// The three stacks, in step: states, values (owning nothing; the tree's
// arena or the orphan list does) and locations. They start in the
// driver's frame and grow on the heap.
class ParserStacks {
public:
    ParserStacks() = default;
    ParserStacks(const ParserStacks&) = delete;
    ParserStacks& operator=(const ParserStacks&) = delete;
    ~ParserStacks() { Release(); }

    // False when the stacks cannot hold one more entry.
    bool Grow(int32_t used) {
        const int32_t capacity = std::min(capacity_ * 2, parser::kLargestStack);
        void* memory = frame::HeapAllocate(static_cast<size_t>(capacity) * kEntryBytes);
        if (!memory) return false;
        auto* s = static_cast<int16_t*>(memory);
        auto* v = reinterpret_cast<AstNode**>(reinterpret_cast<char*>(memory) + capacity * kLocationOffset);
        auto* l = reinterpret_cast<Location*>(v + capacity);
        std::memcpy(s, states, used * sizeof(int16_t));
        std::memcpy(v, values, used * sizeof(AstNode*));
        std::memcpy(l, locations, used * sizeof(Location));
        Release();
        heap_ = memory;
        states = s, values = v, locations = l;
        capacity_ = capacity;
        return true;
    }
    int32_t Capacity() const { return capacity_; }

    int16_t* states = frameStates_;
    AstNode** values = frameValues_;
    Location* locations = reinterpret_cast<Location*>(frameLocations_);

private:
    // States first, padded so that the values that follow stay aligned.
    static constexpr size_t kLocationOffset = sizeof(AstNode*);
    static constexpr size_t kEntryBytes = kLocationOffset + sizeof(AstNode*) + sizeof(Location);
    static_assert(sizeof(int16_t) <= kLocationOffset);
    static_assert(std::is_trivially_copyable_v<Location> && std::is_trivially_destructible_v<Location>);

    void Release() {
        if (heap_) frame::HeapFree(heap_);
        heap_ = nullptr;
    }

    int32_t capacity_ = parser::kInitialStack;
    void* heap_ = nullptr;
    int16_t frameStates_[parser::kInitialStack];
    AstNode* frameValues_[parser::kInitialStack];
    // Raw bytes: Location's own initializers would clear the whole part on each parse.
    alignas(Location) unsigned char frameLocations_[parser::kInitialStack * sizeof(Location)];
};

// Whether the table's entry `i` belongs to the row read for `symbol`.
bool Holds(int32_t i, int32_t symbol) {
    return static_cast<uint32_t>(i) <= static_cast<uint32_t>(kLimits.last) && table::check[i] == symbol;
}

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
    ParserStacks stacks;
    // Kept apart from the stacks, whose address the actions see, so that
    // they can stay in registers across the calls.
    int16_t* states = stacks.states;
    AstNode** values = stacks.values;
    Location* locations = stacks.locations;
    int32_t capacity = stacks.Capacity();
    AstNode* value = nullptr;  // the current token's node
    Location location;         // and its location
    session.SetValueSlot(&value);
    session.SetLocationSlot(&location);
    SlotGuard guard{session};

    int32_t countdown = 0;
    grammar::Actions actions(session, countdown);
    int32_t lookahead = kNoLookahead;
    int32_t symbol = 0;
    int32_t top = 0;
    AstNode* lastValue = nullptr;  // what the previous reduction left
    states[0] = 0;
    values[0] = nullptr;
    locations[0] = Location{};

    // 1. A new entry: the state with the value and location that entered it.
    // Always inlined: a call would take the addresses of the locals above.
    auto push = [&](int32_t state, AstNode* entered, const Location& at) __attribute__((always_inline)) {
        if (++top == capacity) {
            if (capacity == parser::kLargestStack || !stacks.Grow(top)) {
                session.ParserError(parser::kStackOverflow);
                return false;
            }
            states = stacks.states, values = stacks.values, locations = stacks.locations;
            capacity = stacks.Capacity();
        }
        states[top] = static_cast<int16_t>(state);
        values[top] = entered;
        locations[top] = at;
        return true;
    };

    for (;;) {
        const grammar::StateRow& row = grammar::kStateRows[states[top]];
        int32_t rule = row.defaultRule;
        // 2-4. States with a single reduction read no lookahead.
        if (const int32_t offset = row.offset; offset != kLimits.pactNinf) {
            if (lookahead == kNoLookahead) {
                lookahead = std::max(session.NextToken(), 0);
                if constexpr (Traced) trace->Token(lookahead);
                symbol = TerminalOf(lookahead);
            }
            const int32_t i = offset + symbol;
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
        }
        // 6. Recovery: report once, drop the lookahead on a repeated error,
        // pop to a state that takes the error token.
        if (rule == 0) {
            if (countdown == 0) session.ParserError(parser::kParseError);
            else if (countdown == kRecovering) {
                if (lookahead == 0) return 1;
                lookahead = kNoLookahead;
            }
            countdown = kRecovering;
            for (;;) {
                bool found = false;
                const int32_t entry = ExplicitAction(states[top], kErrorSymbol, &found);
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
                if (top == 0) return 1;
                --top;
            }
            if (rule < 0) continue;  // the error token was shifted
        }

        // 5. Reduce: the result takes the place of the rule's first entry,
        // or a new one for an empty rule, which starts at the current token.
        // A rule of one symbol without an action changes only the state.
        if constexpr (Traced) trace->Reduce(rule);
        const grammar::RuleRow& reduced = grammar::kRuleRows[rule];
        const int32_t length = reduced.length;
        if (length == 1 && !reduced.action) {
            lastValue = values[top];
            states[top] = static_cast<int16_t>(Goto(reduced, states[top - 1]));
            continue;
        }
        const int32_t base = top + 1 - length;
        AstNode* result = length > 0 ? values[base] : lastValue;
        if (reduced.action) result = reduced.action(actions, result, values + top, locations + top);
        lastValue = result;
        const int32_t next = Goto(reduced, states[base - 1]);
        if (length == 0) {
            const Location& last = locations[top];
            if (!push(next, result, Location{location.firstLine, location.firstColumn, last.lastLine, last.lastColumn}))
                return 2;
            continue;
        }
        Location& spanned = locations[base];
        spanned.lastLine = locations[top].lastLine;
        spanned.lastColumn = locations[top].lastColumn;
        states[base] = static_cast<int16_t>(next);
        values[base] = result;
        top = base;
    }
}

}  // namespace
}  // namespace compiler
