// Deep expression trees (a long chain of operators, deeply nested
// parentheses) are folded and emitted by recursion: past a depth that the
// usual stack holds, the work runs on a thread with a stack sized for the
// tree; past the deepest tree that such a stack may hold it is refused.
#pragma once
#include <cstdint>
#include <functional>

namespace compiler {

class AstNode;

inline constexpr uint32_t kDirectDepth = 1000;
// Four levels for each of the parser's deepest stack entries, and more.
inline constexpr uint32_t kDeepestTree = 400000;

// The number of levels of the tree, counted without recursion.
uint32_t TreeDepth(const AstNode* root);

// Runs the work on a stack that holds a tree of that depth; false, with
// nothing run, when the tree is deeper than kDeepestTree or no thread could
// be made.
bool RunForDepth(uint32_t depth, const std::function<void()>& work);

}  // namespace compiler
