/*
 * Runs loop, exit and STOP statements through the compiler and checks the emitted bytes, the
 * reports and the loop state left behind. Most tests parse a text and compile it as a body; the
 * table of loop kinds skips the parser, opens the loop state by hand and calls CompileBreak or
 * CompileContinue directly. Jump distances are signed, four bytes long, lowest byte first, and
 * count from the byte after the distance.
 */
#include "compiler/statements/loops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "tests/compiler/declare/declaration_fixture.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;

namespace {

// Returns a copy of the used part of the buffer, so the bytes can be compared or kept without
// regard to the fixture's lifetime.
std::vector<uint8_t> Code(DeclarationFixture& fixture) {
    return std::vector<uint8_t>(fixture.code->Data(), fixture.code->Data() + fixture.code->Used());
}

// An empty code list switches the byte comparison off, but an empty errors list is still compared:
// it demands that the text gives no report.
struct Row {
    const char* text;
    std::vector<uint8_t> code;  // empty: not compared
    std::vector<uint32_t> errors;
};

// Compiles the row's text as a body; its reports must be the row's.
std::vector<uint8_t> CompileRow(DeclarationFixture& fixture, const Row& row) {
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    EXPECT_EQ(fixture.Reports(), row.errors);
    return Code(fixture);
}

TEST(LoopsTest, LoopForms) {
    // In the BOUCLE (3) row the distance 8 ends at offset 13 and leads to 21, the end of the code.
    // The closing 70 carries F8, or -8, and leads from 21 back to 13, where the body starts. In
    // the SORTIR row the exit jump ends at 8 and its distance 5 passes over the closing jump to
    // 13.
    const Row rows[] = {
        // A jump to itself.
        {"BOUCLE\nFIN", {0x14, 0xFB, 0xFF, 0xFF, 0xFF}, {36}},
        {"BOUCLE\n x est entier\nFIN", {0x63, 0, 0, 0x14, 0xF8, 0xFF, 0xFF, 0xFF}, {36}},
        {"BOUCLE\n x est entier\n SORTIR\nFIN",
         {0x63, 0, 0, 0x14, 5, 0, 0, 0, 0x14, 0xF3, 0xFF, 0xFF, 0xFF}, {}},
        // A BREAK of the inner loop does not count for the outer one.
        {"BOUCLE\n BOUCLE\n  SORTIR\n FIN\nFIN", {}, {36}},
        {"BOUCLE (3)\n x est entier\nFIN",
         {0xA3, 3, 0, 0, 0, 0x59, 1, 1, 1, 8, 0, 0, 0, 0x63, 0, 0, 0x70, 0xF8, 0xFF, 0xFF, 0xFF}, {}},
        {"BOUCLE (1.5)\nFIN", {}, {44}},
        {"BOUCLE\n CONTINUER\n SORTIR\nFAIRE TANTQUE 1 = 1", {}, {}},
        {"TANTQUE 1 = 1\n SORTIR\nFIN", {}, {}},
        {"TANTQUE \"a\"\nFIN", {}, {523}},
        {"SORTIR", {}, {34}},
        {"CONTINUER", {}, {35}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        const std::vector<uint8_t> code = CompileRow(fixture, row);
        if (!row.code.empty()) {
            EXPECT_EQ(code, row.code);
        }
        // The three lists grow with an open loop and must be empty again after the body, also for
        // the rows that report an error or use SORTIR and CONTINUER outside a loop.
        EXPECT_TRUE(fixture.context->statements.loopExits.empty());
        EXPECT_TRUE(fixture.context->statements.loopStarts.empty());
        EXPECT_TRUE(fixture.context->statements.loopContinues.empty());
    }
}

TEST(LoopsTest, ContinueInALoopWithAnExitConditionGoesForwardToTheCondition) {
    DeclarationFixture fixture("BOUCLE\n CONTINUER\n x est entier\nFAIRE TANTQUE 1 = 1");
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    const std::vector<uint8_t> code = Code(fixture);
    // This check is fatal because the slice below takes eight bytes from the start and would run
    // past the end of a shorter vector.
    ASSERT_GE(code.size(), 8u);
    // 14 rel:C over the declaration (3 bytes) to the condition.
    EXPECT_EQ(std::vector<uint8_t>(code.begin(), code.begin() + 8),
              (std::vector<uint8_t>{0x14, 3, 0, 0, 0, 0x63, 0, 0}));
}

// The bytes expected from one BREAK and from one CONTINUE when the innermost loop has this block
// kind.
struct ExitRow {
    uint32_t kind;
    std::vector<uint8_t> breakCode, continueCode;
};

// BREAK and CONTINUE in every loop kind, under an IF branch that is skipped;
// the loop's start label is at offset 0 and its lists are still open.
TEST(LoopsTest, BreakAndContinueByTheInnermostLoopKind) {
    // Minus 5 leads from the end of a five-byte jump (one operation byte, four of distance) back
    // to the start label at 0. The F4 forms in the table have two operation bytes, so their
    // distance to the same label is FA, or -6.
    const std::vector<uint8_t> back5 = {0xFB, 0xFF, 0xFF, 0xFF};
    // A forward jump has a zero distance at this point, because the end of the loop has not been
    // compiled and its target is unknown.
    const std::vector<uint8_t> open = {0, 0, 0, 0};
    auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> out;
        for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
        return out;
    };
    const std::vector<ExitRow> rows = {
        {8, join({{0x14}, open}), join({{0x14}, back5})},
        {9, join({{0x14}, open}), join({{0x14}, back5})},
        {10, join({{0x14}, open}), join({{0x14}, back5})},
        {16, join({{0x14}, open}), join({{0x14}, open})},
        {11, join({{0x76}, open}), join({{0x70}, back5, {0x14}, open})},
        {17, join({{0x76}, open}), join({{0x70}, back5, {0x14}, open})},
        {12, join({{0x76}, open}), join({{0x77}, back5, {0x14}, open})},
        {24, join({{0x76}, open}), join({{0x14}, back5})},
        {13, join({{0x76}, open}), join({{0xF4, 0x07, 0xFA, 0xFF, 0xFF, 0xFF, 0x14}, open})},
        {19, join({{0x76}, open}), join({{0xF4, 0x0D, 0xFA, 0xFF, 0xFF, 0xFF, 0x14}, open})},
        {20, join({{0x76}, open}), join({{0xF4, 0x2D, 0xFA, 0xFF, 0xFF, 0xFF, 0x14}, open})},
        {21, join({{0x76}, open}), join({{0xF4, 0x17, 0xFA, 0xFF, 0xFF, 0xFF, 0x14}, open})},
        {22, join({{0x76}, open}), join({{0xF4, 0x1B, 0xFA, 0xFF, 0xFF, 0xFF, 0x14}, open})},
        {23, join({{0x76}, open}), join({{0xF4, 0x2B, 0xFA, 0xFF, 0xFF, 0xFF, 0x14}, open})},
    };
    for (const ExitRow& row : rows) {
        for (const bool isBreak : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << (isBreak ? " break" : " continue"));
            DeclarationFixture fixture("");
            StatementState& state = fixture.context->statements;
            // No loop compiler runs here, so the test adds the entry in each list that an open
            // loop would have. The lists are left open on purpose: closing the loop would fill in
            // the zero distances.
            state.loopExits.emplace_back();
            state.loopContinues.emplace_back();
            state.loopStarts.emplace_back();
            PushBlockKind(*fixture.context, row.kind);
            // Kinds 15 and 2 lie above the loop on the stack, so the search for the innermost loop
            // has to pass both before it reaches row.kind.
            PushBlockKind(*fixture.context, 15);
            PushBlockKind(*fixture.context, 2);
            AstNode statement;
            if (isBreak)
                CompileBreak(*fixture.context, &statement, nullptr);
            else
                CompileContinue(*fixture.context, &statement, nullptr);
            EXPECT_EQ(Code(fixture), isBreak ? row.breakCode : row.continueCode);
            EXPECT_EQ(state.breakCount, isBreak ? 1u : 0u);
        }
    }
}

}  // namespace

namespace {

// Checks STOP by its exact bytes and the conditional form by its frame alone, so the code of the
// condition can change without breaking the test.
TEST(StopsTest, StopAndConditionalStop) {
    const Row rows[] = {
        {"STOP", {0xF0, 0x00}, {}},
        // F0 01 rel:past [condition] F0 02 past:
        {"STOP SI 1 = 1", {}, {}},
        {"STOP SI \"a\"", {}, {523}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        const std::vector<uint8_t> code = CompileRow(fixture, row);
        if (!row.code.empty()) {
            EXPECT_EQ(code, row.code);
            continue;
        }
        // Six bytes are the least the frame can have: F0 01 and the four-byte distance read below.
        ASSERT_GE(code.size(), 6u);
        EXPECT_EQ(code[0], 0xF0);
        EXPECT_EQ(code[1], 0x01);
        int32_t past = 0;
        std::memcpy(&past, &code[2], 4);
        // The distance field ends at offset 6, so 6 + past must be the end of the code. This holds
        // for the refused condition too.
        EXPECT_EQ(size_t(6 + past), code.size());
        const bool ends = code[code.size() - 2] == 0xF0 && code.back() == 0x02;
        // F0 02 closes the code only when the condition was accepted; the row that reports 523
        // must end without it.
        EXPECT_EQ(ends, row.errors.empty());
    }
}

}  // namespace
