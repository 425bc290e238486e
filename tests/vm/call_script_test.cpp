#include "vm/host/call_script.h"

#include <gtest/gtest.h>

namespace {

using vm::ParseCallScript;
using vm::ScriptLiteral;
using vm::ScriptTruth;

TEST(CallScript, ReadsCallsWithEveryKindOfLiteral) {
    const auto script = ParseCallScript(
        "# comment\n"
        "\n"
        "iImprimeEtat(\"ETAT_CLIENTS\")   # trailing comment\n"
        "  grCr\xC3\xA9" "e ( \"Ventes\" , -12, +3, 2.5, 1e-3, vrai, FAUX, True ) \r\n"
        "iFinEtat()\n"
        "iTexte(\"a \\\"b\\\" \\\\ # c\\n\")");
    ASSERT_TRUE(script.errors.empty()) << script.errors[0].message;
    ASSERT_EQ(script.calls.size(), 4u);
    EXPECT_EQ(script.calls[0].line, 3);
    EXPECT_EQ(script.calls[0].name, "iImprimeEtat");
    EXPECT_EQ(script.calls[0].arguments, std::vector<ScriptLiteral>{std::string("ETAT_CLIENTS")});
    EXPECT_EQ(script.calls[1].name, "grCr\xC3\xA9" "e");
    EXPECT_EQ(script.calls[1].arguments,
              (std::vector<ScriptLiteral>{std::string("Ventes"), int64_t{-12}, int64_t{3}, 2.5, 1e-3,
                                          ScriptTruth{true}, ScriptTruth{false}, ScriptTruth{true}}));
    EXPECT_TRUE(script.calls[2].arguments.empty());
    EXPECT_EQ(script.calls[3].arguments, std::vector<ScriptLiteral>{std::string("a \"b\" \\ # c\n")});
}

TEST(CallScript, ReportsEachBadLineWithItsColumn) {
    struct Case {
        const char* line;
        int column;
        const char* message;
    } cases[] = {
        {"123()", 1, "a script-function name is expected"},
        {"f", 2, "\"(\" is expected after the name"},
        {"f(1 2)", 5, "\",\" or \")\" is expected"},
        {"f(1,)", 5, "arguments are literals: a number, a text in quotes or a truth value"},
        {"f(g(1))", 3, "a literal, a constant, x\"..\", Police(...) or Image(...) is expected"},
        {"f(x\"0G\")", 4, "a byte string holds pairs of hexadecimal digits"},
        {"f(Police(12))", 10, "the font's face in quotes is expected"},
        {"f(Image(1.5))", 12, "an integer handle is expected"},
        {"f(\"open)", 9, "the text has no closing quote"},
        {"f(\"\\q\")", 5, "unknown escape in a text"},
        {"f(99999999999999999999)", 3, "the number \"99999999999999999999\" cannot be read"},
        {"f(1.2.3)", 3, "the number \"1.2.3\" cannot be read"},
        {"f() g()", 5, "nothing may follow the call but a comment"},
        {"f(1", 4, "\",\" or \")\" is expected"},
        {"ETAT..", 7, "a property name is expected after \"..\""},
        {"ETAT..3", 7, "a property name is expected after \"..\""},
        {"ETAT..Nom 3", 11, "\"=\" is expected after the property"},
        {"ETAT..Nom =", 12, "arguments are literals: a number, a text in quotes or a truth value"},
        {"ETAT..Nom = 3 4", 15, "nothing may follow the call but a comment"},
        {"ETAT.Nom = 3", 5, "\"(\" is expected after the name"},
    };
    for (const auto& c : cases) {
        const auto script = ParseCallScript(std::string("ok()\n") + c.line);
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        EXPECT_EQ(script.errors[0].line, 2) << c.line;
        EXPECT_EQ(script.errors[0].column, c.column) << c.line;
        EXPECT_EQ(script.errors[0].message, c.message) << c.line;
        EXPECT_EQ(script.calls.size(), 1u);
    }
}

TEST(CallScript, ConstantsByteStringsFontsAndImages) {
    const auto script = ParseCallScript("f(iBordTous, x\"00ff\", Police(\"Arial\", 10, 8), Image(7), x\"\")\n");
    ASSERT_TRUE(script.errors.empty());
    ASSERT_EQ(script.calls.size(), 1u);
    const auto& arguments = script.calls[0].arguments;
    ASSERT_EQ(arguments.size(), 5u);
    EXPECT_EQ(arguments[0], ScriptLiteral(vm::ScriptConstant{"iBordTous"}));
    EXPECT_EQ(arguments[1], ScriptLiteral(vm::ScriptBytes{std::string("\0\xFF", 2)}));
    EXPECT_EQ(arguments[2], ScriptLiteral(vm::ScriptFont{"Arial", 10, 8, 0, -3}));
    EXPECT_EQ(arguments[3], ScriptLiteral(vm::ScriptImage{7}));
    EXPECT_EQ(arguments[4], ScriptLiteral(vm::ScriptBytes{}));
    EXPECT_EQ(vm::FormatLiteral(arguments[1]), "x\"00FF\"");
    EXPECT_EQ(vm::FormatLiteral(arguments[2]), "Police(\"Arial\", 10, 8, 0, -3)");
}

// An element's property written with a literal: the element, the
// property as the call's name and the value as its one argument.
TEST(CallScript, ReadsPropertyWrites) {
    const auto script = ParseCallScript("ETIQUETTES..NumEtiquetteDeD\xC3\xA9part = 3  # two skipped\n"
                                        "  BLOC..Libell\xC3\xA9=\"a b\"\n"
                                        "NOM..Visible = Faux\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors[0].message;
    ASSERT_EQ(script.calls.size(), 3u);
    const struct {
        const char *element, *property;
        ScriptLiteral value;
        const char* text;
    } expected[] = {
        {"ETIQUETTES", "NumEtiquetteDeD\xC3\xA9part", int64_t{3}, "ETIQUETTES..NumEtiquetteDeD\xC3\xA9part = 3"},
        {"BLOC", "Libell\xC3\xA9", std::string("a b"), "BLOC..Libell\xC3\xA9 = \"a b\""},
        {"NOM", "Visible", ScriptTruth{false}, "NOM..Visible = Faux"},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const vm::ScriptCall& call = script.calls[i];
        EXPECT_EQ(call.element, expected[i].element);
        EXPECT_EQ(call.name, expected[i].property);
        EXPECT_EQ(call.arguments, std::vector<ScriptLiteral>{expected[i].value});
        EXPECT_EQ(vm::FormatCall(call), expected[i].text);
    }
    EXPECT_EQ(vm::FormatCall(ParseCallScript("f(1, \"x\")").calls.at(0)), "f(1, \"x\")");
}

TEST(CallScript, LiteralsFormatBackToScriptText) {
    const auto script = ParseCallScript("f(\"q\\\"\\n\", -7, 2.0, 0.1, Faux)");
    ASSERT_EQ(script.calls.size(), 1u);
    std::string text;
    for (const auto& a : script.calls[0].arguments) text += vm::FormatLiteral(a) + " ";
    EXPECT_EQ(text, "\"q\\\"\\n\" -7 2.0 0.10000000000000001 Faux ");
}

}  // namespace
