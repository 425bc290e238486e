#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/symbols/symbol_table.h"
#include "tests/compiler/calls/call_fixture.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/declare/declaration_fixture.h"

using namespace compiler;
using compiler::doubles::Expand;
using compiler::doubles::Hex;
using compiler::doubles::Routine;

namespace {

struct ConstructorRow {
    const char* what;
    const char* text;
    const char* bytes;
    std::vector<uint32_t> codes;
    bool withElement = true;
};

// Dynamic code whose running program describes the class "Client", with a
// constructor of 2 mandatory and 3 declared parameters (or without element).
void CompileWithClient(const ConstructorRow& row) {
    compiler::doubles::DeclarationFixture fixture(row.text);
    ASSERT_EQ(fixture.syntaxErrors, 0u) << row.what;
    Routine routine(2, {{8, 0}, {8, 0}, {8, 0}});
    auto* client = new SymbolTable(u"Client");
    client->AddRef();
    client->constructor = client->AddMethod(u"Constructeur", 0, 0, 0, 9u << 16);
    client->constructor->element = row.withElement ? &routine : nullptr;
    fixture.source.classes[u"Client"] = client;
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    EXPECT_EQ(fixture.Reports(), row.codes) << row.what;
    EXPECT_EQ(Hex(*fixture.code), Expand(row.bytes)) << row.what;
    fixture.context.reset();
    client->Release();
}

// A declared object of a class of the running program: its arguments are
// checked against the constructor's prototype and the call precedes the
// creation (101); a mismatch reports and creates nothing.
TEST(ConstructorCallTest, DeclarationsCallTheConstructor) {
    const ConstructorRow rows[] = {
        {"checked and called", "c est Client(1, 2)",
         "0B A3 01 00 00 00 A3 02 00 00 00 A3 02 00 00 00 3E N 51 00 00 00 00 00 00 00 00 65 00 00", {}},
        {"too few arguments", "c est Client(1)", "", {814}},
        {"a constructor without element takes the arguments as they are", "c est Client(1)",
         "0B A3 01 00 00 00 A3 01 00 00 00 65 00 00", {}, false},
    };
    for (const ConstructorRow& row : rows) CompileWithClient(row);
}

// Allocations of classes, assigned: a class of the running program (named
// or quoted) is made after its constructor's call, the second use of its
// name linked to the first; an unknown named class is 103; a quoted name the
// program does not know is made by name at run time.
TEST(ConstructorCallTest, AllocationsOfClasses) {
    const char* made =
        "0B A3 01 00 00 00 A3 02 00 00 00 A3 02 00 00 00 3E N 51 00 00 00 00 00 00 00 00 E1 25 00 11 00 00 00 00 00 00 00 "
        "50 00 00 25";
    const ConstructorRow rows[] = {
        {"a class with a constructor", "x = allouer Client(1, 2)", made, {}},
        {"a quoted class name", "x = allouer \"Client\"(1, 2)", made, {}},
        {"a mismatch", "x = allouer Client(1)", "50 00 00 25", {814}},
        {"an unknown class", "x = allouer Inconnue(1)", "50 00 00 25", {103}},
        {"a quoted unknown name", "x = allouer \"Inconnue\"(1)", "0B A3 01 00 00 00 A3 01 00 00 00 E1 25 00 N 50 00 00 25",
         {}},
    };
    for (const ConstructorRow& row : rows) CompileWithClient(row);
}

}  // namespace
