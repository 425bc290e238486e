/*
 * Builds small syntax trees by hand or through a scanner session and checks who owns their nodes,
 * leaves, attachments and values. A tracked node stays on the orphan list until a parent takes it,
 * a sweep frees it or it is deleted, so the count of orphans tells which trees still have no
 * owner. Nodes made with plain new are never on that list, and the test must delete them itself.
 * Several tests arm the heap's failure hook around one step to reach the paths taken when memory
 * is refused, and disarm it straight after.
 */
#include "compiler/front/ast_node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/front/counted_value.h"
#include "compiler/front/scanner_session.h"
#include "frame/memory/block_heap.h"
#include "frame/object/ref_counted.h"
#include "counting_attachment.h"

namespace {

using compiler::AstLeaf;
using compiler::AstNode;
using compiler::OrphanCount;
using compiler::ScannerSession;

using Attachment = scanner_test::CountingAttachment;

class SyntaxTree : public ::testing::Test {
protected:
    void TearDown() override {
        // The sweep comes before the check, so a test may leave tracked nodes behind; a tree still
        // held by a plain pointer is not caught here.
        compiler::DeleteOrphanNodes();
        EXPECT_EQ(OrphanCount(), 0u);
    }
    static AstNode* Tracked(AstNode* node) { return ScannerSession::Track(node); }
};

TEST_F(SyntaxTree, ParentsTakeNonNullChildrenOffTheOrphanList) {
    AstNode* a = Tracked(new AstNode);
    AstNode* b = Tracked(new AstNode);
    EXPECT_EQ(OrphanCount(), 2u);
    // Two children leave the list and the parent joins it: 2 - 2 + 1 = 1. The null in the middle
    // is skipped but keeps its place, so b is child3 and not child2.
    AstNode* parent = Tracked(new AstNode(a, nullptr, b));
    EXPECT_EQ(OrphanCount(), 1u);
    EXPECT_EQ(parent->child2, nullptr);
    EXPECT_EQ(parent->child3, b);
    AstNode loose;
    compiler::UntrackOrphan(&loose);  // not on the list: nothing changes
    EXPECT_EQ(OrphanCount(), 1u);
}

TEST_F(SyntaxTree, SweepFreesWhatAFailedParseLeft) {
    // Each round tracks three nodes, but the inner two go off the list when their parent is built,
    // so 50 of the 150 remain. The sweep then has to free the children through their parents.
    for (int i = 0; i < 50; ++i) Tracked(new AstNode(Tracked(new AstNode), Tracked(new AstNode)));
    EXPECT_EQ(OrphanCount(), 50u);
    compiler::DeleteOrphanNodes();
    EXPECT_EQ(OrphanCount(), 0u);
}

TEST_F(SyntaxTree, PositionWithoutLeafMakesAnEmptyLeaf) {
    AstNode* token = Tracked(new AstNode(AstLeaf::AstLeafText(406, nullptr)));
    AstNode* form = Tracked(new AstNode(token, nullptr));
    const compiler::Location at{3, 4, 5, 6};
    // The node has no leaf to hold a position, so one is made with code 0 and null text.
    AstNode::SetPosition(form, at, at);
    ASSERT_NE(form->GetLeafRaw(), nullptr);
    EXPECT_EQ(form->LeafCode(), 0u);
    EXPECT_EQ(form->GetLeafRaw()->span.Text(), nullptr);
    EXPECT_EQ(form->GetLeafRaw()->span.endColumn, 6);
    // The form code still comes from the token in the first child, not from the new leaf's code 0.
    EXPECT_EQ(form->FormCode(), 406u);
    // GetText turns the leaf's null text into an empty string; a null pointer could not be given
    // to the u16string constructor.
    EXPECT_EQ(std::u16string(form->GetText()), u"");
    EXPECT_EQ(AstNode::SetPosition(nullptr, at, at), nullptr);
}

TEST_F(SyntaxTree, AttachmentReleasedOnceWithTheTree) {
    int deleted = 0;
    auto* path = new Attachment(&deleted);
    // A new attachment starts with no references, and SetAttachment adds the node's own. The count
    // goes 1 here, 2 with the node, 1 after the node is deleted and 0 at the last Release.
    path->AddRef();  // another holder
    AstNode* node = new AstNode;
    node->SetAttachment(path);
    delete node;
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(path->Release(), 0);
    EXPECT_EQ(deleted, 1);
}

// The attachments live in one table: nodes leaving it in any order must
// leave every other node its own attachment.
TEST_F(SyntaxTree, EachNodeKeepsItsOwnAttachmentAsOthersGo) {
    constexpr int kNodes = 500;
    int deleted = 0;
    std::vector<AstNode*> nodes;
    std::vector<Attachment*> held;
    for (int i = 0; i < kNodes; ++i) {
        nodes.push_back(new AstNode);
        held.push_back(new Attachment(&deleted));
        ASSERT_TRUE(nodes.back()->SetAttachment(held.back()));
    }
    for (int i = 0; i < kNodes; i += 3) {
        delete nodes[i];
        // The null marks the slot as gone for the checks below, and the closing loop may delete it
        // again without effect. The matching pointer in held now dangles and must not be followed.
        nodes[i] = nullptr;
    }
    for (int i = 0; i < kNodes; ++i) {
        if (!nodes[i]) continue;
        EXPECT_EQ(nodes[i]->Attachment(), held[i]) << i;
    }
    // A replaced attachment goes; dropping one leaves the node without.
    ASSERT_TRUE(nodes[1]->SetAttachment(new Attachment(&deleted)));
    EXPECT_TRUE(nodes[2]->SetAttachment(nullptr));
    EXPECT_EQ(nodes[2]->Attachment(), nullptr);
    // Indexes 0, 3, up to 498 make (500 + 2) / 3 = 167 deleted nodes; the replaced attachment and
    // the dropped one bring the count to 169.
    EXPECT_EQ(deleted, (kNodes + 2) / 3 + 2);
    for (AstNode* node : nodes) delete node;
    // The 500 first attachments and the one replacement have each been deleted once.
    EXPECT_EQ(deleted, kNodes + 1);
}

TEST_F(SyntaxTree, AnAttachmentThatCannotBeStoredChangesNothing) {
    int deleted = 0;
    std::vector<AstNode*> nodes;
    auto* kept = new Attachment(&deleted);
    nodes.push_back(new AstNode);
    ASSERT_TRUE(nodes[0]->SetAttachment(kept));
    // The table grows past its first size: that growth is refused.
    auto* shared = new Attachment(&deleted);
    shared->AddRef();  // the test's own reference
    bool failed = false;
    for (int i = 0; i < 100 && !failed; ++i) {
        nodes.push_back(new AstNode);
        // The hook is armed only around SetAttachment, so the node itself is still allocated
        // normally. The loop stops at the first refusal, which keeps the refused node last in the
        // vector.
        frame::FailHeapAfter(0);
        failed = !nodes.back()->SetAttachment(shared);
        frame::FailHeapAfter(-1);
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(nodes.back()->Attachment(), nullptr);
    EXPECT_EQ(nodes[0]->Attachment(), kept);
    // The first node holds kept and the last was refused, so size - 2 nodes hold shared, and the
    // test's own reference makes size - 1.
    EXPECT_EQ(shared->RefCount(), static_cast<int>(nodes.size()) - 1);
    // Clearing also runs on the refused node, which has nothing to drop. Only kept is deleted
    // here, because the test's reference keeps shared alive.
    for (AstNode* node : nodes) node->SetAttachment(nullptr);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(shared->Release(), 0);
    for (AstNode* node : nodes) delete node;
}

TEST_F(SyntaxTree, ValuesAreCountedByTheirLeaves) {
    compiler::CountedValue* value = compiler::NewCountedValue();
    CXValue::SetType8(&value->value, 5);
    value->AddRef();
    AstNode* node = new AstNode;
    node->SetValue(value);
    ASSERT_NE(node->GetLeafRaw(), nullptr);
    // One reference is the test's and one the leaf's; deleting the node gives back only the
    // leaf's.
    EXPECT_EQ(value->RefCount(), 2);
    delete node;
    EXPECT_EQ(value->RefCount(), 1);
    value->Release();
}

TEST_F(SyntaxTree, LeafTextsCutAndUnquoted) {
    compiler::SourceSpan span;
    span.Set(1, 2, 1, 9);
    span.code = 270;
    struct Case {
        const char* text;
        bool unquote;
        int32_t max;
        const char16_t* expected;
    };
    // A max of -1 means no cut, 0 gives an empty text, and 10 leaves the three characters whole.
    // Unquoting drops the outer quotes and turns a doubled quote into one.
    const Case cases[] = {
        {"abc", false, 10, u"abc"}, {"abc", false, 0, u""}, {"abc", false, 2, u"ab"},
        {"\"a\"\"b\"", true, -1, u"a\"b"}, {"\xE9t\xE9", false, -1, u"\u00E9t\u00E9"},
    };
    for (const Case& c : cases) {
        AstLeaf* leaf = AstLeaf::AstLeafSpanText(span, c.text, c.unquote, c.max);
        EXPECT_EQ(std::u16string(leaf->span.Text()), c.expected) << c.text;
        EXPECT_EQ(leaf->span.code, 270u);
        delete leaf;
    }
}

// A program of many statements is a long child2 chain.
TEST_F(SyntaxTree, HundredThousandStatementsFreedWithoutRecursion) {
    AstNode* list = Tracked(new AstNode);
    for (int i = 0; i < 100000; ++i) {
        AstNode* statement = Tracked(new AstNode(Tracked(new AstNode(AstLeaf::AstLeafText(264, "x"))), nullptr));
        // Each round adds three nodes, 300,001 in the end, yet only the newest list cell is an
        // orphan, since it has taken the statement and the former list. Freeing one call deep per
        // cell could exhaust the stack.
        list = Tracked(new AstNode(statement, list));
    }
    EXPECT_EQ(OrphanCount(), 1u);
    delete list;
    EXPECT_EQ(OrphanCount(), 0u);
}

// A left-deep chain leaves a right child pending per level: the stack of
// pending nodes outgrows its frame part, or falls back to recursion when
// the heap refuses, and every node goes either way.
TEST_F(SyntaxTree, WideTreesAreFreedWholeEvenWhenThePendingStackCannotGrow) {
    for (const bool heapFails : {false, true}) {
        int deleted = 0;
        AstNode* chain = nullptr;
        constexpr int kLevels = 3000;
        for (int i = 0; i < kLevels; ++i) {
            AstNode* right = new AstNode;
            right->SetAttachment(new Attachment(&deleted));
            // The former chain becomes child1 and the new node child2. Only the right children
            // carry attachments, so the count of deletions shows whether every pending one was
            // reached.
            chain = new AstNode(chain, right);
        }
        // Armed only now, so that building the tree is not refused memory.
        if (heapFails) frame::FailHeapAfter(0);
        delete chain;
        frame::FailHeapAfter(-1);
        EXPECT_EQ(deleted, kLevels) << heapFails;
    }
}

TEST_F(SyntaxTree, NamePathShapes) {
    ScannerSession session(nullptr, nullptr);
    AstNode* value = session.MakeNameValue("nom");
    EXPECT_EQ(OrphanCount(), 0u);  // the session's arena holds them, off the orphan list
    EXPECT_EQ(value->FormCode(), 408u);
    // The shape is 408 over 406 over 406 over 264, each form code read from its node and each next
    // level found in child2. The name's own child2 holds the text, and its child3 is a node
    // without a leaf.
    AstNode* path = value->child2;
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->FormCode(), 406u);
    AstNode* namePath = path->child2;
    EXPECT_EQ(namePath->FormCode(), 406u);
    AstNode* name = namePath->child2;
    EXPECT_EQ(name->FormCode(), 264u);
    EXPECT_EQ(std::u16string(name->child2->GetText()), u"nom");
    EXPECT_EQ(name->child3->GetLeafRaw(), nullptr);
    session.SetAstRoot(value);
    EXPECT_EQ(OrphanCount(), 0u);
    AstNode* taken = session.TakeAstRoot();
    EXPECT_EQ(taken, value);
    // The tree is given back through DeleteAst while the session, whose arena holds the nodes, is
    // still alive.
    ScannerSession::DeleteAst(taken);
}

TEST_F(SyntaxTree, PlainIdentifierPathsGiveTheirName) {
    ScannerSession session(nullptr, nullptr);
    AstNode* path = session.MakeNamePath("nom");
    // Despite its name, the call returns the node that holds the identifier's text, or null when
    // the path does not qualify.
    AstNode* name = AstNode::IsIndirection(path);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(name->GetText()), u"nom");
    // A path with a tail, or a value whose operand is no name path, does not qualify.
    AstNode* head = ScannerSession::Track(
        new AstNode(session.MakeTokenNode(264), session.MakeTextNode("a"), ScannerSession::Track(new AstNode)));
    // The head alone has the shape of a plain name; the third child is the tail that disqualifies
    // the path.
    AstNode* tailed = ScannerSession::Track(new AstNode(session.MakeTokenNode(406), head, session.MakeTokenNode(303)));
    EXPECT_EQ(AstNode::IsIndirection(tailed), nullptr);
    EXPECT_EQ(AstNode::IsIndirection(nullptr), nullptr);
}

TEST_F(SyntaxTree, JoinLinesLastElementFirst) {
    auto line = [](const char16_t* text) {
        compiler::CountedValue* value = compiler::NewCountedValue();
        CXValue::SetType18(&value->value, text);
        auto* node = new AstNode;
        node->SetValue(value);
        return node;
    };
    // Lines are listed in reverse: the list holds "three", "two", "one".
    AstNode* list = new AstNode(line(u"three"), new AstNode(line(u"two"), new AstNode(line(u"one"), new AstNode)));
    std::u16string out = u"unchanged";
    compiler::sJoinLines(list, out);
    // The closing cell has neither an element nor a successor, so it adds no line and no
    // separator.
    EXPECT_EQ(out, u"one\r\ntwo\r\nthree");
    // An empty line keeps its place; a list cell without an element adds none.
    AstNode* gaps = new AstNode(line(u"b"), new AstNode(line(u""), new AstNode(nullptr, new AstNode(line(u"a"), nullptr))));
    compiler::sJoinLines(gaps, out);
    // Three lines, the middle one empty, give two separators in a row. The earlier result in out
    // is replaced, not extended.
    EXPECT_EQ(out, u"a\r\n\r\nb");
    delete gaps;
    AstNode* empty = new AstNode(line(u""), nullptr);
    out = u"unchanged";
    compiler::sJoinLines(empty, out);
    // A list whose only line is empty leaves out as it was, so a caller must not expect it to be
    // cleared.
    EXPECT_EQ(out, u"unchanged");
    delete list;
    delete empty;
}

}  // namespace
