// Deep expression trees (a long chain of operators, deeply nested
// parentheses) are folded and emitted by recursion: past a depth that the
// usual stack holds, the work runs on a thread with a stack sized for the
// tree; past the deepest tree that such a stack may hold it is refused.
#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace compiler {

class AstNode;

inline constexpr uint32_t kDirectDepth = 1000;
// Four levels for each of the parser's deepest stack entries, and more.
inline constexpr uint32_t kDeepestTree = 400000;

// The number of levels of the tree, counted without recursion.
uint32_t TreeDepth(const AstNode* root);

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

// Runs the work on a stack that holds a tree of that depth; false, with
// nothing run, when the tree is deeper than kDeepestTree or no thread could
// be made.
bool RunForDepth(uint32_t depth, TreeWork work);

}  // namespace compiler
