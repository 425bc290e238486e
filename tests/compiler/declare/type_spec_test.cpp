/*
 * Compiles declarations written as source text and checks the type that CompileTypeSpec fills in,
 * its result and the reports made on the way. In these tables the result is 1 when the type is
 * usable, 2 with type code 50 when it is refused, and 0 for a structure, which goes into the
 * context's declaration list instead. The type's node is found by taking the declaration node from
 * the parsed tree and following its third child to that node's first. The last test parses
 * declared names directly and needs no context.
 */
#include "compiler/declare/type_spec.h"

#include "compiler/declare/declared_identifier.h"
#include "compiler/declare/structure_types.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/symbols/symbol_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/types/array_description.h"
#include "compiler/types/type_desc.h"
#include "tests/compiler/declare/declaration_fixture.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;

namespace {

// The form code of a declaration node. Find searches in pre-order, so for a structure it returns
// the outer declaration and not one of its members.
constexpr uint32_t kIsStatement = 352;

// A report does not always mean refusal: the rows with 2101, 2102, 2103 and 142 still give result
// 1.
struct Row {
    const char* text;
    int32_t result;
    uint16_t code;
    uint32_t word;
    std::vector<uint32_t> errors;
    uint32_t targetCode = 0;
};

// A numeric's word: the total digits in the second byte, the decimals in the first.
constexpr uint32_t Numeric(uint32_t digits, uint32_t decimals) { return digits << 8 | decimals; }

TEST(TypeSpecTest, EveryNodeRow) {
    // Some literals are split after an accented letter because a hex escape takes in every hex
    // digit that follows: "\xe9en" would read the e as part of the number. In "num\xe9rique" the r
    // ends the escape by itself. For numerics the two arguments add up: (28, 10) gives 38 total
    // digits and the word 38 * 256 + 10 = 9738, while (30, 10) would need 40 and is refused.
    const Row rows[] = {
        {"x est bool\xe9" "en", 1, 1, 0, {}},
        {"x est caract\xe8" "re", 1, 17, 0, {}},
        {"x est mon\xe9" "taire", 1, 10, 0, {}},
        {"x est entier syst\xe8" "me", 1, 14, 0, {}},
        {"x est entier", 1, 8, 0, {}},
        {"x est entier sur 1 octet", 1, 6, 0, {}},
        {"x est entier sur 2 octets", 1, 7, 0, {}},
        {"x est entier sur 4 octets", 1, 8, 0, {}},
        {"x est entier sur 8 octets", 1, 9, 0, {}},
        {"x est entier sur 3 octets", 2, 50, 0, {108}},
        {"x est entier sur 2+2 octets", 1, 8, 0, {}},
        {"x est entier sans signe", 1, 4, 0, {}},
        {"x est entier sans signe sur 1 octet", 1, 2, 0, {}},
        {"x est entier sans signe sur 2 octets", 1, 3, 0, {}},
        {"x est entier sans signe sur 8 octets", 1, 5, 0, {}},
        {"x est entier sans signe sur 5 octets", 2, 50, 0, {108}},
        {"x est r\xe9" "el", 1, 12, 0, {}},
        {"x est r\xe9" "el sur 4", 1, 11, 0, {}},
        {"x est r\xe9" "el sur 2", 2, 50, 0, {108}},
        {"x est num\xe9rique", 1, 13, Numeric(38, 6), {}},
        {"x est num\xe9rique(10)", 1, 13, Numeric(10, 0), {}},
        {"x est num\xe9rique(28, 10)", 1, 13, Numeric(38, 10), {}},
        {"x est num\xe9rique(30, 10)", 2, 50, 0, {147}},
        {"x est num\xe9rique(39)", 2, 50, 0, {147}},
        {"x est cha\xeene", 1, 19, 0, {}},
        {"x est cha\xeene 10", 1, 19, 10, {}},
        {"x est cha\xeene 0", 2, 50, 0, {135}},
        {"x est cha\xeene 2147483392", 1, 19, 2147483392, {}},
        {"x est cha\xeene fixe 5", 1, 22, 5, {}},
        {"x est cha\xeene fixe 0", 2, 50, 0, {109}},
        {"x est cha\xeene ASCIIZ 5", 1, 23, 5, {}},
        {"x est cha\xeene Pascal 255", 1, 21, 255, {}},
        {"x est cha\xeene Pascal 256", 2, 50, 0, {111}},
        {"x est cha\xeene fixe \"a\"", 2, 50, 0, {141}},
        {"x est UNICODE cha\xeene", 1, 16, 0, {}},
        {"x est UNICODE cha\xeene sur 1073741696", 1, 16, 1073741696, {}},
        {"x est UNICODE cha\xeene sur 1073741697", 2, 50, 0, {135}},
        {"x est entier court", 1, 2, 0, {2101}},
        {"x est entier long", 1, 8, 0, {2102}},
        {"x est r\xe9" "el double", 1, 12, 0, {2103}},
        {"x est Inconnu", 2, 50, 0, {103}},
        {"x est Inconnu dynamique", 2, 50, 0, {103}},
        {"x est objet dynamique", 1, 16421, 0, {}},
        {"x est objet Automation 5", 2, 50, 0, {122}},
        {"x est objet Automation dynamique", 1, 4128, 0, {}},
        {"x est tableau dynamique", 1, 0x1022, 0, {}},
        {"x est tableau associatif de entier", 1, 62, 0, {}},
        {"x est tableau associatif (\"a\") de entier", 2, 50, 0, {143}},
        // Restricted target: fixed strings refused, UNICODE becomes a string.
        {"x est cha\xeene fixe 5", 2, 50, 0, {134}, 3},
        {"x est UNICODE cha\xeene sur 5", 1, 19, 5, {}, 3},
        {"x est objet Automation dynamique", 1, 4128, 0, {142}, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        // Set before compiling, since the same text can be accepted or refused depending on the
        // target: a fixed string of 5 gives code 22 in the plain row and is refused under target
        // code 3.
        fixture.target.targetCode = row.targetCode;
        AstNode* declaration = DeclarationFixture::Find(kIsStatement, fixture.root);
        ASSERT_NE(declaration, nullptr);
        TypeDesc type;
        EXPECT_EQ(CompileTypeSpec(*fixture.context, declaration->child3->child1, type, declaration->child2), row.result);
        EXPECT_EQ(type.code, row.code);
        // A counted type, such as an array, is not compared by its value, so the word written in
        // such a row has no effect.
        if (!type.IsCounted()) {
            EXPECT_EQ(type.Value(), row.word);
        }
        // The whole list is compared, so an extra warning fails a row just as a missing error
        // does.
        EXPECT_EQ(fixture.Reports(), row.errors);
    }
}

// The dimensions count only where the result is 1. The nesting stands for the declaration that
// would surround this one.
struct ArrayRow {
    const char* text;
    int32_t result;
    uint16_t code;
    std::vector<uint32_t> dimensions;
    std::vector<uint32_t> errors;
    uint32_t nesting = 0;
};

TEST(TypeSpecTest, ArraysAndTheirDimensions) {
    // Ten dimensions pass and eleven are refused. An array that is not fixed keeps the number of
    // its dimensions but not their sizes, so "5 par 3" gives {0, 0}; inside a structure the size
    // is kept, giving {5}. Inside a composite, a sized array is refused with 137, while a dynamic
    // one is reported with 138 and still accepted.
    const ArrayRow rows[] = {
        {"x est tableau fixe de 5 par 3 entier", 1, 34, {5, 3}, {}},
        {"x est tableau fixe de -1 entier", 2, 50, {}, {115}},
        {"x est tableau fixe de 1,1,1,1,1,1,1,1,1,1,1 entier", 2, 50, {}, {112}},
        {"x est tableau fixe de 1,1,1,1,1,1,1,1,1,1 entier", 1, 34, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}},
        {"x est tableau fixe de 1.5 entier", 2, 50, {}, {116}},
        // The element count times the element size passes 2^32 - 1 at the third dimension.
        {"x est tableau fixe de 65536 par 16384 par 2 entier", 2, 50, {}, {108}},
        {"x est tableau de 5 par 3 entier", 1, 0x1022, {0, 0}, {}},
        {"x est tableau de \"a\" entier", 2, 50, {}, {116}},
        {"x est tableau de -2 entier", 2, 50, {}, {115}},
        {"x est tableau LOCAL 5 entier", 1, 0x1022, {0}, {}},
        {"x est tableau de 5 entier", 2, 50, {}, {137}, kInsideComposite},
        {"x est tableau dynamique", 1, 0x1022, {}, {138}, kInsideComposite},
        {"x est tableau de 5 entier", 1, 0x1022, {5}, {}, kInsideStructure},
    };
    for (const ArrayRow& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        // Set by hand so that one line of text can be compiled as if it were a member, without an
        // outer declaration around it.
        fixture.context->declarations.nesting = row.nesting;
        AstNode* declaration = DeclarationFixture::Find(kIsStatement, fixture.root);
        ASSERT_NE(declaration, nullptr);
        TypeDesc type;
        EXPECT_EQ(CompileTypeSpec(*fixture.context, declaration->child3->child1, type, declaration->child2), row.result);
        EXPECT_EQ(type.code, row.code);
        EXPECT_EQ(fixture.Reports(), row.errors);
        // A refused type has no array description to look into.
        if (row.result != 1) continue;
        const auto* array = static_cast<const ArrayDescription*>(type.Description());
        ASSERT_NE(array, nullptr);
        // Just the first dimensionCount entries are taken as the array's dimensions.
        std::vector<uint32_t> dimensions(array->dimensions.begin(), array->dimensions.begin() + array->dimensionCount);
        EXPECT_EQ(dimensions, row.dimensions);
        // The lowest flag bit must be set for the row declared LOCAL and clear in the others.
        EXPECT_EQ(array->flags & 1, std::string(row.text).find("LOCAL") != std::string::npos ? 1u : 0u);
    }
}

}  // namespace

namespace {

// The first letter of the text chooses the checks: "s" for a structure, anything else for a
// composite.
struct ScopeRow {
    const char* text;
    std::vector<uint32_t> errors;
    std::vector<std::u16string> members;
};

// The members of a declared structure (from the context's list) or of a composite type.
std::vector<std::u16string> MemberNames(const TypeDescription* description) {
    std::vector<std::u16string> names;
    // A description of another kind, or a null one, gives an empty list of names.
    if (const auto* scope = dynamic_cast<const SymbolTable*>(description))
        for (const auto& member : scope->members) names.push_back(member->name);
    return names;
}

TEST(TypeSpecTest, StructuresAndComposites) {
    // A faulty member is dropped without ending the block: after the array of -1, w is still
    // added. Names compare without regard to case in a structure, so V repeats v and the first
    // stays. A structure cannot contain itself directly, but a dynamic member of its own type is
    // accepted. Constants, inheritance and access sections are refused with a code of their own
    // each, different for structures and composites.
    const ScopeRow rows[] = {
        {"s est structure\n v est entier\n w est cha\xeene\nFIN", {}, {u"v", u"w"}},
        {"s est structure\n v est entier\n V est r\xe9" "el\nFIN", {1037}, {u"v"}},
        {"s est structure\n v est s\nFIN", {1066}, {}},
        {"s est structure\n v est s dynamique\nFIN", {}, {u"v"}},
        {"s est structure\n v est tableau fixe de -1 entier\n w est entier\nFIN", {115}, {u"w"}},
        {"s est structure\n CONSTANT K = 1\n h\xe9rite de Base\n PUBLIC\nFIN", {1031, 1032, 1033}, {}},
        {"c est compos\xe9 de\n v est entier\n v est entier\nFIN", {1050}, {u"v"}},
        {"c est compos\xe9 de\n v est tableau de 5 entier\nFIN", {137}, {}},
        {"c est compos\xe9 de\n v est tableau dynamique\nFIN", {138}, {u"v"}},
        {"c est compos\xe9 de\n CONSTANT K = 1\n h\xe9rite de Base\n PUBLIC\nFIN", {1047, 1048, 1049}, {}},
    };
    for (const ScopeRow& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        ASSERT_EQ(fixture.syntaxErrors, 0u);
        AstNode* declaration = DeclarationFixture::Find(kIsStatement, fixture.root);
        ASSERT_NE(declaration, nullptr);
        TypeDesc type;
        const int32_t result = CompileTypeSpec(*fixture.context, declaration->child3->child1, type, declaration->child2);
        EXPECT_EQ(fixture.Reports(), row.errors);
        // Nesting must be back at 0 even when members were refused, or the next declaration would
        // be compiled as if it were inside this one.
        EXPECT_EQ(fixture.context->declarations.nesting, 0u);
        // A structure gives no type to the caller; it is reached through the context's list, and
        // later by name. A composite has no name to be found by, so its description comes back in
        // the type itself.
        if (row.text[0] == 's') {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(fixture.context->declarations.list.scopes.size(), 1u);
            EXPECT_EQ(MemberNames(fixture.context->declarations.list.scopes.front()), row.members);
            TypeDesc found;
            // Asked for as "S" although declared as "s", so the search ignores case.
            EXPECT_TRUE(FindDeclaredStructure(*fixture.context, u"S", found));
            EXPECT_EQ(found.code, 36);
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(type.code, 35);
        EXPECT_EQ(MemberNames(type.Description()), row.members);
    }
}

TEST(TypeSpecTest, StructureMembersThatAreDynamicArraysAreWarnedOf) {
    DeclarationFixture fixture("s est structure\n t est tableau dynamique\n n est entier\nFIN");
    AstNode* declaration = DeclarationFixture::Find(kIsStatement, fixture.root);
    TypeDesc type;
    // This has to come first, as it adds the scope that the next call reads.
    CompileTypeSpec(*fixture.context, declaration->child3->child1, type, declaration->child2);
    WarnDynamicArrayMembers(*fixture.context, *fixture.context->declarations.list.scopes.front(), declaration);
    // One warning, for the dynamic array t and none for the integer n. As the reports are compared
    // whole, compiling the structure itself must have reported nothing.
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{546});
}

// `&v` of a structure variable declares the structure's description under
// the variable's name; the address of anything else declares nothing.
TEST(TypeSpecTest, AddressOfAStructureDeclaresItsDescriptionUnderTheName) {
    DeclarationFixture fixture("S est structure\n m est entier\nFIN\nv est S\nn est entier\nn = &v\nn = &n");
    ASSERT_EQ(fixture.syntaxErrors, 0u);
    // Compiles the statements in order, which the example needs: the structure must exist before v
    // is declared with it, and v before its address is taken.
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    EXPECT_EQ(fixture.Reports(), std::vector<uint32_t>{});
    const DeclarationList& list = fixture.context->declarations.list;
    ASSERT_NE(list.FindDeclaredStructure(u"S"), nullptr);
    // The same description under a second name, not a copy of it.
    EXPECT_EQ(list.FindDeclaredStructure(u"V"), list.FindDeclaredStructure(u"S"));
    EXPECT_EQ(list.FindDeclaredStructure(u"n"), nullptr);
}

// An identifier of -1 means that the name carries none.
struct NameRow {
    std::u16string text;
    bool identifierSwitch;
    std::u16string name;
    int32_t identifier;
};

TEST(DeclaredIdentifierTest, BackspaceFormAndShortNames) {
    // The form is a backspace, an x and sixteen hex digits, 18 characters in all, with the name
    // after them. The first eight digits hold the identifier: 0000002A is 42, and 0000FFFF gives
    // -1. With the switch on, the prefix is still removed from the name but its identifier is not
    // used.
    const NameRow rows[] = {
        {u"Total", false, u"Total", -1},
        {u"\bx0000002A00000000Total", false, u"Total", 42},
        {u"\bx0000002A00000000Total", true, u"Total", -1},
        {u"\bx0000FFFF00000000Total", false, u"Total", -1},
        // Shorter than the form: taken whole.
        {u"\bx0000002A", false, u"\bx0000002A", -1},
    };
    for (const NameRow& row : rows) {
        const DeclaredIdentifier parsed = ParseDeclaredName(row.text.c_str(), row.identifierSwitch);
        EXPECT_EQ(std::u16string(parsed.name), row.name);
        EXPECT_EQ(parsed.identifier, row.identifier);
    }
}

}  // namespace
