#include "compiler/fold/deep_trees.h"

#include <gtest/gtest.h>

#include "compiler/front/ast_node.h"

using namespace compiler;

namespace {

// A chain of `levels` nodes down child2, each with a side branch of two
// levels in child1: the side branches wait while the chain is walked, so a
// long comb takes the walk past its frame.
AstNode* Comb(uint32_t levels) {
    AstNode* node = NewEmptyNode();
    for (uint32_t i = 1; i < levels; ++i) {
        AstNode* side = NewOrphanNode(nullptr, nullptr, nullptr, NewEmptyNode());
        node = NewOrphanNode(side, node);
    }
    return node;
}

// Leaves in every child slot count, as do the deepest side branch and the
// walk past the frame; a bare node is one level, no tree none.
TEST(TreeDepth, CountsTheDeepestLevel) {
    const struct {
        const char* tree;
        AstNode* root;
        uint32_t depth;
    } rows[] = {
        {"none", nullptr, 0},
        {"a bare node", NewEmptyNode(), 1},
        {"a leaf in child 4", NewOrphanNode(nullptr, nullptr, nullptr, NewEmptyNode()), 2},
        {"leaves in children 1 and 3", NewOrphanNode(NewEmptyNode(), nullptr, NewEmptyNode()), 2},
        {"a comb of 2", Comb(2), 3},
        {"a comb of 1000", Comb(1000), 1001},
    };
    for (const auto& row : rows) EXPECT_EQ(TreeDepth(row.root), row.depth) << row.tree;
    DeleteOrphanNodes();
}

}  // namespace
