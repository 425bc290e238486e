/*
 * Resolves calls of the registry function F from source text and checks the call step that comes
 * out: the chosen syntax, its type, the folded arguments and the codes reported on the way. A
 * CallFixture holds the whole setup, so changes to its function, target or registry must come
 * before Resolve. Resolve gives null when the call is rejected, otherwise a path that the test has
 * to release after its last look at the step. In a step, syntax 255 means that none was settled
 * during compilation.
 */
#include "compiler/calls/call_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abi/component_tables.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/resolve/resolve_identifier.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "tests/compiler/paths/step_element_doubles.h"
#include "tests/compiler/calls/call_fixture.h"
#include "tests/compiler/resolve/resolve_fixture.h"

using namespace compiler;
using compiler::doubles::FoldFixture;
using compiler::doubles::PathNode;
using compiler::doubles::Variable;
using compiler::doubles::CallFixture;
using compiler::doubles::Syntax;

namespace {

// One call and its expected outcome. With kind 0 the syntax and type are not compared and stay 0.
// The component and index come last with defaults, since only the associative array rows set them:
// component 0 with index 102 expects 865, component 1 with the same index expects 866.
struct Row {
    const char* what;
    const char* text;
    std::vector<Syntax> syntaxes;
    int32_t kind;  // of the call step; 0: no path
    uint32_t syntax;
    uint16_t type;
    std::vector<uint32_t> errors;
    uint32_t component = 1, index = 7;
};

TEST(CallMatcherTest, SyntaxesChosenFromTheArguments) {
    const std::vector<Syntax> integerOrText = {{{8}, 1, 8}, {{19}, 1, 19}};
    const std::vector<Syntax> twoNumbers = {{{4}, 1, 4}, {{5}, 1, 5}};
    const std::vector<Syntax> arrayAdd = {{{34, 8}, 2, 0}};
    // Of the codes here only 802 goes with no path; 809, 843, 865 and 866 are reported and the
    // step still comes back with syntax 255 and type 50. A tie looks the same but reports nothing:
    // r has code 12 and converts equally well to 4 and 5, until a third syntax taking 12 settles
    // on number 2. In F(F()) the inner call fits the syntax without parameters, whose result 0
    // gives the outer call no value.
    const Row rows[] = {
        {"an integer takes the integer syntax", "F(n)", integerOrText, 14, 0, 8, {}},
        {"a text takes the text syntax", "F(s)", integerOrText, 14, 1, 19, {}},
        {"two equal conversions leave the choice to the run time", "F(r)", twoNumbers, 14, 255, 50, {}},
        {"a later exact syntax clears the tie", "F(r)", {{{4}, 1, 4}, {{5}, 1, 5}, {{12}, 1, 12}}, 14, 2, 12, {}},
        {"no syntax takes a text", "F(s)", {{{8}, 1, 8}}, 0, 0, 0, {802}},
        {"too many arguments", "F(1, 2)", {{{8}, 1, 8}}, 0, 0, 0, {802}},
        {"further arguments taken", "F(1, 2)", {{{8}, 0x81, 8}}, 14, 0, 8, {}},
        {"too few arguments", "F(1)", {{{8, 8}, 2, 8}}, 0, 0, 0, {802}},
        {"* on a mandatory parameter", "F(*)", {{{8}, 1, 8}}, 14, 255, 50, {809}},
        {"* drops the first syntax only", "F(*)", {{{8}, 1, 8}, {{8}, 1, 9}}, 14, 1, 9, {}},
        {"an associative array for TableauAjoute", "F(tab, 1)", arrayAdd, 14, 255, 50, {865}, 0, 102},
        {"an associative array elsewhere", "F(tab, 1)", arrayAdd, 14, 255, 50, {866}, 1, 102},
        {"without syntaxes nothing fits", "F(1)", {}, 0, 0, 0, {802}},
        {"an argument without a value", "F(F())", {{{8}, 1, 8}, {{}, 0, 0}}, 14, 255, 50, {843}},
    };
    for (const Row& row : rows) {
        CallFixture fixture(row.text, row.syntaxes, row.component, row.index);
        ASSERT_NE(fixture.root, nullptr) << row.what;
        AccessPath* path = fixture.Resolve();
        // Compared before the path is looked at, so rows without a path have their codes checked
        // too.
        EXPECT_EQ(fixture.Codes(), row.errors) << row.what;
        if (!row.kind) {
            EXPECT_EQ(path, nullptr) << row.what;
            if (path) path->Release();
            continue;
        }
        ASSERT_NE(path, nullptr) << row.what;
        const PathStep* step = path->Current();
        EXPECT_EQ(step->kind, row.kind) << row.what;
        EXPECT_EQ(uint32_t(step->argA), row.syntax) << row.what;
        EXPECT_EQ(path->GetStepType(path->current), row.type) << row.what;
        EXPECT_EQ(step->type.code, 52) << row.what;
        EXPECT_NE(step->auxiliary, nullptr) << row.what;
        path->Release();
    }
}

TEST(CallMatcherTest, ArgumentsAreFoldedAndTheMessageNamesTheFunction) {
    {
        CallFixture fixture("F(1 + 2)", {{{8}, 1, 8}});
        AccessPath* path = fixture.Resolve();
        ASSERT_NE(path, nullptr);
        // The step's auxiliary is the argument node, and folding shows in that tree itself: its
        // first child must carry the constant 3 in place of the addition.
        const auto* arguments = static_cast<const AstNode*>(path->Current()->auxiliary);
        ASSERT_NE(arguments->child1->Constant(), nullptr);
        EXPECT_EQ(*arguments->child1->Constant()->As<int32_t>(), 3);
        path->Release();
    }
    CallFixture fixture("F(s)", {{{8}, 1, 8}});
    EXPECT_EQ(fixture.Resolve(), nullptr);
    ASSERT_EQ(fixture.errors.Listed().size(), 1u);
    EXPECT_EQ(std::u16string(fixture.errors.Listed()[0]->GetName()), u"Aucune syntaxe de F ne correspond.");
}

// The target's answer comes first: a refused function keeps its folded
// arguments and no syntax; a warning leaves the matching to go on.
TEST(CallMatcherTest, AvailabilityOnTheTargetComesFirst) {
    // Code 816 is expected both for the refusal and for the warning, so only the syntax tells them
    // apart: 255 against 0. The refused and available rows share one target and differ in the
    // function's word alone.
    const struct {
        const char* what;
        uint32_t targetCode, targetFlags, options, word;
        uint32_t syntax;
        std::vector<uint32_t> errors;
    } rows[] = {
        {"refused", 1, 0, 0, 0x4, 255, {816}},
        {"with a warning", 0, 0x201, 4, 0x2000, 0, {816}},
        {"available", 1, 0, 0, 0, 0, {}},
    };
    for (const auto& row : rows) {
        CallFixture fixture("F(1 + 2)", {{{8}, 1, 8}});
        // The registry record points at this function, so flags set after construction still reach
        // the resolver.
        fixture.function.flags = row.word;
        fixture.target.targetCode = row.targetCode;
        fixture.target.targetFlags = row.targetFlags;
        fixture.target.options = row.options;
        AccessPath* path = fixture.Resolve();
        EXPECT_EQ(fixture.Codes(), row.errors) << row.what;
        // Not an ASSERT, which would leave the test and skip the remaining rows.
        if (!path) {
            ADD_FAILURE() << row.what;
            continue;
        }
        EXPECT_EQ(path->Current()->kind, 14) << row.what;
        EXPECT_EQ(uint32_t(path->Current()->argA), row.syntax) << row.what;
        const auto* arguments = static_cast<const AstNode*>(path->Current()->auxiliary);
        EXPECT_NE(arguments->child1->Constant(), nullptr) << row.what;
        path->Release();
    }
}

// A thousand arguments are graded past the record's eleven parameters.
TEST(CallMatcherTest, AThousandArguments) {
    std::string text = "F(1";
    // The first 1 is already in the text, so 999 turns make a thousand arguments.
    for (int i = 1; i < 1000; ++i) text += ", " + std::to_string(i);
    text += ")";
    // In 0x81 the low bits give one parameter and the high bit admits further arguments, so syntax
    // 0 fits; a plain 2 admits no more than two and ends in 802.
    for (const uint8_t count : {uint8_t(0x81), uint8_t(2)}) {
        CallFixture fixture(text.c_str(), {{{8, 8}, count, 8}});
        ASSERT_NE(fixture.root, nullptr);
        AccessPath* path = fixture.Resolve();
        EXPECT_EQ(fixture.Codes(), count == 2 ? std::vector<uint32_t>{802} : std::vector<uint32_t>{});
        if (count == 2) {
            EXPECT_EQ(path, nullptr);
            continue;
        }
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->Current()->argA, 0);
        path->Release();
    }
}

// MyParameters passed on settles the call even when no syntax takes it.
TEST(CallMatcherTest, ForwardedParametersSettleTheCall) {
    // The same syntax rejects F(1) with 802 for too few arguments. Here one argument is enough,
    // and syntax 255 comes without a report.
    CallFixture fixture("F(MyParameters)", {{{8, 8}, 2, 8}});
    AccessPath* path = fixture.Resolve();
    EXPECT_EQ(fixture.Codes(), std::vector<uint32_t>{});
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Current()->kind, 14);
    EXPECT_EQ(path->Current()->argA, 255);
    path->Release();
}

// An option constant on a parameter that refuses them is 820 once the
// syntax is chosen; a parameter that takes them says nothing.
TEST(CallMatcherTest, OptionConstantsWhereTheSyntaxRefusesThem) {
    for (const uint16_t parameter : {uint16_t(0x208), uint16_t(8)}) {
        CallFixture fixture("F(Option)", {{{parameter}, 1, 8}});
        // The registry double is given the addresses of these locals, so they must still be in
        // scope when Resolve runs.
        cabi::RegistryConstantEntry option{"Option", "Option", 0, 1, 2, 8, 0, nullptr};
        cabi::RegistryRecord record{{&option, &option}, 0x100};
        fixture.registry.knownConstant = u"Option";
        fixture.registry.constant = &record;
        AccessPath* path = fixture.Resolve();
        ASSERT_NE(path, nullptr) << parameter;
        if (parameter == 8) {
            EXPECT_EQ(fixture.Codes(), std::vector<uint32_t>{});
        } else {
            ASSERT_EQ(fixture.Codes(), std::vector<uint32_t>{820});
            EXPECT_EQ(std::u16string(fixture.errors.Listed()[0]->GetName()),
                      u"Le paramètre 1 de cette syntaxe n'autorise pas l'utilisation de constantes d'options. "
                      u"Vérifiez que vous utilisez la bonne syntaxe de la fonction 'F'.");
        }
        path->Release();
    }
}

}  // namespace
