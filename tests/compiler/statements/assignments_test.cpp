#include "compiler/statements/assignments.h"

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
using compiler::doubles::Hex;

namespace {

struct Row {
    const char* text;  // declarations, then the statement on the last line
    const char* tail;  // the statement's code (hex), after the declarations'
    std::vector<uint32_t> errors;
};

uint32_t CompiledSize(const std::string& text) {
    DeclarationFixture fixture(text);
    EXPECT_EQ(fixture.syntaxErrors, 0u);
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    return fixture.code->Used();
}

// The code of the declarations alone, then of the whole text: the statement's bytes.
std::string StatementCode(const Row& row) {
    const std::string text = row.text;
    const uint32_t start = CompiledSize(text.substr(0, text.rfind('\n')));
    DeclarationFixture fixture(text);
    EXPECT_EQ(fixture.syntaxErrors, 0u);
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    EXPECT_EQ(fixture.Reports(), row.errors);
    return Hex(*fixture.code, start);
}

TEST(AssignmentsTest, StoresAndCompoundForms) {
    const Row rows[] = {
        // Local to local: 9A, the source's index, the target's.
        {"x est entier\nx = x", "9A 00 00 00 00", {}},
        // A value, then the typed local store.
        {"x est entier\nx = 7", "A3 07 00 00 00 9E 00 00", {}},
        // Each local by its own index.
        {"x est entier\ny est entier\nx = y", "9A 01 00 00 00", {}},
        {"x est entier\ny est entier\ny = 7", "A3 07 00 00 00 9E 01 00", {}},
        {"x est entier\ny est entier\ny++", "D8 01 00", {}},
        {"x est entier\nx = x + 1", "A2 00 00 A3 01 00 00 00 86 9E 00 00", {}},
        // Null is stored like any value.
        {"x est cha\xeene\nx = Null", "", {}},
        // The value, the target's reference, the operation.
        {"x est entier\nx += 2", "A3 02 00 00 00 19 00 00 0C", {}},
        {"x est entier\nx -= 2", "A3 02 00 00 00 19 00 00 0D", {}},
        // ++ and -- by the variable's type; a string refuses them.
        {"x est entier\nx++", "D8 00 00", {}},
        {"x est entier\nx--", "DB 00 00", {}},
        {"x est r\xe9" "el\nx++", "D9 00 00", {}},
        {"x est cha\xeene\nx++", "", {507}},
        {"x est cha\xeene\nx--", "", {530}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::string code = StatementCode(row);
        if (*row.tail) {
            EXPECT_EQ(code, row.tail);
        }
    }
}

TEST(AssignmentsTest, InitialValuesExchangeAndRelease) {
    compiler::doubles::CheckCodeRows({
        // A declaration's value is assigned to each declared name once it exists.
        {"x est entier = 5", "63 00 00 A3 05 00 00 00 9E 00 00", {}},
        {"x est entier\ny est entier = x", "63 00 00 63 01 00 9A 00 00 01 00", {}},
        {"x, y sont entiers = 2", "63 00 00 63 01 00 A3 02 00 00 00 9E 00 00 A3 02 00 00 00 9E 01 00", {}},
        // Both references, then F9.
        {"x est entier\ny est entier\nx <=> y", "63 00 00 63 01 00 19 00 00 19 01 00 F9", {}},
        // The element by reference, then 3F; a plain integer is not dynamic.
        {"x est tableau dynamique de 5 entiers\nlib\xe9rer x", "A3 05 00 00 00 67 00 00 01 19 00 00 3F", {}},
        {"x est entier\nlib\xe9rer x", "63 00 00", {130}},
    });
}

}  // namespace
