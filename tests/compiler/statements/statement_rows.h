// Rows of statement texts compiled as a body of dynamic code, each with the
// code (hex) and the reports it must give.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/labels.h"
#include "compiler/statements/statement_compiler.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/declare/declaration_fixture.h"

namespace compiler::doubles {

struct CodeRow {
    const char* text;
    const char* code;  // hex of the whole body; empty: not compared
    std::vector<uint32_t> errors;
    uint32_t codeKind = 0;  // the kind of code compiled (bit 0 allows globals)
};

// The body, then the GOTOs, as the procedure writer runs them.
inline void CompileBody(DeclarationFixture& fixture, uint32_t codeKind) {
    ASSERT_EQ(fixture.syntaxErrors, 0u);
    fixture.context->declarations.codeKind = codeKind;
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    ResolveGotos(*fixture.context);
}

// Every row's reports and code; the jump stacks are balanced after each.
inline void CheckCodeRows(const std::vector<CodeRow>& rows) {
    for (const CodeRow& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        CompileBody(fixture, row.codeKind);
        EXPECT_EQ(fixture.Reports(), row.errors);
        if (*row.code) {
            EXPECT_EQ(Hex(*fixture.code), row.code);
        }
        const StatementState& state = fixture.context->statements;
        EXPECT_TRUE(state.loopExits.empty());
        EXPECT_TRUE(state.loopStarts.empty());
        EXPECT_TRUE(state.branchEnds.empty());
        EXPECT_EQ(state.loopDepth, -1);
        EXPECT_EQ(state.openLoopCount, 0u);
    }
}

// The kind of code that allows globals (bit 0).
inline constexpr uint32_t kGlobalsAllowed = 1;

// CheckCodeRows with globals allowed in every row.
inline void CheckRowsWithGlobals(std::vector<CodeRow> rows) {
    for (CodeRow& row : rows) row.codeKind = kGlobalsAllowed;
    CheckCodeRows(rows);
}

}  // namespace compiler::doubles
