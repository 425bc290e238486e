#include "compiler/statements/for_each.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "abi/vm_name_registry.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/statements/for_each_loop.h"
#include "compiler/types/array_description.h"
#include "compiler/types/type_codes.h"
#include "tests/compiler/statements/statement_rows.h"

using namespace compiler;
using compiler::doubles::CheckRowsWithGlobals;
using compiler::doubles::kGlobalsAllowed;
using compiler::doubles::CodeRow;
using compiler::doubles::CompileBody;
using compiler::doubles::DeclarationFixture;
using compiler::doubles::Hex;

namespace {

// The names of the name table, in order of first use.
std::vector<std::string> Names(const CodeBuffer& names) {
    std::vector<std::string> out;
    for (uint32_t at = 0; at + 6 <= names.Used();) {
        uint16_t length = 0;
        std::memcpy(&length, names.Data() + at, 2);
        if (!length || at + 6 + length > names.Used()) break;
        out.emplace_back(reinterpret_cast<const char*>(names.Data() + at + 6), length - 1);
        at += 6 + length;
    }
    return out;
}

TEST(ForEachTest, DataFileForms) {
    // [file] [key or the empty text] F4 start rel:exit L: [body] F4 07 rel:L.
    CheckRowsWithGlobals({
        {"POUR TOUT Client\nFIN",
         "50 00 00 E0 00 00 00 00 00 00 00 00 F4 00 06 00 00 00 F4 07 FA FF FF FF", {}},
        {"POUR TOUT Client sur Nom\nFIN", "50 00 00 50 01 00 F4 00 06 00 00 00 F4 07 FA FF FF FF", {}},
        // A condition text: 01, or 02 after a key.
        {"POUR TOUT Client AVEC \"Nom>'M'\"\nFIN",
         "50 00 00 E0 00 00 00 00 00 00 00 00 F4 01 06 00 00 00 F4 07 FA FF FF FF", {}},
        {"POUR TOUT Client sur Nom AVEC \"Nom>'M'\"\nFIN",
         "50 00 00 50 01 00 E0 00 00 00 00 00 00 00 00 F4 02 06 00 00 00 F4 07 FA FF FF FF", {}},
        // Bounds: the key, then the value or the minimum and maximum.
        {"POUR TOUT Client AVEC Nom = 5\nFIN",
         "50 00 00 50 01 00 A3 05 00 00 00 F4 06 06 00 00 00 F4 07 FA FF FF FF", {}},
        {"POUR TOUT Client AVEC Nom [= 5\nFIN",
         "50 00 00 50 01 00 A3 05 00 00 00 F4 25 06 00 00 00 F4 07 FA FF FF FF", {}},
        {"POUR TOUT Client AVEC Nom <= 5\nFIN",
         "50 00 00 50 01 00 A3 05 00 00 00 F4 04 06 00 00 00 F4 07 FA FF FF FF", {}},
        {"POUR TOUT Client AVEC Nom >= 5\nFIN",
         "50 00 00 50 01 00 A3 05 00 00 00 F4 03 06 00 00 00 F4 07 FA FF FF FF", {}},
        {"POUR TOUT Client AVEC 1 <= Nom <= 9\nFIN",
         "50 00 00 50 01 00 A3 01 00 00 00 A3 09 00 00 00 F4 05 06 00 00 00 F4 07 FA FF FF FF", {}},
        {"POUR TOUT Client AVEC Nom = 1 A 9\nFIN",
         "50 00 00 50 01 00 A3 01 00 00 00 A3 09 00 00 00 F4 05 06 00 00 00 F4 07 FA FF FF FF", {}},
        // 414 still emits the bounds form, without the key written after "sur".
        {"POUR TOUT Client sur Cle AVEC Nom >= 3\nFIN",
         "50 00 00 50 01 00 A3 03 00 00 00 F4 03 06 00 00 00 F4 07 FA FF FF FF", {414}},
        // 544 does not stop the emission either.
        {"POUR TOUT Client AVEC Nom < 1 A 9\nFIN",
         "50 00 00 50 01 00 A3 01 00 00 00 A3 09 00 00 00 F4 05 06 00 00 00 F4 07 FA FF FF FF", {544}},
    });
}

TEST(ForEachTest, RefusedOperandsLeaveTheBodyAlone) {
    // No traversal code; the body is still compiled for its errors.
    CheckRowsWithGlobals({
        {"POUR TOUT Client AVEC 1 < Nom <= 9\nFIN", "", {543}},
        {"POUR TOUT Client AVEC 5\nFIN", "", {407}},
        {"b est bool\xe9" "en\nPOUR TOUT b\nFIN", "63 00 00", {404}},
        {"POUR TOUT Client sur 5\nFIN", "", {404}},
        {"b est bool\xe9" "en\nPOUR TOUT b\n POUR TOUT b\n FIN\nFIN", "63 00 00", {404, 404}},
        {"t est entier\nx est entier\nPOUR TOUT ELEMENT x DE t\nFIN", "63 00 00 63 01 00", {54}},
        {"t est tableau de 5 entiers\nPOUR TOUT ELEMENT x DE t\nFIN", "A3 05 00 00 00 67 00 00 01", {63}},
        {"t est tableau de 5 entiers\nx est cha\xeene\nPOUR TOUT ELEMENT x DE t\nFIN", "", {56}},
        {"t est tableau de 5 entiers\nx est entier\nk est cha\xeene\nPOUR TOUT ELEMENT x, k DE t\nFIN", "", {66}},
        {"t est entier\nx est entier\nPOUR TOUT ELEMENT (x) DE t\nFIN", "63 00 00 63 01 00", {54}},
        {"b est bool\xe9" "en\nPOUR TOUT LIGNE DE b\nFIN", "63 00 00", {53}},
    });
}

TEST(ForEachTest, ElementTypeNamedInTheReport) {
    DeclarationFixture fixture("t est tableau de 5 entiers\nx est cha\xeene\nPOUR TOUT ELEMENT x DE t\nFIN");
    CompileBody(fixture, kGlobalsAllowed);
    ASSERT_EQ(fixture.Reports(), std::vector<uint32_t>{56});
    const std::u16string text = fixture.errors.Made()[0]->GetName();
    EXPECT_NE(text.find(u"du tableau parcouru (entier)."), std::u16string::npos);
}

TEST(ForEachTest, ObjectElementsNeedADynamicVariable) {
    // Two class descriptions: only the identity of the description matters.
    TypeDesc client, supplier;
    client.SetCounted(type::kObject, new AssocArrayDescription());
    supplier.SetCounted(type::kObject, new AssocArrayDescription());
    struct Row {
        uint16_t variableCode;
        const TypeDesc* variableClass;
        const TypeDesc* element;
        bool matches;
        uint32_t code;
    };
    const TypeDesc integer(type::kInteger, 0), text(type::kString, 0), none, variant(type::kDynamic, 0);
    const std::vector<Row> rows = {
        {type::kDynamicObject, &client, &client, true, 56},
        {type::kObject, &client, &client, false, 57},
        {type::kDynamicObject, &supplier, &client, false, 56},
        {type::kInteger, nullptr, &client, false, 56},
        {type::kInteger, nullptr, &integer, true, 56},
        {type::kString, nullptr, &integer, false, 56},
        // No element type, or a variant: any variable.
        {type::kString, nullptr, &none, true, 56},
        {type::kString, nullptr, &variant, true, 56},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.variableCode);
        TypeDesc variable;
        if (row.variableClass)
            variable.SetCounted(row.variableCode, row.variableClass->Description());
        else
            variable.SetPlain(row.variableCode, 0);
        uint32_t code = 56;
        EXPECT_EQ(TraversalVariableMatches(variable, *row.element, code), row.matches);
        EXPECT_EQ(code, row.code);
    }
}

TEST(ForEachTest, ArrayForms) {
    const std::string declarations = "t est tableau de 5 entiers\nx est entier\nk est entier\n";
    const std::string created = "A3 05 00 00 00 67 00 00 01 63 01 00 63 02 00 ";
    const std::vector<std::pair<std::string, std::string>> rows = {
        // [array] F4 0A rel:exit [u16 x] L: [body] F4 14 rel:L; CONTINUE inside: F4 2B back, then out.
        {"POUR TOUT ELEMENT x DE t\n CONTINUER\nFIN",
         "19 00 00 F4 0A 13 00 00 00 01 00 F4 2B FA FF FF FF 14 06 00 00 00 F4 14 EF FF FF FF"},
        // A filter value after the array: 27.
        {"POUR TOUT ELEMENT x DE t = 3\nFIN", "19 00 00 A3 03 00 00 00 F4 27 08 00 00 00 01 00 F4 14 FA FF FF FF"},
        // Elements and keys: 18 and both indices.
        {"POUR TOUT ELEMENT x, k DE t\nFIN", "19 00 00 F4 18 0A 00 00 00 01 00 02 00 F4 14 FA FF FF FF"},
        {"POUR TOUT ELEMENT x, k DE t = 3\nFIN",
         "19 00 00 A3 03 00 00 00 F4 29 0A 00 00 00 01 00 02 00 F4 14 FA FF FF FF"},
        // Into any target: 0B, the store at each iteration, 0D back; CONTINUE takes 0D too.
        {"POUR TOUT ELEMENT (x) DE t\n CONTINUER\nFIN",
         "19 00 00 F4 0B 14 00 00 00 9E 01 00 F4 0D F7 FF FF FF 14 06 00 00 00 F4 0D EC FF FF FF"},
    };
    for (const auto& [text, code] : rows) {
        SCOPED_TRACE(text);
        DeclarationFixture fixture(declarations + text);
        CompileBody(fixture, kGlobalsAllowed);
        EXPECT_TRUE(fixture.Reports().empty());
        EXPECT_EQ(Hex(*fixture.code), created + code);
    }
}

TEST(ForEachTest, SeparatedStringsTakeTabUnlessASeparatorIsWritten) {
    // [string] [separator] 0B F4 15 rel:exit L: [store] [body] F4 17 rel:L.
    const char* code = "63 00 00 63 01 00 D7 00 00 E0 00 00 00 00 00 00 00 00 0B F4 15 09 00 00 00 9E 01 00 "
                       "F4 17 F7 FF FF FF";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", "\t"},
        {" SEPAREE PAR \";\"", ";"},
    };
    for (const auto& [separator, name] : rows) {
        DeclarationFixture fixture("s est cha\xeene\nm est cha\xeene\nPOUR TOUT CHA\xceNE m DE s" + separator +
                                   "\nFIN");
        CompileBody(fixture, kGlobalsAllowed);
        EXPECT_TRUE(fixture.Reports().empty());
        EXPECT_EQ(Hex(*fixture.code), code);
        EXPECT_EQ(Names(*fixture.names), std::vector<std::string>{name});
    }
}

TEST(ForEachTest, PositionsTakeTheExtraArgumentOrTheEmptyValue) {
    // [text] [string] [extra or 0B] F4 19 rel:exit L: [store] [body] F4 1B rel:L.
    const std::string declared = "p est entier\ns est cha\xeene\nPOUR TOUT POSITION p DE \"a\" DANS s";
    const char* created = "63 00 00 63 01 00 E0 00 00 00 00 00 00 00 00 D7 01 00 ";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", "0B F4 19 09 00 00 00 9E 00 00 F4 1B F7 FF FF FF"},
        {" AVEC 3", "A3 03 00 00 00 F4 19 09 00 00 00 9E 00 00 F4 1B F7 FF FF FF"},
    };
    for (const auto& [extra, code] : rows) {
        SCOPED_TRACE(extra);
        DeclarationFixture fixture(declared + extra + "\nFIN");
        CompileBody(fixture, kGlobalsAllowed);
        EXPECT_TRUE(fixture.Reports().empty());
        EXPECT_EQ(Hex(*fixture.code), created + code);
    }
}

TEST(ForEachTest, RowsNameNewCountersAndStoreExistingTargets) {
    struct Row {
        const char* text;
        const char* code;
        std::vector<std::string> names;
    };
    const std::vector<Row> rows = {
        // [control] F4 2C rel:exit [flags] [name ref 1] [name ref 2] L: [stores] [body] F4 2D rel:L.
        {"POUR TOUT LIGNE DE Liste\nFIN",
         "50 00 00 F4 2C 17 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F4 2D FA FF FF FF", {}},
        // An unknown name becomes a local counter, named once, read as a counter in the body.
        {"POUR TOUT LIGNE i DE Liste\n RENVOYER i\nFIN", "", {"i"}},
        // Selected rows into an existing local: flags 01 | 02 | 10, no name, a store.
        {"x est entier\nPOUR TOUT LIGNE SELECTIONNEE x DE Liste\nFIN",
         "63 00 00 50 00 00 F4 2C 1A 00 00 00 13 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 9E 00 00 "
         "F4 2D F7 FF FF FF",
         {}},
        // Two variables: the second existing (20), the first a new counter.
        {"y est entier\nPOUR TOUT LIGNE i, y DE Liste\nFIN",
         "63 00 00 50 00 00 F4 2C 1A 00 00 00 21 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 9E 00 00 "
         "F4 2D F7 FF FF FF",
         {"i"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DeclarationFixture fixture(row.text);
        CompileBody(fixture, kGlobalsAllowed);
        EXPECT_TRUE(fixture.Reports().empty());
        if (*row.code) {
            EXPECT_EQ(Hex(*fixture.code), row.code);
        }
        EXPECT_EQ(Names(*fixture.names), row.names);
    }
}

// The start operation of the first traversal in the code.
std::string StartOperation(const CodeBuffer& code) {
    const std::string hex = Hex(code);
    const size_t at = hex.find("F4 ");
    return at == std::string::npos ? "" : hex.substr(at + 3, 2);
}

// The registry answers one constant for the option's name.
void CompileWithOption(const std::string& text, const char* option, const char* french, uint8_t kind,
                       std::string& start, std::vector<uint32_t>& reports) {
    DeclarationFixture fixture(text);
    cabi::RegistryConstantEntry entry{french, "FromEnd", 0, 1, kind, 8, 0, nullptr};
    cabi::RegistryRecord record{{&entry, &entry}, 0};
    if (french) {
        fixture.registry.known = std::u16string(option, option + std::strlen(option));
        fixture.registry.constant = &record;
    }
    CompileBody(fixture, kGlobalsAllowed);
    start = StartOperation(*fixture.code);
    reports = fixture.Reports();
}

TEST(ForEachTest, OnlyTheBuiltInDepuisFinReversesTheDirection) {
    struct Row {
        const char* option;
        const char* french;
        uint8_t kind;
        const char* start;
    };
    const std::vector<Row> rows = {
        {"DepuisFin", "DepuisFin", 0, "08"},
        {"FromEnd", "DepuisFin", 0, "08"},
        // Another flag byte or another constant keeps the forward direction.
        {"DepuisFin", "DepuisFin", 1, "00"},
        {"DepuisDebut", "DepuisDebut", 0, "00"},
        {"Inconnu", nullptr, 0, "00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        std::string start;
        std::vector<uint32_t> reports;
        CompileWithOption(std::string("POUR TOUT Client ") + row.option + "\nFIN", row.option, row.french, row.kind,
                          start, reports);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(start, row.start);
    }
}

TEST(ForEachTest, EveryFormFromTheEnd) {
    const std::string arrays = "t est tableau de 5 entiers\nx est entier\nk est entier\ns est cha\xeene\n";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"POUR TOUT Client AVEC \"Nom>'M'\" DepuisFin", "1D"},
        {"POUR TOUT Client sur Nom AVEC \"Nom>'M'\" DepuisFin", "1E"},
        {"POUR TOUT Client AVEC Nom = 5 DepuisFin", "09"},
        {"POUR TOUT Client AVEC Nom [= 5 DepuisFin", "26"},
        {"POUR TOUT Client AVEC Nom <= 5 DepuisFin", "20"},
        {"POUR TOUT Client AVEC Nom >= 5 DepuisFin", "1F"},
        {"POUR TOUT Client AVEC 1 <= Nom <= 9 DepuisFin", "21"},
        {"POUR TOUT ELEMENT x DE t DepuisFin", "0E"},
        {"POUR TOUT ELEMENT x DE t = 3 DepuisFin", "28"},
        {"POUR TOUT ELEMENT x, k DE t DepuisFin", "1C"},
        {"POUR TOUT ELEMENT x, k DE t = 3 DepuisFin", "2A"},
        {"POUR TOUT ELEMENT (x) DE t DepuisFin", "0C"},
        {"POUR TOUT CHA\xceNE s DE s DepuisFin", "16"},
        {"POUR TOUT POSITION x DE \"a\" DANS s DepuisFin", "1A"},
        // Rows go forward only.
        {"POUR TOUT LIGNE DE Liste DepuisFin", "2C"},
    };
    for (const auto& [text, expected] : rows) {
        SCOPED_TRACE(text);
        std::string start;
        std::vector<uint32_t> reports;
        CompileWithOption(arrays + text + "\nFIN", "DepuisFin", "DepuisFin", 0, start, reports);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(start, expected);
    }
}

}  // namespace
