#include "compiler/fold/constant_folding.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "compiler/fold/argument_lists.h"
#include "compiler/fold/typed_variants.h"
#include "compiler/paths/access_path.h"
#include "compiler/front/counted_value.h"
#include "tests/compiler/paths/step_element_doubles.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "frame/memory/script_string.h"
#include "values/value.h"

using namespace compiler;
using compiler::doubles::FoldFixture;

namespace {

using doubles::Constant;
using doubles::Variable;

// Locals of every type the rules test: i integer, r real, s string, b boolean, t array, d dynamic.
struct Locals {
    Variable integer{8}, real{12}, string{19}, boolean{1}, array{83}, dynamic{50}, unicode{16};
    Constant five{5};
    void Declare(DeclaredNames& names) {
        names.Declare(u"i", 8, &integer);
        names.Declare(u"r", 8, &real);
        names.Declare(u"s", 8, &string);
        names.Declare(u"b", 8, &boolean);
        names.Declare(u"t", 8, &array);
        names.Declare(u"d", 8, &dynamic);
        names.Declare(u"u", 8, &unicode);
        names.Declare(u"CINQ", 5, &five);
    }
};

// The operator codes of the tree after folding, in pre-order.
void OperatorCodes(const AstNode* node, std::vector<uint32_t>& out) {
    if (!node) return;
    const uint32_t code = node->LeafCode();
    if (!node->child1 && !node->child2 && code && code != 264 && code != 267 && code != 269 && code != 270 &&
        code != 406 && code != 407 && code != 408)
        out.push_back(code);
    for (const AstNode* child : {node->child1, node->child2, node->child3, node->child4}) OperatorCodes(child, out);
}

// The first expression node of that kind, in pre-order.
AstNode* FindExpression(AstNode* node, uint32_t kind) {
    if (!node) return nullptr;
    if (node->child1 && node->child1->LeafCode() == kind && !node->child1->child1) return node;
    for (AstNode* child : {node->child1, node->child2, node->child3, node->child4})
        if (AstNode* found = FindExpression(child, kind)) return found;
    return nullptr;
}

std::string Shown(const CXValue* value) {
    if (!value) return "-";
    switch (value->Type()) {
        case 1: return *value->As<uint32_t>() ? "true" : "false";
        case 8: return std::to_string(*value->As<int32_t>());
        case 12: return std::to_string(*value->As<double>());
        default: return "type " + std::to_string(value->Type());
    }
}

struct Row {
    const char* text;
    std::string constant;
    uint16_t type;
    std::vector<uint32_t> operators;  // after folding
    std::vector<uint32_t> errors;
};

TEST(ConstantFoldingTest, EveryRuleThroughTheVM) {
    const Row rows[] = {
        // arithmetic
        {"1 + 2", "3", 8, {423}, {}},
        {"i + 2", "-", 8, {423}, {}},
        {"r * 2.5", "-", 12, {428}, {}},
        {"2.5 * 2.0", "5.000000", 12, {428}, {}},
        {"7 modulo 2", "1", 8, {468}, {}},
        {"r modulo r", "-", 12, {383}, {}},
        {"i - 1 / 2", "-", 12, {293, 426}, {}},
        {"d + 1", "-", 50, {292}, {}},
        {"t + \"x\"", "-", 19, {1000001u}, {}},
        {"s * 2", "-", 50, {297}, {502}},
        {"CINQ * 2", "10", 8, {424}, {}},
        // comparisons and Null
        {"1 < 2", "true", 1, {439}, {}},
        {"i >= 3", "-", 1, {442}, {}},
        {"s = \"a\"", "-", 1, {444}, {}},
        {"r <> 1.5", "-", 1, {431}, {}},
        {"i = Null", "-", 1, {458}, {}},
        {"Null <> i", "-", 1, {459}, {}},
        {"Null = Null", "true", 1, {291}, {}},
        {"Null <> Null", "false", 1, {286}, {}},
        {"Null < i", "-", 50, {289}, {537}},
        {"b < s", "-", 50, {289}, {502}},
        // string comparisons
        {"s ~= \"a\"", "-", 1, {449}, {}},
        {"s ~~ \"a\"", "-", 1, {450}, {}},
        {"s [= \"a\"", "-", 1, {451}, {}},
        {"u [= s", "-", 1, {284}, {}},
        {"i ~= s", "-", 50, {282}, {502}},
        // logic
        {"b ET b", "-", 1, {452}, {}},
        {"b _OU_ b", "-", 1, {464}, {}},
        {"PAS b", "-", 1, {454}, {}},
        {"PAS 1 = 2", "true", 1, {454, 438}, {}},
        {"i ET b", "-", 50, {353}, {523}},
        {"d OU b", "-", 1, {354}, {}},
        // unary
        {"-i", "-", 8, {295}, {}},
        {"-3", "-3", 8, {295}, {}},
        {"+4", "4", 8, {294}, {}},
        {"-s", "-", 50, {295}, {502}},
        // intervals
        {"5 < i <= 10", "-", 1, {356, 439, 441}, {}},
        {"1 < 2 <= 3", "true", 1, {356, 439, 441}, {}},
        {"3 <= 2 < 4", "false", 1, {356, 441, 439}, {}},
        {"i > 1 > 0", "-", 1, {356, 290, 290}, {536}},
        {"i = 1 A 10", "-", 1, {357, 291, 356, 441, 441}, {}},
        // other kinds
        {"i DANS (1, 2)", "-", 1, {412}, {}},
        {"SELON(i, 1, 2 SINON 3)", "-", 50, {372}, {}},
        {"b ? 1 SINON 2", "-", 50, {471}, {}},
        {"(1 + 2)", "3", 8, {271, 423}, {}},
        {"[1, 2]", "-", 83, {272}, {}},
    };
    for (const Row& row : rows) {
        FoldFixture fixture(row.text);
        ASSERT_NE(fixture.root, nullptr) << row.text;
        ASSERT_EQ(fixture.syntaxErrors, 0u) << row.text;
        Locals locals;
        locals.Declare(fixture.context->Declared());
        FoldResult folded;
        const CXValue* value = FoldConstantExpression(*fixture.context, fixture.root, folded);
        EXPECT_EQ(Shown(value), row.constant) << row.text;
        EXPECT_EQ(folded.type, row.type) << row.text;
        std::vector<uint32_t> operators;
        OperatorCodes(fixture.root, operators);
        std::vector<uint32_t> expected = row.operators;
        EXPECT_EQ(operators, expected) << row.text;
        EXPECT_EQ(fixture.Codes(), row.errors) << row.text;
        // A second fold gives the same result.
        FoldResult again;
        const CXValue* second = FoldConstantExpression(*fixture.context, fixture.root, again);
        const bool notAgain = !expected.empty() && ((expected[0] >= 457 && expected[0] <= 460) ||
                                                     expected[0] == variant::kArrayPlusString);
        if (!notAgain) {
            EXPECT_EQ(Shown(second), row.constant) << row.text << " again";
            EXPECT_EQ(again.type, row.type) << row.text << " again";
        }
    }
}

TEST(ConstantFoldingTest, NullFormsAreNotFoldedAgain) {
    FoldFixture fixture("i = Null");
    Locals locals;
    locals.Declare(fixture.context->Declared());
    FoldResult folded;
    FoldConstantExpression(*fixture.context, fixture.root, folded);
    EXPECT_EQ(folded.type, 1);
    FoldConstantExpression(*fixture.context, fixture.root, folded);
    EXPECT_EQ(folded.type, 0);
}

TEST(ConstantFoldingTest, OperandForms) {
    struct Case {
        const char* text;
        uint16_t type;
        int32_t kind;
        std::string constant;
        std::vector<uint32_t> errors;
    };
    const Case cases[] = {
        {"i", 8, 8, "-", {}},
        {"CINQ", 8, 5, "5", {}},
        {"Null", 50, 72, "-", {}},
        {"Inconnu", 50, 112, "-", {}},
        {"&i", 8, 0, "-", {}},
        {"\x08$v\x08", 19, 6, "-", {}},
        {"\x08?q\x08", 92, 0, "-", {}},
        // allocations and "*" stand as arguments
        {"f(allouer un Automation s)", 32, 86, "-", {}},
        {"f(allouer un Automation 3)", 50, 0, "-", {122}},
        {"f(allouer un Automation d)", 32, 86, "-", {}},
        {"f(allouer un \"Forme\")", 16421, 48, "-", {}},
        {"f(allouer un Forme::N)", 50, 0, "-", {104}},
        {"f(1, *)", 50, 78, "-", {}},
    };
    for (const Case& c : cases) {
        FoldFixture fixture(c.text);
        ASSERT_NE(fixture.root, nullptr) << c.text;
        Locals locals;
        locals.Declare(fixture.context->Declared());
        AstNode* node = fixture.root;
        if (c.text[0] == 'f') node = FindExpression(fixture.root, c.kind == 78 ? 391 : 314);
        ASSERT_NE(node, nullptr) << c.text;
        FoldResult folded;
        const CXValue* value = FoldConstantExpression(*fixture.context, node, folded);
        EXPECT_EQ(folded.type, c.type) << c.text;
        EXPECT_EQ(folded.elementKind, c.kind) << c.text;
        EXPECT_EQ(Shown(value), c.constant) << c.text;
        EXPECT_EQ(fixture.Codes(), c.errors) << c.text;
    }
}

TEST(ConstantFoldingTest, MultiLineStringsJoinTheirLines) {
    FoldFixture fixture("[\nabc\ndef\n]");
    ASSERT_NE(fixture.root, nullptr);
    FoldResult folded;
    const CXValue* value = FoldConstantExpression(*fixture.context, fixture.root, folded);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(folded.type, 19);
    ASSERT_EQ(value->Type(), 19);
    EXPECT_EQ(std::u16string(value->As<frame::CXScriptString>()->Text()), u"abc\r\ndef");
}

TEST(ConstantFoldingTest, VariantTableMapsBackToItsOperators) {
    for (uint32_t i = 0; i < kVariantRowCount; ++i) {
        const VariantRow& row = kVariantRows[i];
        for (uint32_t code : {row.op, row.integers, row.reals, row.strings, row.booleans}) {
            if (code) {
                EXPECT_EQ(BaseOperator(code), row.op) << code;
            }
        }
    }
    for (uint32_t code : {457u, 458u, 459u, 460u, 1000001u}) EXPECT_EQ(BaseOperator(code), 0u);
}

}  // namespace

namespace {

TEST(ArgumentListTest, MoreThanTheUsualSlotsFoldIntoSlotsOfTheirOwn) {
    std::string text = "[i";
    for (int n = 1; n < 300; ++n) text += ", " + std::to_string(n);
    text += "]";
    FoldFixture fixture(text);
    ASSERT_NE(fixture.root, nullptr);
    Locals locals;
    locals.Declare(fixture.context->Declared());
    AstNode* list = fixture.root->child2->child2;
    std::vector<std::unique_ptr<FoldedArgument>> slots;
    EXPECT_EQ(FoldExpressionList(*fixture.context, list, &slots), 300u);
    ASSERT_EQ(slots.size(), 300u);
    EXPECT_GT(slots.size(), kArgumentSlots);
    EXPECT_EQ(slots[0]->type.code, 8);
    EXPECT_EQ(slots[0]->elementKind, 8);
    EXPECT_EQ(slots[0]->constant, nullptr);
    ASSERT_NE(slots[299]->constant, nullptr);
    EXPECT_EQ(*slots[299]->constant->As<int32_t>(), 299);
    ArgumentNodes elements;
    EXPECT_EQ(CountArguments(list, elements), 300u);
    ASSERT_NE(ArgumentPath(elements[0]), nullptr);
    EXPECT_EQ(ArgumentPath(elements[0])->Current()->kind, 8);
    EXPECT_EQ(ArgumentPath(elements[1]), nullptr);
}

}  // namespace
