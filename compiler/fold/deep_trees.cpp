#include "compiler/fold/deep_trees.h"

#include <pthread.h>

#include <utility>
#include <vector>

#include "compiler/front/ast_node.h"

namespace compiler {
namespace {

// Enough for the frames of one level of folding or emitting, sanitizers included.
constexpr size_t kStackPerLevel = 4096;
constexpr size_t kStackBase = size_t(1) << 20;

void* RunWork(void* work) {
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
}

}  // namespace

uint32_t TreeDepth(const AstNode* root) {
    uint32_t deepest = 0;
    std::vector<std::pair<const AstNode*, uint32_t>> pending;
    pending.reserve(64);
    if (root) pending.push_back({root, 1});
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > deepest) deepest = depth;
        for (const AstNode* child : {node->child1, node->child2, node->child3, node->child4})
            if (child) pending.push_back({child, depth + 1});
    }
    return deepest;
}

bool RunForDepth(uint32_t depth, const std::function<void()>& work) {
    if (depth <= kDirectDepth) {
        work();
        return true;
    }
    if (depth > kDeepestTree) return false;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_t thread;
    const bool made = pthread_attr_setstacksize(&attributes, kStackBase + size_t(depth) * kStackPerLevel) == 0 &&
                      pthread_create(&thread, &attributes, RunWork, const_cast<std::function<void()>*>(&work)) == 0;
    pthread_attr_destroy(&attributes);
    if (!made) return false;
    pthread_join(thread, nullptr);
    return true;
}

}  // namespace compiler
