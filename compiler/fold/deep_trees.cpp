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

thread_local TreeLevels tLevels;

// The work of a subtree, and the levels its thread starts from.
struct Deeper {
    TreeWork work;
    TreeLevels levels;
};

void* RunDeeper(void* argument) {
    const Deeper& deeper = *static_cast<const Deeper*>(argument);
    tLevels = deeper.levels;
    deeper.work();
    return nullptr;
}

bool RunOnStack(Deeper& deeper, size_t stackSize) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_t thread;
    const bool made = pthread_attr_setstacksize(&attributes, stackSize) == 0 &&
                      pthread_create(&thread, &attributes, RunDeeper, &deeper) == 0;
    pthread_attr_destroy(&attributes);
    if (!made) return false;
    pthread_join(thread, nullptr);
    return true;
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

TreeLevel::TreeLevel() : levels_(tLevels) { ++levels_.level; }

bool RunForTree(CodeGenContext& context, const AstNode* node, TreeWork work) {
    TreeLevels& levels = tLevels;
    const uint32_t above = levels.level - 1;
    const uint32_t depth = TreeDepth(node);
    Deeper deeper{work, {above, above + depth, nullptr}};
    if (depth <= kDeepestTree - above && RunOnStack(deeper, kStackBase + size_t(depth) * kStackPerLevel)) return true;
    if (levels.refused == node) return false;
    levels.refused = node;
    if (ErrorReporter* reporter = context.Services().reporter)
        reporter->ReportAndList(kCompilerWorkTooLong, nullptr, kNoPosition, nullptr, frame::MessageInserts());
    return false;
}

}  // namespace compiler
