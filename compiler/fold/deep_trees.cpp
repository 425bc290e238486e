#include "compiler/fold/deep_trees.h"

#include <pthread.h>

#include <algorithm>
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

// The nodes still to visit sit in the frame while they fit, which they do
// for the usual expression, and move to the heap beyond.
uint32_t TreeDepth(const AstNode* root) {
    using Visit = std::pair<const AstNode*, uint32_t>;
    constexpr size_t kFrameVisits = 64;
    Visit frame[kFrameVisits];
    std::vector<Visit> heap;
    Visit* pending = frame;
    size_t size = 0, capacity = kFrameVisits;
    uint32_t deepest = 0;
    if (root) pending[size++] = {root, 1};
    while (size > 0) {
        const auto [node, depth] = pending[--size];
        if (depth > deepest) deepest = depth;
        if (size + 4 > capacity) {
            heap.resize(capacity * 2);
            if (pending == frame) std::copy(frame, frame + size, heap.begin());
            pending = heap.data();
            capacity = heap.size();
        }
        for (const AstNode* child : {node->child1, node->child2, node->child3, node->child4})
            if (child) pending[size++] = {child, depth + 1};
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
