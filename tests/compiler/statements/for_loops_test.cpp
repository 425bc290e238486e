#include "compiler/statements/for_loops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/declare/declaration_fixture.h"
#include "tests/compiler/statements/statement_rows.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;
using compiler::doubles::CheckRowsWithGlobals;
using compiler::doubles::kGlobalsAllowed;
using compiler::doubles::CodeRow;
using compiler::doubles::Hex;

namespace {

TEST(ForLoopsTest, OptimisedForm) {
    CheckRowsWithGlobals({
        // [1] [10] [1] 59 03 01 01, the local's index, rel:exit, the body, 70 rel:body.
        {"x est entier\nPOUR x = 1 A 10\n x = 2\nFIN",
         "63 00 00 A3 01 00 00 00 A3 0A 00 00 00 A3 01 00 00 00 59 03 01 01 00 00 0D 00 00 00 "
         "A3 02 00 00 00 9E 00 00 70 F3 FF FF FF",
         {}},
        {"x est r\xe9" "el\nPOUR x = 1 A 10\nFIN",
         "63 00 00 A3 01 00 00 00 A3 0A 00 00 00 A3 01 00 00 00 59 04 01 01 00 00 05 00 00 00 77 FB FF FF FF", {}},
        // An unknown name becomes a local counter, named by reference.
        {"POUR i = 1 A 10\nFIN",
         "A3 01 00 00 00 A3 0A 00 00 00 A3 01 00 00 00 59 02 01 01 00 00 00 00 00 00 00 00 05 00 00 00 70 FB FF FF FF",
         {}},
        // End and step read from locals at every step.
        {"x est entier\ny est entier\nPOUR x = 1 A y PAS y\nFIN",
         "63 00 00 63 01 00 A3 01 00 00 00 19 01 00 19 01 00 59 03 03 03 00 00 05 00 00 00 70 FB FF FF FF", {}},
        // The enclosing loop's counter as end: no code for it, its depth distance instead.
        {"POUR i = 1 A 10\n POUR j = 1 A i\n FIN\nFIN",
         "A3 01 00 00 00 A3 0A 00 00 00 A3 01 00 00 00 59 02 01 01 00 00 00 00 00 00 00 00 28 00 00 00 "
         "A3 01 00 00 00 A3 01 00 00 00 59 02 02 01 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00 70 FB FF FF FF "
         "70 D8 FF FF FF",
         {}},
        {"x est entier\nPOUR i = 1 A 10\n POUR x = 1 A 10 PAS i\n FIN\nFIN",
         "63 00 00 A3 01 00 00 00 A3 0A 00 00 00 A3 01 00 00 00 59 02 01 01 00 00 00 00 00 00 00 00 22 00 00 00 "
         "A3 01 00 00 00 A3 0A 00 00 00 59 03 01 02 00 00 00 00 00 00 05 00 00 00 70 FB FF FF FF 70 DE FF FF FF",
         {}},
        // _A_ and _PAS_ take the bound as computed once, whatever it is.
        {"x est entier\ny est r\xe9" "el\nPOUR x = 1 _A_ y\nFIN",
         "63 00 00 63 01 00 A3 01 00 00 00 D5 01 00 A3 01 00 00 00 59 03 01 01 00 00 05 00 00 00 70 FB FF FF FF", {}},
        {"x est entier\ny est r\xe9" "el\nPOUR x = 1 A 10 _PAS_ y\nFIN", "", {}},
    });
}

TEST(ForLoopsTest, LocalCounterAndGeneralForms) {
    CheckRowsWithGlobals({
        // Local counter, end refused: [start] 07 1F [name] L: [end] [step] 07 21 rel:exit [body] 14 rel:L.
        {"y est cha\xeene\nPOUR i = 1 A y\nFIN",
         "63 00 00 A3 01 00 00 00 07 1F 00 00 00 00 00 00 00 00 D7 00 00 07 20 05 00 00 00 14 F2 FF FF FF", {}},
        {"y est cha\xeene\nPOUR i = 1 A y PAS 2\nFIN",
         "63 00 00 A3 01 00 00 00 07 1F 00 00 00 00 00 00 00 00 D7 00 00 A3 02 00 00 00 07 21 05 00 00 00 "
         "14 ED FF FF FF",
         {}},
        // General: [start] [store] 14 rel:T S: [step] T: [end] [counter] D0 rel:exit [body] 14 rel:S.
        {"x est cha\xeene\nPOUR x = 1 A 10\nFIN",
         "63 00 00 A3 01 00 00 00 9E 00 00 14 03 00 00 00 9F 00 00 A3 0A 00 00 00 D7 00 00 D0 05 00 00 00 "
         "14 EB FF FF FF",
         {}},
        {"x est cha\xeene\nPOUR x = 1 A 10 PAS 2\nFIN",
         "63 00 00 A3 01 00 00 00 9E 00 00 14 09 00 00 00 A3 02 00 00 00 19 00 00 0C A3 0A 00 00 00 D7 00 00 "
         "D0 05 00 00 00 14 E5 FF FF FF",
         {}},
        // The bounds are folded once: an error in one comes once.
        {"x est cha\xeene\nPOUR x = 1 A 10 + \"a\"\nFIN", "", {502}},
        // A negative step leaves when the counter passes the end downwards.
        {"x est cha\xeene\nPOUR x = 10 A 1 PAS -1\nFIN",
         "63 00 00 A3 0A 00 00 00 9E 00 00 14 09 00 00 00 A3 FF FF FF FF 19 00 00 0C A3 01 00 00 00 D7 00 00 "
         "CE 05 00 00 00 14 E5 FF FF FF",
         {}},
        // Globals: 28 for integers, 29 for reals.
        {"GLOBAL\nx est entier\nLOCAL\nPOUR x = 1 A 10 PAS 2\nFIN", "", {}},
        {"GLOBAL\nx est r\xe9" "el\nLOCAL\nPOUR x = 1 A 10 PAS 0.5\nFIN", "", {}},
        {"GLOBAL\nx est entier\nLOCAL\nPOUR x = 1 A 10 PAS 0.5\nFIN", "", {20}},
    });
}

// The byte after the step constant in the general form, for global counters.
TEST(ForLoopsTest, GeneralFormOperationByCounterType) {
    struct Case {
        const char* text;
        uint8_t operation;
    };
    const Case cases[] = {
        {"GLOBAL\nx est entier\nLOCAL\nPOUR x = 1 A 10 PAS 2\nFIN", 0x28},
        {"GLOBAL\nx est r\xe9" "el\nLOCAL\nPOUR x = 1 A 10 PAS 0.5\nFIN", 0x29},
        {"GLOBAL\nx est cha\xeene\nLOCAL\nPOUR x = 1 A 10 PAS 2\nFIN", 0x0C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DeclarationFixture fixture(c.text);
        fixture.context->declarations.codeKind = kGlobalsAllowed;
        CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
        const std::string code = Hex(*fixture.code);
        char operation[8];
        std::snprintf(operation, sizeof operation, " %02X ", c.operation);
        // The update's operation byte precedes the end's code, which starts with A3 0A.
        EXPECT_NE(code.find(std::string(operation) + "A3 0A"), std::string::npos) << code;
    }
}

TEST(ForLoopsTest, Refusals) {
    CheckRowsWithGlobals({
        // The optimised syntax refused: 67 for the counter, 68 for the end, 69 for the step.
        {"x est cha\xeene\nPOUR x = 1 _A_ 10\nFIN", "", {67}},
        {"GLOBAL\nx est entier\nLOCAL\nPOUR x = 1 _A_ 10\nFIN", "", {67}},
        {"x est entier\ny est cha\xeene\nPOUR x = 1 A y _PAS_ 1\nFIN", "", {68}},
        {"x est entier\ny est r\xe9" "el\nPOUR x = 1 _A_ 10 PAS y\nFIN", "", {69, 19}},
        // Without _A_ or _PAS_ the general form is taken silently; a variable step is refused there.
        {"x est entier\ny est r\xe9" "el\nPOUR x = 1 A 10 PAS y\nFIN", "63 00 00 63 01 00", {19}},
        // A counter of an enclosing FOR cannot count again: the inner body compiles alone.
        {"POUR i = 1 A 10\n POUR i = 1 A 3\n  STOP\n FIN\nFIN", "", {62}},
        // Past its closing line the counter is free again.
        {"POUR i = 1 A 3\nFIN\nPOUR i = 1 A 3\nFIN", "", {}},
    });
}

// SORTIR and CONTINUER compiled inside each FOR form.
TEST(ForLoopsTest, BreakAndContinueInEachForm) {
    CheckRowsWithGlobals({
        // Optimised integer: 76 rel:exit; 70 back to the body, 14 to the exit.
        {"x est entier\nPOUR x = 1 A 10\n SORTIR\n CONTINUER\nFIN",
         "63 00 00 A3 01 00 00 00 A3 0A 00 00 00 A3 01 00 00 00 59 03 01 01 00 00 14 00 00 00 "
         "76 0F 00 00 00 70 F6 FF FF FF 14 05 00 00 00 70 EC FF FF FF",
         {}},
        // Optimised real: 77 back.
        {"x est r\xe9" "el\nPOUR x = 1 A 10\n CONTINUER\nFIN",
         "63 00 00 A3 01 00 00 00 A3 0A 00 00 00 A3 01 00 00 00 59 04 01 01 00 00 0F 00 00 00 "
         "77 FB FF FF FF 14 05 00 00 00 77 F1 FF FF FF",
         {}},
        // Local counter, plain form: 76 out, 14 back to the test.
        {"y est cha\xeene\nPOUR i = 1 A y PAS 2\n SORTIR\n CONTINUER\nFIN",
         "63 00 00 A3 01 00 00 00 07 1F 00 00 00 00 00 00 00 00 D7 00 00 A3 02 00 00 00 07 21 0F 00 00 00 "
         "76 0A 00 00 00 14 E8 FF FF FF 14 E3 FF FF FF",
         {}},
        // General: 14 out, 14 back to the step.
        {"x est cha\xeene\nPOUR x = 1 A 10\n SORTIR\n CONTINUER\nFIN",
         "63 00 00 A3 01 00 00 00 9E 00 00 14 03 00 00 00 9F 00 00 A3 0A 00 00 00 D7 00 00 D0 0F 00 00 00 "
         "14 0A 00 00 00 14 E6 FF FF FF 14 E1 FF FF FF",
         {}},
    });
}

TEST(ForLoopsTest, FlagsAfterTheLoop) {
    DeclarationFixture fixture("x est entier\nPOUR x = 1 A 10\n RETOUR\nFIN\nRETOUR");
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    // A FOR may run no time: the RETOUR after it is reachable.
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{});
    EXPECT_EQ(fixture.context->statements.returnCount, 2u);
}

}  // namespace
