#include "compiler/procedure/parameter_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/declare/declaration_fixture.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;
using compiler::doubles::Hex;

namespace {

struct Record {
    uint32_t modeBits, index, defaultOffset;
    bool operator==(const Record&) const = default;
};

struct Row {
    const char* header;
    std::vector<uint32_t> errors;
    uint32_t count, withDefault, byAddress;
    uint8_t options;  // the procedure option bits after the list
    std::vector<Record> records;
    const char* code;  // the default-value code (hex)
};

TEST(ParameterListTest, ModesDefaultsRecordsAndCounters) {
    const Row rows[] = {
        // Dynamic without a type; 390 + 387 is 2 | 4, LOCAL 1 | 4, CONSTANT 2 | 8.
        {"PROCEDURE P(x, LOCAL y, CONSTANT z)", {}, 3, 0, 2, 0, {{6, 0, 0}, {5, 1, 0}, {10, 2, 0}}, ""},
        // 04, the skip to after the store, the value, 03 and the index; the
        // record's offset is the code after it minus 5.
        {"PROCEDURE P(x, y = 7)", {}, 2, 1, 2, 0, {{6, 0, 0}, {22, 1, 8}},
         "04 08 00 00 00 A3 07 00 00 00 03 01 00"},
        // Every mandatory parameter after an optional one: 204, and the counters still count.
        {"PROCEDURE P(x, y = 1, z, w)", {204, 204}, 4, 1, 4, 0, {{6, 0, 0}, {22, 1, 8}, {6, 2, 0}, {6, 3, 0}},
         "04 08 00 00 00 A3 01 00 00 00 03 01 00"},
        // A final `*` accepts further arguments and declares nothing.
        {"PROCEDURE P(x, *)", {}, 1, 0, 1, 0x4, {{6, 0, 0}}, ""},
        // `*` elsewhere: 211, and the rest of the list is not compiled.
        {"PROCEDURE P(x, *, y)", {211}, 1, 0, 1, 0, {{6, 0, 0}}, ""},
        // A fixed-size string is refused, a string of any size is not.
        {"PROCEDURE P(x est cha\xeene sur 5, y est cha\xeene)", {140}, 2, 0, 2, 0, {{6, 0, 0}, {6, 1, 0}}, ""},
        // A duplicate name: counted, no record and no default code.
        {"PROCEDURE P(x, x = 2)", {126}, 2, 1, 2, 0, {{6, 0, 0}}, ""},
        {"PROCEDURE P()", {}, 0, 0, 0, 0, {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.header);
        DeclarationFixture fixture(row.header);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        CodeGenContext& context = *fixture.context;
        CompileParameters(context, fixture.root->child1);
        EXPECT_EQ(fixture.Reports(), row.errors);
        EXPECT_EQ(context.parameters.count, row.count);
        EXPECT_EQ(context.parameters.withDefault, row.withDefault);
        EXPECT_EQ(context.parameters.byAddress, row.byAddress);
        EXPECT_EQ(context.procedureOptions, row.options);
        std::vector<Record> records;
        for (const ParameterRecord& r : context.parameters.records) {
            EXPECT_FALSE(r.local);
            records.push_back({r.modeBits, r.variableIndex, r.defaultOffset});
        }
        EXPECT_EQ(records, row.records);
        EXPECT_EQ(Hex(*fixture.code, 0), row.code);
        for (const ParameterRecord& r : context.parameters.records)
            EXPECT_EQ(context.declarations.globals.at(r.variableIndex)->entry.value.flags, r.modeBits);
    }
}

TEST(ParameterListTest, UnderOptionBit2ParametersAreLocals) {
    DeclarationFixture fixture("PROCEDURE P(x, y = 1)");
    CodeGenContext& context = *fixture.context;
    context.procedureOptions = procedure_option::kParametersAsLocals;
    CompileParameters(context, fixture.root->child1);
    EXPECT_TRUE(fixture.Reports().empty());
    ASSERT_EQ(context.parameters.records.size(), 2u);
    EXPECT_TRUE(context.parameters.records[1].local);
    EXPECT_EQ(context.declarations.locals.size(), 2u);
    EXPECT_TRUE(context.declarations.globals.empty());
    // Each parameter restarts the third counter from the fourth (cleared with the header) and counts itself.
    EXPECT_EQ(context.parameters.byAddress, 1u);
}

TEST(ParameterListTest, NoHeaderCompilesNothing) {
    DeclarationFixture fixture("x est entier");
    CompileParameters(*fixture.context, fixture.root->child1);
    EXPECT_EQ(fixture.context->parameters.count, 0u);
    EXPECT_EQ(fixture.code->Used(), 0u);
}

}  // namespace
