// Deep expression trees (a long chain of operators, deeply nested
// parentheses) are folded and emitted by recursion. Each level of it holds a
// TreeLevel: past the levels the running stack holds, the rest of the
// subtree runs on a thread with a stack sized for it; past the deepest tree
// that such a stack may hold it is refused.
#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "compiler/context/tree_levels.h"

namespace compiler {

class CodeGenContext;

// Four levels for each of the parser's deepest stack entries, and more.
inline constexpr uint32_t kDeepestTree = 400000;

// The number of levels of the tree, counted without recursion.
uint32_t TreeDepth(const AstNode* root);

// One level of folding or emitting, held while the work for its node runs.
class TreeLevel {
public:
    explicit TreeLevel(CodeGenContext& context);
    ~TreeLevel() { --levels_.level; }
    TreeLevel(const TreeLevel&) = delete;
    TreeLevel& operator=(const TreeLevel&) = delete;

    // The running stack has no room left for this level: the node's subtree
    // goes to RunForTree.
    bool PastStack() const { return levels_.level > levels_.limit; }
    // A fold that starts a tree forgets the subtree refused before it.
    void StartTree() {
        if (levels_.level == 1) levels_.refused = nullptr;
    }

private:
    TreeLevels& levels_;
};

// A call of work that lives until the call returns (a lambda passed in
// place does), taken without a copy.
class TreeWork {
public:
    template <typename Work>
        requires(!std::same_as<std::remove_cvref_t<Work>, TreeWork>)
    TreeWork(Work&& work)
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(work)))),
          call_([](void* object) { (*static_cast<std::remove_reference_t<Work>*>(object))(); }) {}
    void operator()() const { call_(object_); }

private:
    void* object_;
    void (*call_)(void*);
};

// Runs the work for the node's subtree on a stack sized for it; false, with
// nothing run, when the levels above and the subtree's pass kDeepestTree or
// no thread could be made. Error 5 is then listed, once for the same subtree.
bool RunForTree(CodeGenContext& context, const AstNode* node, TreeWork work);

}  // namespace compiler
