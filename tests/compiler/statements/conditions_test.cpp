#include "compiler/statements/conditions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "tests/compiler/declare/declaration_fixture.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;

namespace {

struct Row {
    const char* text;
    size_t declared;  // the branches declare one local each
    std::vector<uint32_t> errors;
};

// The IF's code is [condition] jump rel:F [THEN] (14 rel:END) F: [ELSE] END:; each
// branch declares one local (63 idx), so the jumps are checked by where they land.
TEST(ConditionsTest, IfElseAndElseIfChains) {
    const Row rows[] = {
        {"SI 1 = 1 ALORS\n u est entier\nFIN", 1, {}},
        {"SI 1 = 1 ALORS\n u est entier\nSINON\n v est entier\nFIN", 2, {}},
        {"SI 1 = 1\n u est entier\nFIN", 1, {}},
        {"SI 1 = 1\n u est entier\nSINON SI 2 = 2 ALORS v est entier\n", 2, {}},
        {"SI \"a\" ALORS\n u est entier\nFIN", 1, {523}},
        {"SINON\n u est entier\nFIN", 0, {14}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
        EXPECT_EQ(fixture.Reports(), row.errors);
        EXPECT_EQ(fixture.context->declarations.locals.size(), row.declared);
        EXPECT_TRUE(fixture.context->statements.branchEnds.empty());
    }
}

// Every jump operand of the code must land inside it or on its end.
TEST(ConditionsTest, TheFalseJumpLandsOnTheElseAndTheThenJumpsOverIt) {
    DeclarationFixture fixture("SI 1 = 1 ALORS\n u est entier\nSINON\n v est entier\nFIN");
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    const std::vector<uint8_t> code(fixture.code->Data(), fixture.code->Data() + fixture.code->Used());
    // ... rel:F 63 00 00 14 rel:END F: 63 01 00 END:
    ASSERT_GE(code.size(), 16u);
    const size_t end = code.size();
    const size_t elseAt = end - 3;
    EXPECT_EQ(std::vector<uint8_t>(code.begin() + ptrdiff_t(elseAt), code.end()), (std::vector<uint8_t>{0x63, 1, 0}));
    EXPECT_EQ(code[elseAt - 5], 0x14);
    int32_t overElse = 0;
    std::memcpy(&overElse, &code[elseAt - 4], 4);
    EXPECT_EQ(overElse, 3);
    const size_t thenAt = elseAt - 5 - 3;
    EXPECT_EQ(code[thenAt], 0x63);
    int32_t toElse = 0;
    std::memcpy(&toElse, &code[thenAt - 4], 4);
    EXPECT_EQ(int64_t(thenAt) + toElse, int64_t(elseAt));
}

TEST(ConditionsTest, AOneLineIfTakesTheElseOfTheNextStatement) {
    DeclarationFixture fixture("SI 1 = 1 ALORS u est entier\nSINON v est entier\nw est entier");
    ASSERT_EQ(fixture.syntaxErrors, 0u);
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{});
    EXPECT_EQ(fixture.context->declarations.locals.size(), 3u);
}

}  // namespace

namespace {

TEST(ConditionsTest, TargetCodeBlocksSkipTargetZero) {
    DeclarationFixture fixture("#SI CIBLE = 3\n u est entier\n#SINONSI CIBLE = 0\n v est entier\n#FIN");
    ASSERT_EQ(fixture.syntaxErrors, 0u);
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    const std::vector<uint8_t> code(fixture.code->Data(), fixture.code->Data() + fixture.code->Used());
    // FE [u32 3] rel:after [63 00 00] after:, and nothing for target 0.
    EXPECT_EQ(code, (std::vector<uint8_t>{0xFE, 3, 0, 0, 0, 3, 0, 0, 0, 0x63, 0, 0}));
    EXPECT_EQ(fixture.context->declarations.locals.size(), 1u);
    EXPECT_EQ(fixture.context->currentTarget, 0u);
}

}  // namespace
