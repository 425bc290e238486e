#include "compiler/declare/variable_declarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/context/symbol_finders.h"
#include "compiler/declare/variable_creation.h"
#include "tests/compiler/declare/declaration_fixture.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;

namespace {

constexpr uint32_t kIsStatement = 352;
constexpr uint32_t kExternNames = 398;

struct Row {
    const char* text;
    uint32_t level;
    std::vector<uint32_t> errors;
    std::vector<std::u16string> declared;  // locals, or globals at level 1
    std::vector<uint8_t> code;
    uint64_t globalSize = 0;
};

// Every declaration statement of the text, in order.
void CompileAll(DeclarationFixture& fixture, AstNode* node) {
    if (!node) return;
    if (node->child1 && !node->child1->child1) {
        if (node->FormCode() == kIsStatement) return CompileVariableList(*fixture.context, node->child2, node->child3);
        if (node->FormCode() == kExternNames) return CompileDeclarationNames(*fixture.context, node->child2);
    }
    for (AstNode* child : {node->child1, node->child2, node->child3, node->child4}) CompileAll(fixture, child);
}

TEST(VariableDeclarationsTest, LocalsGlobalsExternalsAndTheirCreationCode) {
    const Row rows[] = {
        {"x est entier", 0, {}, {u"x"}, {0x63, 0, 0}},
        {"x, y est entier", 0, {}, {u"x", u"y"}, {0x63, 0, 0, 0x63, 1, 0}},
        // Locals are not checked against each other.
        {"x est entier\nX est r\xe9" "el", 0, {}, {u"x", u"X"}, {0x63, 0, 0, 0x63, 1, 0}},
        {"x est entier sur 3 octets", 0, {108}, {}, {}},
        {"x est entier\ny est r\xe9" "el", 1, {}, {u"x", u"y"}, {0x64, 0, 0, 0x64, 1, 0}, 12},
        {"x est entier\nx est entier", 1, {126}, {u"x"}, {0x64, 0, 0}, 4},
        {"x est tableau de 5 par 3 entier", 0, {}, {u"x"},
         {0xA3, 5, 0, 0, 0, 0xA3, 3, 0, 0, 0, 0x67, 0, 0, 2}},
        {"x est tableau dynamique", 0, {}, {u"x"}, {0x63, 0, 0}},
        // A dimension is folded with the type, and emitted as folded: its error comes once.
        {"x est tableau de (1 + \"a\") entier", 0, {502}, {u"x"},
         {0xA3, 1, 0, 0, 0, 0xE0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2D, 0x67, 0, 0, 1}},
        {"x est tableau associatif de entier", 1, {}, {u"x"}, {0x0B, 0x0B, 0x0B, 0x0B, 0x07, 0x27, 0, 0}, 4},
        // So is an Automation object's name.
        {"x est objet Automation (1 + \"a\")", 0, {502}, {u"x"},
         {0xA3, 1, 0, 0, 0, 0xE0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2D, 0x1B, 1, 0, 0}},
        {"EXTERNE v, w\nEXTERNE V", 0, {129}, {}, {}},
        {"EXTERNE v\nv est entier", 1, {126}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        fixture.context->declarations.level = row.level;
        CompileAll(fixture, fixture.root);
        EXPECT_EQ(fixture.Reports(), row.errors);
        const auto& made = row.level ? fixture.context->declarations.globals : fixture.context->declarations.locals;
        std::vector<std::u16string> names;
        for (const auto& variable : made) names.push_back(variable->entry.name);
        EXPECT_EQ(names, row.declared);
        EXPECT_EQ(std::vector<uint8_t>(fixture.code->Data(), fixture.code->Data() + fixture.code->Used()), row.code);
        EXPECT_EQ(fixture.context->declarations.globalSize, row.globalSize);
    }
}

TEST(VariableDeclarationsTest, LabelsDoNotConflictAndCountersOnlyWithinTheirLines) {
    DeclarationFixture fixture("x est entier\ni est entier");
    DeclaredName counter;
    counter.kind = symbol_kind::kLocalCounter;
    counter.firstLine = 10;
    counter.lastLine = 12;
    fixture.context->Declared().Declare(u"x", symbol_kind::kLabel, nullptr);
    fixture.context->Declared().Declare(u"i", counter);
    CompileAll(fixture, fixture.root);
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{});
    EXPECT_EQ(fixture.context->declarations.locals.size(), 2u);
    fixture.context->currentLine = 11;
    EXPECT_FALSE(CheckDeclarationConflict(*fixture.context, u"i", kGlobalScopeClass, 8, nullptr));
}

TEST(VariableDeclarationsTest, GlobalKindsOfCodeInAConditionalZone) {
    for (const uint32_t kind : {25u, 43u, 47u, 209u}) {
        DeclarationFixture fixture("x est entier");
        fixture.context->declarations.codeKind = kind;
        fixture.context->declarations.conditionalCounter = 1;
        CompileAll(fixture, fixture.root);
        EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{136});
        EXPECT_TRUE(fixture.context->declarations.locals.empty());
    }
    DeclarationFixture outside("x est entier");
    outside.context->declarations.codeKind = 43;
    CompileAll(outside, outside.root);
    EXPECT_TRUE(outside.context->declarations.madeGlobal);
    EXPECT_TRUE(outside.context->declarations.locals.empty());
}

TEST(VariableDeclarationsTest, DimensionExpressionsAreCountedAndChecked) {
    struct DimensionRow {
        const char* text;
        uint32_t count;
        std::vector<uint32_t> errors;
    };
    const DimensionRow rows[] = {
        {"x est tableau de 5 par 3 entier", 2, {}},
        {"x est tableau de 1,2,3,4,5,6,7,8,9,10,11 entier", 0, {112}},
        {"x est tableau de \"a\" entier", 0, {116}},
    };
    for (const DimensionRow& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        AstNode* declaration = DeclarationFixture::Find(kIsStatement, fixture.root);
        AstNode* dimensions = declaration->child3->child1->child2->child1;
        EXPECT_EQ(CountDimensionExpressions(*fixture.context, dimensions), row.count);
        EXPECT_EQ(fixture.Reports(), row.errors);
    }
}

// A value that several variables share is folded once: its error comes
// once, and each variable still gets the value the fold computed. One
// fixture at a time: each sets up the thread's allocator.
TEST(VariableDeclarationsTest, ASharedInitialValueIsFoldedOnce) {
    {
        DeclarationFixture refused("x, y est entier = 1 + \"a\"");
        CompileAll(refused, refused.root);
        EXPECT_EQ(refused.Reports(), std::vector<uint32_t>({502}));
    }
    DeclarationFixture shared("x, y est entier = 2 + 3");
    CompileAll(shared, shared.root);
    EXPECT_EQ(shared.Reports(), std::vector<uint32_t>{});
    // Both created, then 5 stored into each.
    const std::vector<uint8_t> code = {0x63, 0, 0, 0x63, 1, 0,
                                       0xA3, 5, 0, 0, 0, 0x9E, 0, 0,
                                       0xA3, 5, 0, 0, 0, 0x9E, 1, 0};
    EXPECT_EQ(std::vector<uint8_t>(shared.code->Data(), shared.code->Data() + shared.code->Used()), code);
}

}  // namespace
