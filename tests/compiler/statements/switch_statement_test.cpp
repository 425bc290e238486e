#include "compiler/statements/switch_statement.h"

#include <gtest/gtest.h>

#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "tests/compiler/declare/declaration_fixture.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;

namespace {

std::vector<uint8_t> Compiled(DeclarationFixture& fixture) {
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    return std::vector<uint8_t>(fixture.code->Data(), fixture.code->Data() + fixture.code->Used());
}

TEST(SwitchStatementTest, OneCaseWithoutOtherCase) {
    DeclarationFixture fixture("SELON 1\nCAS 2: u est entier\nFIN");
    ASSERT_EQ(fixture.syntaxErrors, 0u);
    const std::vector<uint8_t> expected = {0xA3, 1,    0, 0, 0, 0xF6, 0,    0xA3, 2, 0, 0, 0, 0xCC, 6, 0, 0,
                                           0,    0x46, 0x14, 9, 0, 0, 0, 0x46, 0x63, 0, 0, 0x14, 0, 0, 0, 0};
    EXPECT_EQ(Compiled(fixture), expected);
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{});
}

struct TestRow {
    const char* value;
    std::vector<uint8_t> test;  // after the selector, up to the jump operand
};

TEST(SwitchStatementTest, EveryEntryKindHasItsTest) {
    const TestRow rows[] = {
        {"2", {0xF6, 0, 0xA3, 2, 0, 0, 0, 0xCC}},
        {"<> 2", {0xF6, 0, 0xA3, 2, 0, 0, 0, 0xCF}},
        {"> 2", {0xF6, 0, 0xA3, 2, 0, 0, 0, 0xCE}},
        {">= 2", {0xF6, 0, 0xA3, 2, 0, 0, 0, 0xCD}},
        {"< 2", {0xF6, 0, 0xA3, 2, 0, 0, 0, 0xD0}},
        {"<= 2", {0xF6, 0, 0xA3, 2, 0, 0, 0, 0xD1}},
        {"2 A", {0xF6, 0, 0xA3, 2, 0, 0, 0, 0xCD}},
        {"A 2", {0xF6, 0, 0xA3, 2, 0, 0, 0, 0xD1}},
        {"2 A 5", {0xA3, 2, 0, 0, 0, 0xF6, 1, 0xA3, 5, 0, 0, 0, 0xF1, 0x33, 0x33, 0xA1}},
        {"2 < * < 5", {0xA3, 2, 0, 0, 0, 0xF6, 1, 0xA3, 5, 0, 0, 0, 0xF1, 0x32, 0x32, 0xA1}},
        {"2 <= * < 5", {0xA3, 2, 0, 0, 0, 0xF6, 1, 0xA3, 5, 0, 0, 0, 0xF1, 0x33, 0x32, 0xA1}},
        {"2 < * <= 5", {0xA3, 2, 0, 0, 0, 0xF6, 1, 0xA3, 5, 0, 0, 0, 0xF1, 0x32, 0x33, 0xA1}},
        {"2 <= * <= 5", {0xA3, 2, 0, 0, 0, 0xF6, 1, 0xA3, 5, 0, 0, 0, 0xF1, 0x33, 0x33, 0xA1}},
    };
    for (const TestRow& row : rows) {
        const std::string text = std::string("SELON 1\nCAS ") + row.value + ": u est entier\nFIN";
        SCOPED_TRACE(text);
        DeclarationFixture fixture(text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        const std::vector<uint8_t> code = Compiled(fixture);
        EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{});
        ASSERT_GE(code.size(), 5 + row.test.size());
        EXPECT_EQ(std::vector<uint8_t>(code.begin() + 5, code.begin() + 5 + ptrdiff_t(row.test.size())), row.test);
    }
}

TEST(SwitchStatementTest, OtherCaseNullAndErrors) {
    struct Row {
        const char* text;
        std::vector<uint32_t> errors;
        size_t locals;
    };
    const Row rows[] = {
        {"SELON 1\nCAS 1, 3 A 5: u est entier\nAUTRE CAS\n v est entier\nFIN", {}, 2},
        {"SELON 1\nAUTRE CAS\n u est entier\nCAS 2: v est entier\nFIN", {17}, 1},
        {"SELON 1\nCAS Null: u est entier\nCAS Null: v est entier\nFIN", {538}, 1},
        {"SORTIR SELON", {45}, 0},
        {"SELON 1\nCAS 2\n u est entier\n SORTIR SELON\nFIN", {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        Compiled(fixture);
        EXPECT_EQ(fixture.Reports(), row.errors);
        EXPECT_EQ(fixture.context->declarations.locals.size(), row.locals);
        EXPECT_TRUE(fixture.context->statements.branchEnds.empty());
        EXPECT_TRUE(fixture.context->statements.selectionEnds.empty());
    }
}

TEST(SwitchStatementTest, TheNullTestComesFirstAndOtherCaseEndsTheTests) {
    DeclarationFixture fixture("SELON 1\nCAS Null: u est entier\nAUTRE CAS\n v est entier\nFIN");
    const std::vector<uint8_t> code = Compiled(fixture);
    ASSERT_GE(code.size(), 8u);
    EXPECT_EQ(code[0], 0x0B);
    EXPECT_EQ(code[6], 0x42);
    // 0B [selector] 42 rel [selector] 14 rel:other, then the groups: no 46 14 without a group.
    EXPECT_EQ(code[16], 0x14);
    EXPECT_EQ(code[21], 0x46);
}

// A switch inside a case group takes room of its own: the outer switch's
// tests and groups come out whole around it.
TEST(SwitchStatementTest, ASwitchInsideACaseGroup) {
    DeclarationFixture fixture("SELON 1\nCAS 2\n SELON 3\n CAS 4: u est entier\n FIN\nCAS 5: v est entier\nFIN");
    ASSERT_EQ(fixture.syntaxErrors, 0u);
    // The outer tests jump to its groups at 35 and 73, its end at 82; the
    // inner switch, from 36 to 68, is the first group's statements.
    const std::vector<uint8_t> expected = {
        0xA3, 1, 0, 0, 0, 0xF6, 0, 0xA3, 2, 0, 0, 0, 0xCC, 18, 0, 0, 0, 0xF6, 0, 0xA3, 5, 0, 0, 0, 0xCC, 44, 0, 0, 0,
        0x46, 0x14, 47, 0, 0, 0,
        0x46, 0xA3, 3, 0, 0, 0, 0xF6, 0, 0xA3, 4, 0, 0, 0, 0xCC, 6, 0, 0, 0, 0x46, 0x14, 9, 0, 0, 0,
        0x46, 0x63, 0, 0, 0x14, 0, 0, 0, 0,
        0x14, 9, 0, 0, 0,
        0x46, 0x63, 1, 0, 0x14, 0, 0, 0, 0};
    EXPECT_EQ(Compiled(fixture), expected);
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{});
}

}  // namespace
