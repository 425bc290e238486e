#include "compiler/emit/expression_emitter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "compiler/codegen/code_buffer.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_opcodes.h"
#include "frame/memory/script_buffer.h"
#include "frame/memory/script_string.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "values/value.h"

using namespace compiler;
using compiler::doubles::FoldFixture;

namespace {

std::string Hex(const CodeBuffer& code, uint32_t from = 0) {
    std::string out;
    char byte[4];
    for (uint32_t i = from; i < code.Used(); ++i) {
        std::snprintf(byte, sizeof byte, "%02X", code.Data()[i]);
        if (!out.empty()) out += ' ';
        out += byte;
    }
    return out;
}

// The kind node of the root gets `code` before the tree is emitted unfolded.
std::string EmitAs(const char* text, uint32_t code, uint32_t mode, int32_t* result = nullptr) {
    FoldFixture fixture(text);
    if (!fixture.root) return "no tree";
    if (code) fixture.root->child1->GetLeafRaw()->span.code = code;
    const int32_t answer = EmitExpression(*fixture.context, fixture.root, mode);
    if (result) *result = answer;
    return Hex(*fixture.code);
}

// Operators over the literals 1 and 2 (A3 01000000, A3 02000000), in both modes.
TEST(ExpressionEmitterTest, OperatorOpcodesInValueAndConditionMode) {
    struct Row {
        uint32_t code;
        const char* value;
        const char* condition;  // null: the same, no jump
    };
    const Row rows[] = {
        {291, "34", "CF"}, {286, "31", "CC"}, {289, "32", "CD"}, {287, "33", "CE"}, {288, "35", "D0"},
        {290, "36", "D1"}, {282, "38", "D2"}, {283, "85", "D3"}, {284, "7F", "D4"}, {353, "2A", "B0"},
        {354, "2B", "B1"}, {432, "97", "C7"}, {431, "94", "C4"}, {433, "95", "C5"}, {435, "96", "C6"},
        {436, "98", "C8"}, {434, "99", "C9"}, {438, "91", "C1"}, {437, "8E", "BE"}, {439, "8F", "BF"},
        {441, "90", "C0"}, {442, "92", "C2"}, {440, "93", "C3"}, {444, "AA", "B9"}, {443, "A7", "B6"},
        {445, "A8", "B7"}, {447, "A9", "B8"}, {448, "AB", "BA"}, {446, "AC", "BB"}, {449, "AE", "BC"},
        {450, "AF", "BD"}, {451, "CA", "CB"}, {452, "A4", "B3"}, {453, "A5", "B4"},
        {292, "2D", nullptr}, {293, "2E", nullptr}, {297, "2F", nullptr}, {296, "30", nullptr}, {383, "37", nullptr},
        {423, "86", nullptr}, {425, "87", nullptr}, {424, "88", nullptr}, {426, "89", nullptr}, {468, "49", nullptr},
        {427, "8A", nullptr}, {429, "8B", nullptr}, {428, "8C", nullptr}, {430, "8D", nullptr}, {455, "AD", nullptr},
    };
    const std::string operands = "A3 01 00 00 00 A3 02 00 00 00 ";
    for (const Row& row : rows) {
        int32_t result = -1;
        EXPECT_EQ(EmitAs("1 + 2", row.code, 0, &result), operands + row.value) << row.code;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(EmitAs("1 + 2", row.code, emit_mode::kConditionMode, &result),
                  operands + (row.condition ? row.condition : row.value))
            << row.code;
        EXPECT_EQ(result, row.condition ? 1 : 0) << row.code;
    }
    EXPECT_EQ(kOperatorOpcodeCount, sizeof(rows) / sizeof(rows[0]) + 2);  // the two PAS rows below
}

TEST(ExpressionEmitterTest, UnaryOperatorsAndNullTests) {
    struct Row {
        const char* text;
        uint32_t code, mode;
        const char* bytes;
        int32_t result;
    };
    const Row rows[] = {
        {"PAS 1", 355, 0, "A3 01 00 00 00 39", 0},
        {"PAS 1", 355, emit_mode::kConditionMode, "A3 01 00 00 00 B2", 1},
        {"PAS 1", 454, 0, "A3 01 00 00 00 A6", 0},
        {"PAS 1", 454, emit_mode::kConditionMode, "A3 01 00 00 00 B5", 1},
        {"-1", 295, 0, "A3 01 00 00 00 2C", 0},
        {"+1", 294, 0, "A3 01 00 00 00", 0},
        {"1 = 2", 457, 0, "A3 02 00 00 00 16", 0},
        {"1 = 2", 458, emit_mode::kConditionMode, "A3 01 00 00 00 17", 1},
        {"1 = 2", 459, 0, "A3 02 00 00 00 41", 0},
        {"1 = 2", 460, emit_mode::kConditionMode, "A3 01 00 00 00 42", 1},
    };
    for (const Row& row : rows) {
        int32_t result = -1;
        EXPECT_EQ(EmitAs(row.text, row.code, row.mode, &result), row.bytes) << row.code;
        EXPECT_EQ(result, row.result) << row.code;
    }
}

TEST(ExpressionEmitterTest, ControlFormsWithTheirJumps) {
    struct Row {
        const char* text;
        uint32_t code, mode;
        const char* bytes;
    };
    const char* t = "4B 01 00 01 00 01 00 00 00 00 00 00 00 00 00";  // true
    const char* f = "4B 01 00 01 00 00 00 00 00 00 00 00 00 00 00";  // false
    char andThen[256], andThenCondition[256], orElse[256], andBooleans[256];
    // operand 1; 178 -> A; false; 20 -> B; A: operand 2; B
    std::snprintf(andThen, sizeof andThen, "A3 01 00 00 00 B2 14 00 00 00 %s 14 05 00 00 00 A3 02 00 00 00", f);
    std::snprintf(andThenCondition, sizeof andThenCondition,
                  "A3 01 00 00 00 B2 14 00 00 00 %s 14 08 00 00 00 A3 02 00 00 00 62 01 00", f);
    std::snprintf(orElse, sizeof orElse, "A3 01 00 00 00 15 14 00 00 00 %s 14 05 00 00 00 A3 02 00 00 00", t);
    std::snprintf(andBooleans, sizeof andBooleans, "A3 01 00 00 00 A1 14 00 00 00 %s 14 05 00 00 00 A3 02 00 00 00", f);
    const Row rows[] = {
        {"1 _ET_ 2", 0, 0, andThen},
        {"1 _ET_ 2", 0, emit_mode::kConditionMode, andThenCondition},
        {"1 _OU_ 2", 0, 0, orElse},
        {"1 _OU_ 2", 464, emit_mode::kConditionMode, orElse},
        {"1 _ET_ 2", 463, emit_mode::kConditionMode, andBooleans},
        {"1 DANS (2, 3)", 0, 0, "A3 01 00 00 00 A3 02 00 00 00 A3 03 00 00 00 F7 02 00 00 00"},
        {"1 < 2 <= 3", 0, 0, "A3 01 00 00 00 A3 02 00 00 00 A3 03 00 00 00 F1 32 33"},
        {"SELON(1, 2, 3)", 0, 0,
         "A3 01 00 00 00 07 32 02 00 00 00 0C 00 00 00 16 00 00 00 00 00 00 00 "
         "A3 02 00 00 00 14 0A 00 00 00 A3 03 00 00 00 14 00 00 00 00"},
        {"SELON(1, 2 SINON 3)", 0, 0,
         "A3 01 00 00 00 07 32 01 00 00 00 08 00 00 00 12 00 00 00 A3 02 00 00 00 14 05 00 00 00 A3 03 00 00 00"},
        {"[1, 2]", 0, 0, "A3 01 00 00 00 A3 02 00 00 00 07 04 02 00 00 00"},
    };
    for (const Row& row : rows) EXPECT_EQ(EmitAs(row.text, row.code, row.mode), row.bytes) << row.text << " " << row.mode;
}

TEST(ExpressionEmitterTest, StrictInJumpsToTheMatch) {
    const std::string f = "4B 01 00 01 00 00 00 00 00 00 00 00 00 00 00";
    const std::string t = "4B 01 00 01 00 01 00 00 00 00 00 00 00 00 00";
    // value; 246 0, element, 204 -> T; 70, false, 20 -> E; T: 70, true; E
    EXPECT_EQ(EmitAs("1 _DANS_ (2)", 0, 0),
              "A3 01 00 00 00 F6 00 A3 02 00 00 00 CC 15 00 00 00 46 " + f + " 14 10 00 00 00 46 " + t);
}

TEST(ExpressionEmitterTest, ConstantsInTheirEncodings) {
    FoldFixture fixture("1");
    CodeGenContext& context = *fixture.context;
    CXValue integer(258), boolean, real, empty, null(5), text, bytes;
    CXValue::SetType1(&boolean, 1);
    CXValue::SetType12(&real, 1.0);
    null.SetNullFlag(true);
    CXValue::SetType18(&text, u"ab");
    const frame::CXScriptBuffer buffer("xyz", 3);
    CXValue::SetType28(&bytes, &buffer);
    struct Row {
        const CXValue* value;
        const char* bytes;
    };
    const Row rows[] = {
        {&integer, "A3 02 01 00 00"},
        {&boolean, "4B 01 00 01 00 01 00 00 00 00 00 00 00 00 00"},
        {&real, "4B 0C 00 01 00 00 00 00 00 00 00 F0 3F 00 00"},
        {&empty, "0B"},
        {&null, "4B 08 01 01 00 00 00 00 00 00 00 00 00 00 00"},
        {&text, "E0 00 00 00 00 00 00 00 00"},
        {&bytes, "4B 1C 00 00 00 03 00 00 00 78 79 7A"},
    };
    for (const Row& row : rows) {
        const uint32_t start = fixture.code->Used();
        ASSERT_EQ(EmitConstant(context, *row.value), 1);
        EXPECT_EQ(Hex(*fixture.code, start), row.bytes) << int(row.value->Type());
    }
    // A second use of a text links to the first.
    const uint32_t start = fixture.code->Used();
    EmitConstant(context, text);
    EXPECT_NE(Hex(*fixture.code, start), "E0 00 00 00 00 00 00 00 00");
}

TEST(ExpressionEmitterTest, FoldedExpressionsAreOneLiteral) {
    {
        FoldFixture fixture("(1 + 2) * 3");
        EXPECT_EQ(CompileExpression(*fixture.context, fixture.root), 0);
        EXPECT_EQ(Hex(*fixture.code), "A3 09 00 00 00");
    }
    TypeDesc type;
    FoldFixture typed("1.5 < 2.5");
    CompileExpression(*typed.context, typed.root, &type);
    EXPECT_EQ(type.code, 1);
    EXPECT_EQ(Hex(*typed.code), "4B 01 00 01 00 01 00 00 00 00 00 00 00 00 00");
}

TEST(ExpressionEmitterTest, ExtractionWithoutThirdOperandEmitsAnEmptyValue) {
    EXPECT_EQ(EmitAs("1 + 2", 273, 0), "A3 01 00 00 00 A3 02 00 00 00 0B 07 16");
}

}  // namespace
