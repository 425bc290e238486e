// The levels of folding and emitting a compile has taken on the stack it
// runs on, kept in its context: a subtree that moves to a stack of its own
// starts there from the levels above it.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;

// Levels of folding or emitting a stack takes before the rest moves on. A
// level may hold several of the tree's (an operand, its form, a call's
// arguments), and the frames of name resolution between them.
inline constexpr uint32_t kLevelsPerStack = 250;

struct TreeLevels {
    uint32_t level = 0;
    uint32_t limit = kLevelsPerStack;
    const AstNode* refused = nullptr;  // the last subtree refused, listed once
};

}  // namespace compiler
