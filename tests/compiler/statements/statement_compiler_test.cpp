/*
 * Checks the statement list compiler as a whole: its block kind stack and loop numbering,
 * declaration sections, line records, the unreachable code report, handler lookup and its
 * behaviour on very long or deeply nested input. Most tests parse a text in a DeclarationFixture,
 * set the context's flags and then compile the list under kBody, since the flags are read during
 * that run. Others drive the block stack directly or build the tree by hand. After a compile the
 * block kind stack must be empty again.
 */
#include "compiler/statements/statement_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_dispatch.h"
#include "tests/compiler/declare/declaration_fixture.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;

namespace {

// The statement list of a parsed text.
AstNode* Body(DeclarationFixture& fixture) { return fixture.root ? fixture.root->child3 : nullptr; }

std::vector<uint8_t> Code(DeclarationFixture& fixture) {
    return std::vector<uint8_t>(fixture.code->Data(), fixture.code->Data() + fixture.code->Used());
}

TEST(StatementCompilerTest, AnEmptyListCompilesToNothingAndLeavesTheFlagsClear) {
    DeclarationFixture fixture("");
    // A default node with no children stands for an empty list; the same kind of node ends the
    // long list built further down.
    AstNode empty;
    EXPECT_EQ(CompileStatementList(*fixture.context, &empty, block_kind::kBody), 1);
    EXPECT_TRUE(Code(fixture).empty());
    EXPECT_FALSE(fixture.context->statements.terminated);
    EXPECT_FALSE(fixture.context->statements.valueSet);
    EXPECT_TRUE(fixture.context->statements.blockKinds.empty());
}

// A path has one number per enclosing numbered loop, which is the count of numbered siblings
// opened before it at that level. The second loop in the body is {1}; the loops inside it are {1,
// 0} and, once that one is popped, {1, 1}. The pops must mirror the pushes, as the IF branch is on
// the stack too.
TEST(StatementCompilerTest, LoopPathsOfSiblingAndNestedLoops) {
    DeclarationFixture fixture("");
    CodeGenContext& context = *fixture.context;
    std::vector<std::vector<uint32_t>> paths;
    PushBlockKind(context, block_kind::kBody);
    PushBlockKind(context, block_kind::kCountedLoop);
    paths.push_back(LoopPath(context));
    PopBlockKind(context);
    PushBlockKind(context, block_kind::kIntegerFor);
    paths.push_back(LoopPath(context));
    PushBlockKind(context, block_kind::kIfBranch);  // not a loop: the path stays
    PushBlockKind(context, block_kind::kCountedLoop);
    paths.push_back(LoopPath(context));
    PopBlockKind(context);
    PopBlockKind(context);
    PushBlockKind(context, block_kind::kRealFor);
    paths.push_back(LoopPath(context));
    PopBlockKind(context);
    PopBlockKind(context);
    // Loops without run-time state are not numbered.
    PushBlockKind(context, block_kind::kWhile);
    paths.push_back(LoopPath(context));
    PopBlockKind(context);
    PopBlockKind(context);
    const std::vector<std::vector<uint32_t>> expected = {{0}, {1}, {1, 0}, {1, 1}, {}};
    EXPECT_EQ(paths, expected);
    EXPECT_EQ(context.statements.openLoopCount, 0u);
    // With no numbered loop open the depth is -1, so the first one opened has depth 0.
    EXPECT_EQ(context.statements.loopDepth, -1);
}

TEST(StatementCompilerTest, EveryLoopKindIsNumbered) {
    for (uint32_t kind = 0; kind <= 24; ++kind) {
        // Being a target of BREAK is not enough to be numbered: kinds 8, 9, 10 and 16 accept BREAK
        // and CONTINUE in the loop tests, yet are expected to be false here.
        const bool loop = kind == 11 || kind == 12 || kind == 13 || kind == 17 || (kind >= 19 && kind <= 24);
        EXPECT_EQ(IsLoopKind(kind), loop) << kind;
    }
}

TEST(StatementCompilerTest, DeclarationsSectionsAndLineNotes) {
    struct Row {
        const char* text;
        uint32_t codeKind;
        std::vector<uint32_t> errors;
        size_t locals, globals;
    };
    // The second field decides whether GLOBAL is accepted. With 1 the variable goes to the
    // globals; with 0 the section is reported as 101 and the variable after it still becomes a
    // local. In the EXTERNE row the name is already taken, so 126 is reported and nothing is added
    // to either list.
    const Row rows[] = {
        {"x est entier\ny est entier", 0, {}, 2, 0},
        {"GLOBAL\nx est entier\nLOCAL\ny est entier", 1, {}, 1, 1},
        {"GLOBAL\nx est entier", 0, {101}, 1, 0},
        // Outside member code PUBLIC and PRIVÉ are GLOBAL and LOCAL.
        {"PUBLIC\nx est entier\nPRIV\xc9\ny est entier", 1, {}, 1, 1},
        {"PUBLIC\nx est entier", 0, {101}, 1, 0},
        {"EXTERNE v\nGLOBAL\nv est entier", 1, {126}, 0, 0},
        {"CONSTANT K = 1", 0, {102}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        fixture.context->declarations.codeKind = row.codeKind;
        fixture.context->NoteCodeStart();
        CompileStatementList(*fixture.context, Body(fixture), block_kind::kBody);
        EXPECT_EQ(fixture.Reports(), row.errors);
        EXPECT_EQ(fixture.context->declarations.locals.size(), row.locals);
        EXPECT_EQ(fixture.context->declarations.globals.size(), row.globals);
    }
    DeclarationFixture lines("x est entier\n\ny est entier");
    lines.context->NoteCodeStart();
    CompileStatementList(*lines.context, Body(lines), block_kind::kBody);
    std::vector<std::pair<uint32_t, uint32_t>> records;
    for (const LineRecord& record : lines.context->Lines().Records()) records.emplace_back(record.line, record.offset);
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{0, 0}, {1, 0}, {3, 3}};
    EXPECT_EQ(records, expected);
}

TEST(StatementCompilerTest, UnreachableCodeIsNotedOncePerList) {
    DeclarationFixture fixture("x est entier\ny est entier");
    // The flag marks the list unreachable from its start. Both declarations are then unreachable,
    // but 837 must come once.
    fixture.context->statements.forceUnreachable = true;
    CompileStatementList(*fixture.context, Body(fixture), block_kind::kBody);
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{837});
}

TEST(StatementCompilerTest, CallStatementsHaveTheirHandler) {
    // The text declares no f, and the call must still compile without a report.
    DeclarationFixture fixture("x est entier\nf(x)");
    CompileStatementList(*fixture.context, Body(fixture), block_kind::kBody);
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{});
    EXPECT_EQ(FindStatementRow(999), nullptr);
    // This check is fatal because the next line reads through the pointer.
    ASSERT_NE(FindStatementRow(406), nullptr);
    EXPECT_NE(FindStatementRow(406)->handler, nullptr);
}

}  // namespace

namespace {

// The parser stops before such a unit, so the list is built here: LOCAL sections, 50,000 of them.
TEST(StatementCompilerTest, FiftyThousandStatementsCompileInOneFrame) {
    DeclarationFixture fixture("");
    // A list node holds its statement in child1 and the rest of the list in child2. Each pass
    // fills the current end node and hangs a new empty one after it, so the list is well formed
    // after any number of passes.
    auto* list = new AstNode();
    AstNode* last = list;
    for (int i = 0; i < 50000; ++i) {
        last->child1 = new AstNode(new AstNode(AstLeaf::AstLeafText(363, "")), nullptr);
        last->child2 = new AstNode();
        last = last->child2;
    }
    // Starting from kGlobal makes the final level meaningful: it can be kLocal only if the LOCAL
    // sections were really compiled.
    fixture.context->declarations.level = DeclarationState::kGlobal;
    EXPECT_EQ(CompileStatementList(*fixture.context, list, block_kind::kBody), 1);
    EXPECT_EQ(fixture.context->declarations.level, DeclarationState::kLocal);
    EXPECT_TRUE(fixture.context->statements.blockKinds.empty());
    // The list was never attached to the fixture's tree, so the test itself has to delete it.
    delete list;
}

// Conditions, selectors, bounds, call arguments and sources nested past the
// running stack's room fold and emit on a stack sized for them: the code and
// reports are those of the same statement without the nesting.
TEST(StatementCompilerTest, DeepExpressionsCompileAsTheirShallowForms) {
    const char* forms[] = {
        "SI @ ALORS\nx = 1\nFIN", "SELON @\nCAS 1 : x = 2\nFIN", "POUR i = 1 A @\nx = 1\nFIN",
        "TANTQUE @ = 1\nx = 1\nFIN", "f(@)", "x = @ + 1",
    };
    // Puts x inside the given number of parentheses in place of the @, so depth 1 gives (x). The
    // bytes and reports are returned by value because the fixture ends with the call.
    const auto compile = [](const std::string& form, int depth) {
        std::string text = "x est entier\n" + form;
        text.replace(text.find('@'), 1, std::string(size_t(depth), '(') + "x" + std::string(size_t(depth), ')'));
        DeclarationFixture fixture(text);
        EXPECT_NE(fixture.root, nullptr);
        CompileStatementList(*fixture.context, Body(fixture), block_kind::kBody);
        return std::make_pair(Code(fixture), fixture.Reports());
    };
    // The two depths are compared with each other and not with fixed bytes, so a change in the
    // code of a form does not break the test as long as nesting makes no difference.
    for (const char* form : forms) EXPECT_EQ(compile(form, 20000), compile(form, 1)) << form;
}

}  // namespace
