/*
 * Checks the byte code written for calls, from whole expressions down to single words. Texts are
 * compiled through a fixture, while procedure calls and path steps are built by hand and given to
 * their emitters; either way the bytes are compared as hex and the reported error codes as a list.
 * Procedure calls do not carry their target in the code: they carry an index into a table of call
 * references kept by the context, so those tests look at the table too. The last tests push
 * argument count, nesting depth and table size to their limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/calls/argument_list.h"
#include "compiler/calls/call_emission.h"
#include "compiler/calls/call_references.h"
#include "compiler/calls/optional_argument.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/path_code.h"
#include "compiler/procedure/procedure_code.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "tests/compiler/calls/call_fixture.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/fold/fold_fixture.h"

using namespace compiler;
using compiler::doubles::CallFixture;
using compiler::doubles::Expand;
using compiler::doubles::FoldFixture;
using compiler::doubles::Hex;
using compiler::doubles::Routine;
using compiler::doubles::Syntax;

namespace {

// Built-in calls through the resolver and the matcher: the arguments in
// their parameters' modes, the count, then 32 with the chosen syntax and the
// call-mode byte (1: a run-time compile forces the true form).
TEST(CallEmissionTest, BuiltinCallsCarryTheirArgumentsAndTheChosenSyntax) {
    // In the first row A3 appears twice with 1: first the argument's value, then the argument
    // count. The second row differs in the byte just before the call mode, 01 instead of 00, which
    // is the index of the chosen syntax. In the nested row the inner call is complete, flags word
    // included, before the outer count is written.
    const struct {
        const char* what;
        const char* text;
        std::vector<Syntax> syntaxes;
        const char* bytes;
        std::vector<uint32_t> codes;
    } rows[] = {
        {"a constant by value", "F(1)", {{{8}, 1, 8}}, "0B A3 01 00 00 00 A3 01 00 00 00 20 01 07 00 00 01 00 00 00 00", {}},
        {"the second syntax", "F(s)", {{{8}, 1, 8}, {{19}, 1, 19}},
         "0B D7 00 00 A3 01 00 00 00 20 01 07 00 01 01 00 00 00 00", {}},
        {"a parameter by reference", "F(n)", {{{0x4008}, 1, 8}},
         "0B 19 00 00 A3 01 00 00 00 20 01 07 00 00 01 00 00 00 00", {}},
        {"a nested call", "F(F(1))", {{{8}, 1, 8}},
         "0B 0B A3 01 00 00 00 A3 01 00 00 00 20 01 07 00 00 01 00 00 00 00 A3 01 00 00 00 "
         "20 01 07 00 00 01 00 00 00 00", {}},
        {"named without parentheses: the parameterless second syntax", "F", {{{8}, 1, 8}, {{}, 0, 8}},
         "0B A3 00 00 00 00 20 01 07 00 01 01 00 00 00 00", {}},
        {"named without parentheses, every syntax takes parameters", "F", {{{8}, 1, 8}}, "", {805}},
        {"MyParameters last is passed on", "F(1, MyParameters)", {{{8, 8}, 2, 8}},
         "0B A3 01 00 00 00 07 2B 00 00 A3 02 00 00 00 20 01 07 00 00 01 00 00 00 00", {}},
        {"an argument after MyParameters: 212 and no count", "F(MyParameters, 1)", {{{8, 8}, 2, 8}},
         "0B 07 2B 00 00 20 01 07 00 00 01 00 00 00 00", {212}},
    };
    for (const auto& row : rows) {
        CallFixture fixture(row.text, row.syntaxes);
        ASSERT_NE(fixture.root, nullptr) << row.what;
        fixture.context->parameterCounter = 0;
        CompileExpression(*fixture.context, fixture.root);
        // Bytes and codes are both compared because an error does not always stop the code: 805
        // leaves nothing at all, while 212 leaves the call without its count.
        EXPECT_EQ(Hex(*fixture.code), row.bytes) << row.what;
        EXPECT_EQ(fixture.Codes(), row.codes) << row.what;
    }
}

// A call statement leaves the result unread; a call without a result cannot be assigned (610).
TEST(CallEmissionTest, CallStatementsAndResults) {
    // The syntax has no result. Both rows give the same bytes, so the assignment adds only error
    // 610 and no store.
    const struct {
        const char* text;
        const char* bytes;
        std::vector<uint32_t> codes;
    } rows[] = {
        {"F()\n", "0B A3 00 00 00 00 20 01 07 00 00 01 00 00 00 00", {}},
        {"x = F()\n", "0B A3 00 00 00 00 20 01 07 00 00 01 00 00 00 00", {610}},
    };
    for (const auto& row : rows) {
        CallFixture fixture(row.text, {{{}, 0, 0}}, 1, 7, 0, marker_keyword::kDynamic);
        ASSERT_NE(fixture.root, nullptr) << row.text;
        CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
        EXPECT_EQ(Hex(*fixture.code), row.bytes) << row.text;
        EXPECT_EQ(fixture.Codes(), row.codes) << row.text;
    }
}

// A mode is a sum of bits. Bit 0 is the reference: type 8 gives 0 by value and 1 otherwise, and
// 0x4000 on the type sets it even for an argument by value. The other non-zero modes keep bit 0
// and add more, such as 129 = 128 + 1 or 4161 = 4096 + 64 + 1.
TEST(CallEmissionTest, ArgumentModesFollowTheParameterTypes) {
    const struct {
        uint16_t parameter;
        bool byValue;
        uint32_t mode;
    } rows[] = {
        {8, true, 0},       {8, false, 1},      {0x4008, true, 1},  {16, true, 0},     {15, true, 1},
        {37, true, 0},      {38, true, 75},     {39, true, 4161},   {91, true, 4161},  {102, true, 4161},
        {47, true, 129},    {48, true, 129},    {56, true, 129},    {69, true, 129},   {84, true, 129},
        {105, true, 129},   {106, true, 129},   {49, true, 17},     {50, true, 33},    {59, true, 521},
        {67, true, 521},    {63, true, 8257},   {68, true, 585},    {95, true, 585},   {85, true, 65},
        {101, true, 65},    {98, true, 0x80209}, {40, true, 1},     {107, true, 0},    {97, true, 75},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ArgumentMode(row.parameter, row.byValue), row.mode) << row.parameter << " " << row.byValue;
}

// A fixture of its own for each row, so that the code starts at offset 0 and the first call
// reference gets index 0, as the expected bytes assume.
struct CallRun {
    FoldFixture fixture{"1"};
    CodeGenContext& context() { return *fixture.context; }
    std::string Code(uint32_t from) { return Hex(*fixture.code, from); }
    const CallReference& Entry(uint32_t n) { return fixture.context->CallReferences().Entries().at(n); }
};

// Every form of a procedure or method call: the literals, 81 and the index
// of a call reference by identification or by name, then the flags word.
TEST(CallEmissionTest, ProcedureCallForms) {
    // These three words come back as words 1 to 3 of an entry made by identification; word 0 is
    // its kind.
    const uint32_t id[3] = {1, 2, 3};
    // N marks a name that Expand fills in. After 51 (81) come four bytes of index and four of
    // flags. The kind's top nibble tells the forms apart: 1 for a plain call, 3 with a second
    // name, D for a call by name. The last row becomes D without being direct, because a procedure
    // with no identification can only be reached by its name. A class with a second name uses 44
    // for both, unless the call is direct: then 4D and 3E are written one after the other.
    const struct {
        const char* what;
        const char16_t* className;
        const char16_t* second;
        bool direct;
        bool identified;
        const char* bytes;
        uint32_t kind;  // of the entry
        const char16_t* byName;
    } rows[] = {
        {"a procedure", nullptr, nullptr, false, true, "51 00 00 00 00 00 00 00 00", 0x10000001, nullptr},
        {"with a second name", nullptr, u"S", false, true, "4D 02 N 51 00 00 00 00 00 00 00 00", 0x30000001, nullptr},
        {"with a second name, direct", nullptr, u"S", true, true, "4D 02 N 51 00 00 00 00 00 00 00 00", 0xD0000001,
         u"P"},
        {"of a class", u"C", nullptr, false, true, "3E N 51 00 00 00 00 00 00 00 00", 0x10000001, nullptr},
        {"of a class, direct", u"C", u"S", true, true, "4D 02 N 3E N 51 00 00 00 00 00 00 00 00", 0xD0000001, u"P"},
        {"of a class with a second name", u"C", u"S", false, true, "44 N N 51 00 00 00 00 00 00 00 00", 0x30000001,
         nullptr},
        {"known by name only", nullptr, nullptr, false, false, "51 00 00 00 00 00 00 00 00", 0xD0000001, u"P"},
    };
    for (const auto& row : rows) {
        CallRun run;
        ProcedureCall call;
        call.name = u"P";
        call.identification = row.identified ? id : nullptr;
        call.className = row.className;
        call.secondName = row.second;
        call.direct = row.direct;
        EmitProcedureCall(run.context(), call, 0);
        EXPECT_EQ(run.Code(0), Expand(row.bytes)) << row.what;
        const CallReference& entry = run.Entry(0);
        EXPECT_EQ(entry.words[0], row.kind) << row.what;
        // An entry by name is checked by its text, one by identification by its three words.
        if (row.byName) {
            EXPECT_EQ(entry.name, row.byName) << row.what;
        } else {
            EXPECT_EQ(std::vector<uint32_t>(entry.words + 1, entry.words + 4), std::vector<uint32_t>({1, 2, 3}))
                << row.what;
        }
    }
}

// Two calls of one procedure share an entry; another procedure, or a name
// that differs beyond case and accents, gets its own.
TEST(CallEmissionTest, CallReferencesAreShared) {
    // The kind is part of the key, and entries by words and by name share one numbering. The eight
    // additions below therefore make six entries: the repeat of 1, 2, 3 gives 0 again and the
    // capitals without an accent give 3 again, while the same words under 0x30000001 and the same
    // name under 0x40000001 are new.
    CallReferenceTable table;
    EXPECT_EQ(table.AddCallReference(0x10000001, 1, 2, 3), 0u);
    EXPECT_EQ(table.AddCallReference(0x10000001, 1, 2, 4), 1u);
    EXPECT_EQ(table.AddCallReference(0x10000001, 1, 2, 3), 0u);
    EXPECT_EQ(table.AddCallReference(0x30000001, 1, 2, 3), 2u);
    EXPECT_EQ(table.AddNamedCallReference(0xC0000001, u"Procédure"), 3u);
    EXPECT_EQ(table.AddNamedCallReference(0xC0000001, u"PROCEDURE"), 3u);
    EXPECT_EQ(table.AddNamedCallReference(0x40000001, u"procedure"), 4u);
    EXPECT_EQ(table.AddNamedCallReference(0xC0000001, u"Autre"), 5u);
    EXPECT_EQ(table.Entries().size(), 6u);
    EXPECT_FALSE(table.Failed());

    // The section counts its entries in 16 bits: the entry past the last fails.
    CallReferenceTable full;
    // Fills the table exactly to its limit with distinct keys, which is not yet a failure.
    for (uint32_t i = 0; i < kMostCallReferences; ++i) full.AddCallReference(1, i, 0, 0);
    EXPECT_FALSE(full.Failed());
    // A key already present is still found in a full table. Only the new key on the next line
    // needs room, gets kNoCallReference and marks the table as failed.
    EXPECT_EQ(full.AddCallReference(1, 0, 0, 0), 0u);
    EXPECT_EQ(full.AddCallReference(1, kMostCallReferences, 0, 0), kNoCallReference);
    EXPECT_TRUE(full.Failed());
}

// Steps of a path: the procedure and method kinds, calls by name, the
// Automation forms and the object forms, with their argument lists.
TEST(CallEmissionTest, CallStepsOfAPath) {
    // Two of the three parameters are mandatory, so naming this procedure alone cannot stand for a
    // call without arguments.
    Routine twoMandatory(2, {{8, 0}, {8, 0}, {8, 0}});
    Routine none(0, {});
    ExternalMember byWords{{7, 8, 9}, 3, u"M", u"O", 0};
    ExternalMember byName{{7, 8, 9}, 200, u"M", u"O", 0};
    // 0B A3 00 00 00 00 is an empty argument list with its count of 0. A procedure named alone
    // gets one and is called, but with mandatory parameters the code ends after the list and 805
    // is reported. As a call target the same step is only named, so it has no list. Reading and
    // storing an Automation member differ in one byte, 05 against 09.
    const struct {
        const char* what;
        int32_t kind;
        void* object;
        int32_t argB;
        uint32_t flags;  // of the read
        bool store;
        const char* bytes;
        std::vector<uint32_t> codes;
    } rows[] = {
        {"a procedure called", 16, &none, 2, 0, false, "0B A3 00 00 00 00 51 00 00 00 00 00 00 00 00", {}},
        {"a procedure named alone", 15, &none, 0, 0, false, "0B A3 00 00 00 00 51 00 00 00 00 00 00 00 00", {}},
        {"a procedure named alone with mandatory parameters", 15, &twoMandatory, 0, 0, false, "0B A3 00 00 00 00",
         {805}},
        {"a procedure as a call target", 15, &none, 0, path_flag::kCallTarget, false, "E0 N", {}},
        {"a method named alone", 17, &none, 0, 0, false, "0B A3 00 00 00 00 51 00 00 00 00 00 00 00 00", {}},
        {"an external name called", 81, nullptr, 2, 0, false, "0B A3 00 00 00 00 51 00 00 00 00 00 00 00 00", {}},
        {"a member called by name", 19, nullptr, 2, 0, false,
         "0B A3 00 00 00 00 12 N 00 00 00 00 02 00 00 00", {}},
        {"an Automation call", 91, nullptr, 0, 0, false, "0B A3 00 00 00 00 1B 05 N", {}},
        {"an Automation member read", 90, nullptr, 0, 0, false, "0B A3 00 00 00 00 1B 05 N", {}},
        {"an Automation member stored", 90, nullptr, 0, 0, true, "0B A3 00 00 00 00 1B 09 N", {}},
        {"an external member", 102, &byWords, 2, 0, false, "3E N E7 07 00 00 00 08 00 00 00 09 00 00 00 02 00 00 00",
         {}},
        {"an external member, no object name", 106, &byName, 0, 0, false,
         "3E N E7 07 00 00 00 08 00 00 00 09 00 00 00 00 00 00 00", {}},
    };
    for (const auto& row : rows) {
        CallRun run;
        auto* path = new AccessPath(false, false);
        path->AddStep(row.kind, u"P", row.object);
        path->Current()->argB = row.argB;
        // A store takes another entry point than a read, although both start from the same step
        // and write the same empty list.
        if (row.store) {
            EmitPathStore(run.context(), *path, false);
        } else {
            EmitMemberAccess(run.context(), *path, row.flags);
        }
        EXPECT_EQ(run.Code(0), Expand(row.bytes)) << row.what;
        EXPECT_EQ(run.fixture.Codes(), row.codes) << row.what;
        path->Release();
    }
}

// 59 then the variable reference: by its words (91) with the entry index,
// or by name (105) for a class byte above 127.
TEST(CallEmissionTest, VariableReferences) {
    // The two members differ in the class byte, 3 against 200, which lie on either side of 127.
    // The first is written with its words 7, 8 and 9 as little-endian 32-bit values after 5B (91),
    // the second with names after 69 (105).
    ExternalMember byWords{{7, 8, 9}, 3, u"M", u"O", 0x80000000};
    ExternalMember byName{{7, 8, 9}, 200, u"M", u"O", 0};
    const struct {
        ExternalMember* member;
        const char* bytes;
    } rows[] = {
        {&byWords, "3B 5B 07 00 00 00 08 00 00 00 09 00 00 00 N 05 04 00 00 00 04 00 00 00 04 00 00 00 04 00 00 00 "
                   "04 00 00 00 04 00 00 00 02 00 00 00"},
        {&byName, "3B 69 N N N N 01 00 00 00 02 00 00 00"},
    };
    for (const auto& row : rows) {
        CallRun run;
        auto* path = new AccessPath(false, false);
        path->AddStep(104, u"M", row.member);
        path->Current()->argA = 4;
        path->Current()->argB = 3;
        EmitOp59Access(run.context(), *path, 0);
        EXPECT_EQ(run.Code(0), Expand(row.bytes));
        path->Release();
    }
}

// The last flags word is remembered until it is patched; a final one carries bit 2 at once.
TEST(CallEmissionTest, AccessFlagsWords) {
    // The first word is written as 2 and the patch adds bit 2, which makes 6. The final word is
    // written as 4 straight away, and the second patch changes neither of them.
    CallRun run;
    EmitAccessFlags(run.context(), 2, 0);
    PatchAccessFlags(run.context());
    EmitAccessFlags(run.context(), 0, call_mode::kFlagsFinal);
    PatchAccessFlags(run.context());
    EXPECT_EQ(run.Code(0), "06 00 00 00 04 00 00 00");
}

TEST(CallEmissionTest, OptionalArgumentIsItsValueOrTheEmptyValue) {
    FoldFixture fixture("7");
    ASSERT_NE(fixture.root, nullptr);
    FoldResult folded;
    // Folding comes before the emission, which then writes the constant: A3 with 7.
    FoldConstantExpression(*fixture.context, fixture.root, folded);
    AstNode options(nullptr, fixture.root);
    EmitOptionalArgument(*fixture.context, &options);
    // The tree comes from the fixture and options only borrows it, so the link is cut before
    // either of them is destroyed.
    options.child2 = nullptr;
    AstNode bare;
    EmitOptionalArgument(*fixture.context, &bare);
    EmitOptionalArgument(*fixture.context, nullptr);
    // After the constant come two bytes 0B, one for a node without a value and one for no node at
    // all.
    EXPECT_EQ(Hex(*fixture.code), "A3 07 00 00 00 0B 0B");
}

}  // namespace

namespace {

// A thousand arguments go past the record's eleven parameters: each is
// emitted, then the count.
TEST(CallLimitsTest, AThousandArgumentsAreEmitted) {
    // The leading 0 and 999 times 1 make a thousand arguments. Count 0x82 means two parameters
    // with bit 7 set, so the syntax takes all those after the second.
    std::string text = "F(0";
    for (int i = 1; i < 1000; ++i) text += ", 1";
    text += ")";
    CallFixture fixture(text.c_str(), {{{8, 8}, 0x82, 8}});
    ASSERT_NE(fixture.root, nullptr);
    CompileExpression(*fixture.context, fixture.root);
    EXPECT_EQ(fixture.Codes(), std::vector<uint32_t>{});
    const std::string code = Hex(*fixture.code);
    // Every byte takes three characters in the hex text, so an argument of five bytes takes 18
    // whatever its value. The total is 3 + 18000 + 44, the last byte having no space after it.
    EXPECT_EQ(code.size(), std::string("0B ").size() + 1000 * std::string("A3 01 00 00 00 ").size() +
                               std::string("A3 E8 03 00 00 20 01 07 00 00 01 00 00 00 00").size());
    // The tail is 15 bytes, or 44 characters, and its count E8 03 is 1000 with the low byte first.
    EXPECT_EQ(code.substr(code.size() - 44), "A3 E8 03 00 00 20 01 07 00 00 01 00 00 00 00");
}

// F(F(F(...))) ten thousand deep: resolved, matched and emitted on a stack
// sized for the tree, the innermost call first.
TEST(CallLimitsTest, ATenThousandDeepChainCompiles) {
    constexpr int kDepth = 10000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "F(";
    text += "1";
    text += std::string(kDepth, ')');
    CallFixture fixture(text.c_str(), {{{8}, 1, 8}});
    ASSERT_NE(fixture.root, nullptr);
    CompileExpression(*fixture.context, fixture.root);
    EXPECT_EQ(fixture.Codes(), std::vector<uint32_t>{});
    // The same bytes end every level, since each call has one argument and the same syntax.
    // Counting them shows that no level was lost or written twice.
    const std::string call = "20 01 07 00 00 01 00 00 00 00";
    const std::string code = Hex(*fixture.code);
    size_t calls = 0;
    for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) ++calls;
    EXPECT_EQ(calls, size_t(kDepth));
}

// An entry that cannot be made fails the block, as a buffer that cannot grow does.
TEST(CallLimitsTest, AnUnmadeCallReferenceFailsTheCompile) {
    FoldFixture fixture("1");
    CallReferenceTable& table = fixture.context->CallReferences();
    // The bound is inclusive, so the loop adds one key more than the table can hold and the last
    // addition fails.
    for (uint32_t i = 0; i <= kMostCallReferences; ++i) table.AddCallReference(1, i, 0, 0);
    CodeBlockContent content;
    // The failure is not reported when the entry is added; it comes out here, when the block's
    // tables are collected.
    EXPECT_FALSE(CollectBlockTables(*fixture.context, content));
    // Reset must clear the table's failure as well as its entries, otherwise one block that is too
    // large would make the next compile with the same context fail.
    fixture.context->Reset();
    EXPECT_TRUE(CollectBlockTables(*fixture.context, content));
}

}  // namespace
