#include "compiler/statements/exits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/statements/labels.h"
#include "compiler/types/type_codes.h"
#include "tests/compiler/declare/declaration_fixture.h"
#include "tests/compiler/statements/statement_rows.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;

namespace {

using Row = compiler::doubles::CodeRow;
using compiler::doubles::CheckCodeRows;
using compiler::doubles::CompileBody;

TEST(ExitsTest, ReturnsBeforeAndAfterTheEndCode) {
    CheckCodeRows({
        // Before FIN: a return FIN: turns into a jump to it; after it, direct.
        {"RETOUR\nFIN:\nRETOUR", "14 00 00 00 00 06", {}},
        {"RENVOYER 1", "A3 01 00 00 00 05 14 00 00 00 00", {}},
        {"RENVOYER 1\nFIN:\nRENVOYER 2", "A3 01 00 00 00 55 14 00 00 00 00 A3 02 00 00 00 05", {}},
        {"SI 1 = 1 ALORS\n RETOUR\nFIN\nFIN:\nRETOUR", "", {}},
        // A second FIN: does nothing.
        {"RETOUR\nFIN:\nFIN:\nRETOUR", "14 00 00 00 00 06", {}},
        // The result assignment sets the result and goes on.
        {"RETOUR = 5\nRETOUR", "A3 05 00 00 00 55 06 00 00 00 00", {}},
        {"SI 1 = 1 ALORS\n RETOUR = 5\nFIN\nRETOUR", "", {838}},
        {"SI 1 = 1 ALORS\n RENVOYER 1\nFIN\nRETOUR", "", {803}},
        {"SI 1 = 1 ALORS\n RETOUR\nFIN\nRENVOYER 1", "", {803}},
        {"RETOUR\nx est entier", "", {837}},
        // Refused forms compile nothing.
        {"RETOUR 1\nSTOP", "F0 00", {811}},
        {"RENVOYER\nSTOP", "F0 00", {808}},
    });
}

// One fixture at a time: each sets up and frees the default allocator.
TEST(ExitsTest, TheEndCodeOffsetAndTheResultType) {
    {
        DeclarationFixture fixture("SI 1 = 1 ALORS\n RENVOYER 1\nFIN\nRENVOYER \"a\"\nFIN:\nRETOUR = 2");
        CompileBody(fixture, 0);
        const ExitState& exits = fixture.context->statements.exits;
        EXPECT_EQ(exits.returnMode, return_mode::kValue);
        EXPECT_EQ(exits.resultType.code, type::kDynamic);
        EXPECT_NE(exits.sections.endCode, 0u);
        EXPECT_EQ(fixture.code->Data()[exits.sections.endCode], 0xA3);
        const ProcedureEnd end = EndOfProcedure(*fixture.context);
        EXPECT_TRUE(end.returnsValue);
        EXPECT_TRUE(end.valueOnEveryPath);
    }
    {
        DeclarationFixture same("SI 1 = 1 ALORS\n RENVOYER 1\nFIN\nRENVOYER 2");
        CompileBody(same, 0);
        EXPECT_EQ(same.context->statements.exits.resultType.code, type::kInteger);
        // The IF without SINON does not set the result on every path, the last statement does.
        EXPECT_TRUE(EndOfProcedure(*same.context).valueOnEveryPath);
    }
    DeclarationFixture partial("SI 1 = 1 ALORS\n RETOUR = 1\nFIN");
    CompileBody(partial, 0);
    const ProcedureEnd open = EndOfProcedure(*partial.context);
    EXPECT_TRUE(open.returnsValue);
    EXPECT_FALSE(open.valueOnEveryPath);
}

TEST(ExitsTest, HandlerLabels) {
    CheckCodeRows({
        // The code before returns; the handler runs until the next return, which closes it.
        {"x est entier\nCAS ERREUR:\nx = 1\nRETOUR",
         "63 00 00 06 00 00 00 00 1E 07 A3 01 00 00 00 9E 00 00 1E 08 06 00 00 00 00", {}},
        {"CAS EXCEPTION:\nRETOUR", "06 00 00 00 00 1E 04 1E 05 06 00 00 00 00", {}},
        // Only the first label of a kind counts.
        {"CAS ERREUR:\nCAS ERREUR:", "06 00 00 00 00 1E 07", {}},
        {"FIN:\nCAS ERREUR:", "", {47}},
        // FIN: closes nothing; its returns do.
        {"CAS ERREUR:\nRETOUR\nFIN:", "14 09 00 00 00 1E 07 1E 08 14 00 00 00 00", {}},
    });
    DeclarationFixture fixture("STOP\nCAS ERREUR:\nSTOP\nCAS EXCEPTION:\nSTOP");
    CompileBody(fixture, 0);
    const SectionOffsets& sections = fixture.context->statements.exits.sections;
    EXPECT_EQ(sections.errorHandler, 7u);
    EXPECT_EQ(sections.exceptionHandler, 18u);
    EXPECT_EQ(sections.endCode, 0u);
}

TEST(ExitsTest, WhenExceptionInItsThreeForms) {
    CheckCodeRows({
        {"QUAND EXCEPTION\n STOP\nFIN", "1E 01 06 00 00 00 1E 04 F0 00 1E 05", {}},
        {"QUAND EXCEPTION\n STOP\nFIN", "1E 02 06 00 00 00 1E 04 F0 00 1E 05", {}, 0x08},
        {"QUAND EXCEPTION DANS\n STOP\nFAIRE\n STOP\nFIN",
         "1E 00 0F 00 00 00 F0 00 1E 03 14 06 00 00 00 1E 04 F0 00 1E 05", {}},
        {"QUAND EXCEPTION DANS\n STOP\nFAIRE\n STOP\nSINON\n STOP\nFIN",
         "1E 00 0F 00 00 00 F0 00 1E 03 14 0B 00 00 00 1E 04 F0 00 1E 05 14 02 00 00 00 F0 00", {}},
        // EXCEPTION raises again only inside a handler block.
        {"QUAND EXCEPTION\n EXCEPTION\nFIN", "1E 01 06 00 00 00 1E 04 1E 06 1E 05", {}},
        {"EXCEPTION", "", {}},
        // Nested, or in a loop without DANS: the lists alone.
        {"QUAND EXCEPTION DANS\n QUAND EXCEPTION\n  STOP\n FIN\nFAIRE\n STOP\nFIN", "", {30}},
        {"BOUCLE\n SORTIR\n QUAND EXCEPTION\n  STOP\n FIN\nFIN", "14 07 00 00 00 F0 00 14 F4 FF FF FF", {33}},
        {"BOUCLE\n SORTIR\n QUAND EXCEPTION DANS\n  STOP\n FAIRE\n  STOP\n FIN\nFIN", "", {}},
    });
}

TEST(ExitsTest, ProtectedCodeThatReturnsMakesTheFollowingCodeUnreachable) {
    DeclarationFixture fixture("QUAND EXCEPTION DANS\n RETOUR\nFAIRE\n STOP\nSINON\n STOP\nFIN");
    CompileBody(fixture, 0);
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{837});
}

TEST(LabelsTest, GotoAndLabels) {
    CheckCodeRows({
        // The displacement counts from the end of both operands.
        {"lab:\nGOTO lab", "78 00 00 00 00 F7 FF FF FF", {}},
        {"GOTO lab\nlab:", "78 00 00 00 00 00 00 00 00", {}},
        {"GOTO lab\nSTOP\nlab:", "78 00 00 00 00 02 00 00 00 F0 00", {}},
        // Out of two counted loops to a label before both: 79, two loops left.
        {"dehors:\nBOUCLE (2)\n BOUCLE (3)\n  GOTO dehors\n FIN\nFIN",
         "A3 02 00 00 00 59 01 01 01 20 00 00 00 A3 03 00 00 00 59 01 01 01 0E 00 00 00 "
         "79 02 00 00 00 DD FF FF FF 70 F2 FF FF FF 70 E0 FF FF FF",
         {}},
        // Within the same loop: 78.
        {"BOUCLE (2)\n dedans:\n GOTO dedans\nFIN", "A3 02 00 00 00 59 01 01 01 0E 00 00 00 78 00 00 00 00 F7 FF FF FF 70 F2 FF FF FF", {}},
        // Into a loop, or into a sibling loop: out of reach.
        {"GOTO ici\nBOUCLE (2)\n ici:\nFIN", "", {42}},
        {"BOUCLE (2)\n ici:\nFIN\nBOUCLE (2)\n GOTO ici\nFIN", "", {42}},
        {"GOTO nulle_part", "78 00 00 00 00 00 00 00 00", {11}},
        {"ici:\nici:", "", {13}},
        // A label makes the code after a return reachable again.
        {"RETOUR\nici:\nSTOP", "", {}},
    });
}

TEST(LabelsTest, LoopPathsCover) {
    struct Case {
        std::vector<uint32_t> label, jump;
        bool covers;
    };
    const Case cases[] = {
        {{}, {3, 1}, true}, {{1}, {1, 0}, true}, {{1, 0}, {1}, false}, {{0}, {1, 0}, false}, {{1, 2}, {1, 2}, true},
    };
    for (const Case& c : cases) {
        LoopPlace label, jump;
        label.path = c.label;
        jump.path = c.jump;
        EXPECT_EQ(LoopPathCovers(label, jump), c.covers);
    }
}

}  // namespace
