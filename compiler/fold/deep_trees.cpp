#include "compiler/fold/deep_trees.h"

#include <pthread.h>

#include <algorithm>
#include <vector>

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"

namespace compiler {
namespace {

// Enough for the frames of one level of folding or emitting, sanitizers included.
constexpr size_t kStackPerLevel = 4096;
constexpr size_t kStackBase = size_t(1) << 20;

constexpr uint32_t kCompilerWorkTooLong = 5;

// The work of a subtree.
void* RunWork(void* argument) {
    (*static_cast<const TreeWork*>(argument))();
    return nullptr;
}

// The caller waits for the thread, which runs with the context's levels.
bool RunOnStack(const TreeWork& work, size_t stackSize) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_t thread;
    const bool made = pthread_attr_setstacksize(&attributes, stackSize) == 0 &&
                      pthread_create(&thread, &attributes, RunWork, const_cast<TreeWork*>(&work)) == 0;
    pthread_attr_destroy(&attributes);
    if (!made) return false;
    pthread_join(thread, nullptr);
    return true;
}

// The subtree's stack starts from the levels above it; the caller's come back when it ends.
bool RunOnOwnStack(CodeGenContext& context, uint32_t above, uint32_t depth, TreeWork work) {
    const TreeLevels caller = context.treeLevels;
    context.treeLevels = {above, above + depth, nullptr};
    const bool ran = RunOnStack(work, kStackBase + size_t(depth) * kStackPerLevel);
    context.treeLevels = caller;
    return ran;
}

bool IsLeaf(const AstNode& node) { return !node.child1 && !node.child2 && !node.child3 && !node.child4; }

}  // namespace

// The nodes still to visit sit in the frame while they fit, which they do
// for the usual expression, and move to the heap beyond. Leaves, about half
// of the nodes, count their level without a visit.
uint32_t TreeDepth(const AstNode* root) {
    struct Visit {
        const AstNode* node;
        uint32_t depth;
    };
    constexpr size_t kFrameVisits = 64;
    Visit frame[kFrameVisits];
    std::vector<Visit> heap;
    Visit* pending = frame;
    size_t size = 0, capacity = kFrameVisits;
    uint32_t deepest = 0;
    if (root) pending[size++] = {root, 1};
    while (size > 0) {
        const Visit visit = pending[--size];
        if (visit.depth > deepest) deepest = visit.depth;
        if (size + 4 > capacity) {
            heap.resize(capacity * 2);
            if (pending == frame) std::copy(frame, frame + size, heap.begin());
            pending = heap.data();
            capacity = heap.size();
        }
        const AstNode& node = *visit.node;
        const uint32_t next = visit.depth + 1;
        for (const AstNode* child : {node.child1, node.child2, node.child3, node.child4}) {
            if (!child) continue;
            if (!IsLeaf(*child)) {
                pending[size++] = {child, next};
            } else if (next > deepest) {
                deepest = next;
            }
        }
    }
    return deepest;
}

TreeLevel::TreeLevel(CodeGenContext& context) : levels_(context.treeLevels) { ++levels_.level; }

bool RunForTree(CodeGenContext& context, const AstNode* node, TreeWork work) {
    TreeLevels& levels = context.treeLevels;
    const uint32_t above = levels.level - 1;
    const uint32_t depth = TreeDepth(node);
    if (depth <= kDeepestTree - above && RunOnOwnStack(context, above, depth, work)) return true;
    if (levels.refused == node) return false;
    levels.refused = node;
    if (ErrorReporter* reporter = context.Services().reporter)
        reporter->ReportAndList(kCompilerWorkTooLong, nullptr, kNoPosition, nullptr, frame::MessageInserts());
    return false;
}

}  // namespace compiler
