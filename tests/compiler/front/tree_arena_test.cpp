// A parse's tree lives in its own arena: the root outlives the parse,
// leaves made later come from the tree's arena, a parse run while another
// tree lives keeps apart, and what nodes hold outside the arena goes with
// the tree.
#include "compiler/front/tree_arena.h"

#include <gtest/gtest.h>

#include <vector>

#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "counting_attachment.h"
#include "frame/memory/block_heap.h"
#include "parse_fixture.h"

namespace {

using namespace compiler;
using namespace scanner_test;

using Attachment = scanner_test::CountingAttachment;

AstNode* ParseTree(const std::string& text) {
    static KeywordTable keywords;
    RecordingOwner owner;
    ScannerSession session(&keywords, &owner);
    const std::u16string wide = Widen(text);
    session.OpenStringSource(wide.c_str(), static_cast<int32_t>(wide.size()), kMarker);
    EXPECT_EQ(RunParser(session), 0) << text;
    return session.TakeAstRoot();
}

std::vector<AstNode*> NodesOf(AstNode* root) {
    std::vector<AstNode*> nodes, pending{root};
    while (!pending.empty()) {
        AstNode* node = pending.back();
        pending.pop_back();
        if (!node) continue;
        nodes.push_back(node);
        for (AstNode* child : {node->child1, node->child2, node->child3, node->child4}) pending.push_back(child);
    }
    return nodes;
}

TEST(TreeArena, WhatNodesHoldOutsideTheArenaGoesWithTheTree) {
    AstNode* root = ParseTree("x = 1 + 2\r\n");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->inArena);
    TreeArena* arena = TreeArena::Of(root);
    EXPECT_EQ(TreeArena::Current(), nullptr);

    CountedValue* literal = nullptr;
    AstNode* bare = nullptr;
    for (AstNode* node : NodesOf(root)) {
        const AstLeaf* leaf = node->GetLeafRaw();
        if (leaf && leaf->value && !literal) literal = leaf->value;
        if (!leaf && !bare) bare = node;
    }
    ASSERT_NE(literal, nullptr);
    ASSERT_NE(bare, nullptr);
    literal->AddRef();  // a later stage's own reference
    const int held = literal->RefCount();

    // A constant set after the parse gets its leaf from the tree's arena.
    CXValue folded;
    CXValue::SetType8(&folded, 3);
    ASSERT_TRUE(bare->SetConstantCopy(folded));
    EXPECT_EQ(TreeArena::Of(bare->GetLeafRaw()), arena);
    int deleted = 0;
    ASSERT_TRUE(root->SetAttachment(new Attachment(&deleted)));

    AstNode* other = ParseTree("y = 4\r\n");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(TreeArena::Of(other), arena);
    ScannerSession::DeleteAst(other);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(literal->RefCount(), held);
    EXPECT_NE(root->Attachment(), nullptr);

    ScannerSession::DeleteAst(root);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(literal->RefCount(), held - 1);
    literal->Release();
}

// A tree's nodes keep their attachments in its arena: each node answers its
// own through replacements, removals and the places' growth, one that cannot
// be stored changes nothing, and the tree releases each attachment once.
TEST(TreeArena, EachNodeKeepsItsAttachmentInTheArena) {
    AstNode* root = ParseTree("x = 1 + 2 * 3 - y / 4 + z\r\n");
    ASSERT_NE(root, nullptr);
    std::vector<AstNode*> nodes = NodesOf(root);
    ASSERT_GT(nodes.size(), 32u);  // past the first places
    int deleted = 0, made = 0;
    auto attach = [&](AstNode* node) {
        ++made;
        return node->SetAttachment(new Attachment(&deleted));
    };

    frame::FailHeapAfter(0);
    auto* refused = new Attachment(&deleted);
    refused->AddRef();
    EXPECT_FALSE(nodes[0]->SetAttachment(refused));
    frame::FailHeapAfter(-1);
    EXPECT_EQ(nodes[0]->Attachment(), nullptr);
    EXPECT_EQ(refused->RefCount(), 1);
    refused->Release();
    EXPECT_EQ(deleted, 1);
    deleted = 0;

    for (AstNode* node : nodes) ASSERT_TRUE(attach(node));
    std::vector<CXRefCounted*> expected;
    for (AstNode* node : nodes) expected.push_back(node->Attachment());
    for (size_t i = 0; i < nodes.size(); i += 2) {
        ASSERT_TRUE(nodes[i]->SetAttachment(nullptr));
        EXPECT_EQ(nodes[i]->Attachment(), nullptr) << i;
    }
    EXPECT_EQ(deleted, static_cast<int>((nodes.size() + 1) / 2));
    for (size_t i = 0; i < nodes.size(); i += 4) {
        ASSERT_TRUE(attach(nodes[i]));  // a new place
        expected[i] = nodes[i]->Attachment();
    }
    ASSERT_TRUE(attach(nodes[1]));  // replaces the one held
    EXPECT_NE(nodes[1]->Attachment(), expected[1]);
    expected[1] = nodes[1]->Attachment();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const bool held = i % 2 == 1 || i % 4 == 0;
        EXPECT_EQ(nodes[i]->Attachment(), held ? expected[i] : nullptr) << i;
    }

    ScannerSession::DeleteAst(root);
    EXPECT_EQ(deleted, made);
}

// The builders' short path skips the heap's failure hook: a parse opened
// with the hook armed takes the full path, which counts every node.
TEST(TreeArena, AParseRunUnderTheFailureHookCountsEachNode) {
    constexpr int kCalls = 1 << 20;
    frame::FailHeapAfter(kCalls);
    AstNode* root = ParseTree("x = 1 + 2\r\n");
    const int counted = kCalls - frame::heap_hook::gCallsBeforeFailure.load();
    frame::FailHeapAfter(-1);
    ASSERT_NE(root, nullptr);
    EXPECT_GE(counted, static_cast<int>(NodesOf(root).size()));
    ScannerSession::DeleteAst(root);
}

}  // namespace
