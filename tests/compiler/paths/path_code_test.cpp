/*
 * Builds access paths step by step instead of resolving them from source text, emits them as a
 * read, a store, an update or an address, and compares the code bytes and the reports. A table of
 * rows drives most of it: a small runner turns the steps of a row into a path in a context of its
 * own. The last two tests also look into the context's reference table, where the number after
 * opcode 50 is the index of a record, so the expected bytes depend on what that context has
 * already referenced.
 */
#include "compiler/paths/path_code.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/reference_table.h"
#include "compiler/symbols/symbol_table.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "tests/compiler/paths/step_element_doubles.h"

using namespace compiler;
using compiler::doubles::FoldFixture;
using compiler::doubles::Variable;
using compiler::doubles::Hex;

namespace {

enum class Op { Access, Store, Update, Address };

// One step, with its fields in the order the rows write them. {8, u"i", 3, 0, u"", 8} is a step of
// kind 8 named i with argA 3, argB 0 and declared type 8; read as a value it gives A2 03 00, the
// index 3 taking two bytes with the low one first.
struct StepSpec {
    int32_t kind;
    const char16_t* name = u"";
    // Their use depends on the kind: for 8 and 9 argA is the index written in the code, and for 9
    // argB picks the opcode, 0 giving 1A and 7 giving 1D.
    int32_t argA = 0, argB = 0;
    const char16_t* second = u"";
    // The typed opcodes of a local come from this, such as A2 for 8 and D5 for 12.
    uint16_t type = 0;     // a declared type (Variable double), 0 none
    bool indexed = false;  // the index expression 7 (A3 07000000)
};

struct Row {
    const char* what;
    Op op;
    uint32_t flags;  // Access: the flags; Update: the operation
    std::vector<StepSpec> steps;
    const char* bytes;  // "N" is a first-used name operand (8 zero bytes)
    std::vector<uint32_t> codes;
};

// Keeps the table readable: "E0 N" becomes E0 and eight 00. N cannot clash with the rest, because
// it is not a hex digit.
std::string Expand(const char* bytes) {
    std::string out;
    for (const char* at = bytes; *at; ++at) {
        if (*at == 'N') {
            out += "00 00 00 00 00 00 00 00";
            continue;
        }
        // Digits and spaces are copied as written, so a row must use the same spacing as Hex.
        out += *at;
    }
    return out;
}

// The index expression's tree, parsed once per row.
struct PathRun {
    // Its text is the single expression 7, whose tree serves as the index of the indexed steps.
    FoldFixture fixture{"7"};
    // Held by pointer, because a step is given the address of its variable and the vector may move
    // its items as it grows.
    std::vector<std::unique_ptr<Variable>> variables;
    AccessPath* path = new AccessPath(false, false);
    // The path is freed through Release, not delete. This body runs before the members are
    // destroyed, so the variables and the fixture still exist at that point.
    ~PathRun() { path->Release(); }

    void Build(const std::vector<StepSpec>& steps) {
        for (const StepSpec& spec : steps) {
            void* object = nullptr;
            if (spec.type) {
                variables.push_back(std::make_unique<Variable>(spec.type));
                object = variables.back().get();
            }
            path->AddStep(spec.kind, spec.name, object);
            // The step just added, whose remaining fields AddStep does not take. The reference is
            // not kept across the next AddStep, which may move the steps.
            PathStep& step = *path->Current();
            step.argA = spec.argA;
            step.argB = spec.argB;
            step.secondName = spec.second;
            // One group holding the root, which comes out as A3 07 00 00 00 at the place the
            // step's kind gives it: before the name for 88, after 1C for 36.
            if (spec.indexed) step.indexGroups.push_back({fixture.root, 1});
        }
    }

    std::string Emit(Op op, uint32_t flags) {
        // Remembers where the buffer stands, so that only the bytes of this call are returned.
        const uint32_t start = fixture.code->Used();
        DynamicCompileContext& context = *fixture.context;
        switch (op) {
            case Op::Access: EmitMemberAccess(context, *path, flags); break;
            case Op::Store: EmitPathStore(context, *path, false); break;
            // Here flags is the operation: 12 on an int local gives its reference and then 0C,
            // while 38 on the same local is fused into the single opcode D8.
            case Op::Update: EmitPathUpdate(context, *path, flags, 0); break;
            case Op::Address: EmitPathAddress(context, *path); break;
        }
        return Hex(*fixture.code, start);
    }
};

// For the global g the reference 1A 05 00 stays the same and the last byte tells the action: 24
// reads, 25 stores, 48 takes the address. The counter of kind 121 is written as minus argA minus
// 1, so argA 2 gives -3, or FD FF FF FF. A refusal need not suppress the code: a store to null
// still emits the constant and reports 607, while a store to kind 5 emits nothing and reports 601.
// A store to a file reports 406, as a read does, and then 604.
const Row kRows[] = {
    // Locals: the typed fetch, the reference, a store, the fused updates, the address.
    {"int local", Op::Access, 0, {{8, u"i", 3, 0, u"", 8}}, "A2 03 00", {}},
    {"real local", Op::Access, 0, {{8, u"r", 3, 0, u"", 12}}, "D5 03 00", {}},
    {"currency local", Op::Access, 0, {{8, u"m", 3, 0, u"", 10}}, "D6 03 00", {}},
    {"string local", Op::Access, 0, {{8, u"s", 3, 0, u"", 19}}, "D7 03 00", {}},
    {"boolean local", Op::Access, 0, {{8, u"b", 3, 0, u"", 1}}, "9D 03 00", {}},
    {"local reference", Op::Access, path_flag::kReference, {{8, u"i", 3, 0, u"", 8}}, "19 03 00", {}},
    {"local store", Op::Store, 0, {{8, u"i", 2, 0, u"", 8}}, "9E 02 00", {}},
    {"++ int", Op::Update, 38, {{8, u"i", 1, 0, u"", 8}}, "D8 01 00", {}},
    {"++ real", Op::Update, 38, {{8, u"r", 1, 0, u"", 12}}, "D9 01 00", {}},
    {"++ currency", Op::Update, 38, {{8, u"m", 1, 0, u"", 10}}, "DA 01 00", {}},
    {"++ other", Op::Update, 38, {{8, u"s", 1, 0, u"", 19}}, "9F 01 00", {}},
    {"-- int", Op::Update, 39, {{8, u"i", 1, 0, u"", 8}}, "DB 01 00", {}},
    {"-- real", Op::Update, 39, {{8, u"r", 1, 0, u"", 12}}, "DC 01 00", {}},
    {"-- currency", Op::Update, 39, {{8, u"m", 1, 0, u"", 10}}, "DD 01 00", {}},
    {"-- other", Op::Update, 39, {{8, u"s", 1, 0, u"", 19}}, "A0 01 00", {}},
    {"+= local", Op::Update, 12, {{8, u"i", 1, 0, u"", 8}}, "19 01 00 0C", {}},
    {"& local", Op::Address, 0, {{8, u"i", 4, 0, u"", 8}}, "19 04 00 48", {}},
    // Globals by storage class; variables 10 and 11 through the reference table.
    {"global", Op::Access, 0, {{9, u"g", 5}}, "1A 05 00 24", {}},
    {"global class 7", Op::Access, 0, {{9, u"g", 5, 7}}, "1D 05 00 24", {}},
    {"global class 76, owner 77", Op::Access, 0, {{9, u"g", 5, 76, u"owner"}}, "3D 01 05 00 24", {}},
    {"global class 76", Op::Access, 0, {{9, u"g", 5, 76}}, "3D 00 05 00 24", {}},
    {"global store", Op::Store, 0, {{9, u"g", 5}}, "1A 05 00 25", {}},
    {"global 10", Op::Access, 0, {{10, u"G"}}, "50 00 00 24", {}},
    {"global 11", Op::Access, 0, {{11, u"G", 0, 0, u"H"}}, "50 00 00 24", {}},
    {"& global", Op::Address, 0, {{9, u"g", 5}}, "1A 05 00 48", {}},
    // Files, queries, links, connections, items.
    {"file by name", Op::Access, path_flag::kFileByName, {{24, u"CLIENT"}}, "E0 N", {}},
    {"file accepted", Op::Access, path_flag::kFileAccepted, {{24, u"CLIENT"}}, "50 00 00", {}},
    {"file as value", Op::Access, 0, {{24, u"CLIENT"}}, "", {406}},
    {"query as value", Op::Access, 0, {{47, u"REQ"}}, "", {408}},
    {"link as value", Op::Access, 0, {{29, u"LIEN"}}, "", {409}},
    {"link accepted", Op::Access, path_flag::kFileAccepted, {{29, u"LIEN"}}, "50 00 00", {}},
    {"connection", Op::Access, 0, {{30, u"CNX"}}, "50 00 00", {}},
    {"connection by name", Op::Access, path_flag::kFileByName, {{30, u"CNX"}}, "E0 N", {}},
    {"item", Op::Access, 0, {{26, u"NOM", 0, 0, u"CLIENT"}}, "50 00 00 24", {}},
    {"item by name", Op::Access, path_flag::kItemsByName, {{26, u"NOM"}}, "E0 N", {}},
    {"flagged item", Op::Access, path_flag::kItemsByName, {{26, u"NOM", 0, 1}}, "50 00 00", {}},
    {"item store", Op::Store, 0, {{26, u"NOM"}}, "50 00 00 25", {}},
    {"item 28", Op::Access, 0, {{28, u"NOM"}}, "E0 N", {}},
    // Constants and special values.
    {"null", Op::Access, 0, {{72}}, "4B 08 01 01 00 00 00 00 00 00 00 00 00 00 00", {}},
    {"window constant", Op::Access, 0, {{4}}, "4B 34 00 00 00", {}},
    {"null file", Op::Access, 0, {{129}}, "4B 33 00 00 00", {}},
    {"special 59", Op::Access, 0, {{59}}, "01 00 24", {}},
    {"special 61", Op::Access, 0, {{61}}, "01 05 24", {}},
    {"special 65", Op::Access, 0, {{65}}, "01 03", {}},
    {"130", Op::Access, 0, {{130}}, "01 07", {}},
    {"66", Op::Access, 0, {{66}}, "45 01 N", {}},
    {"74", Op::Access, 0, {{74, u"x", 0, 3}}, "45 03 N", {}},
    {"117", Op::Access, 0, {{117}}, "EF 02", {}},
    {"92", Op::Access, 0, {{92}}, "1B 06", {}},
    {"121 counter", Op::Access, 0, {{121, u"", 2}}, "58 FD FF FF FF", {}},
    {"test parameter", Op::Access, 0, {{128, u"p", 4}}, "50 00 00 24", {}},
    {"46", Op::Access, 0, {{46}}, "", {524}},
    {"100", Op::Access, 0, {{100, u"mot"}}, "", {1}},
    // Members, indices, properties.
    {"member by name", Op::Access, 0, {{51, u"m"}}, "11 N", {}},
    {"member reference", Op::Access, path_flag::kReference, {{51, u"m"}}, "0E N", {}},
    {"member store", Op::Store, 0, {{51, u"m"}}, "0E N 25", {}},
    {"& member", Op::Address, 0, {{51, u"m"}}, "0E N 48", {}},
    {"+= member", Op::Update, 12, {{51, u"m"}}, "0E N 0C", {}},
    {"class member 54", Op::Access, 0, {{54, u"m", 0, 0, u"C"}}, "13 N N 24", {}},
    {"52", Op::Access, 0, {{52, u"m"}}, "EF 01 N 24", {}},
    {"53 outside an object", Op::Access, path_flag::kReference, {{53, u"m"}}, "3B 0E N", {}},
    {"70 parent", Op::Access, 0, {{70, u"", 1}}, "3B 75 75", {}},
    {"70 store", Op::Store, 0, {{70}}, "3B 07 18", {}},
    {"57", Op::Access, 0, {{57, u"s"}}, "0F N 24", {}},
    {"property 39", Op::Access, 0, {{39, u"", 12}}, "21 0C 00 24", {}},
    {"array value", Op::Access, 0, {{56, u"t", 0, 1, u"", 0, true}}, "A3 07 00 00 00 EA 01", {}},
    {"array reference", Op::Access, path_flag::kReference, {{56, u"t", 0, 1, u"", 0, true}},
     "A3 07 00 00 00 22 01", {}},
    {"array store", Op::Store, 0, {{56, u"t", 0, 0, u"", 0, true}}, "A3 07 00 00 00 EB 01", {}},
    {"array rank", Op::Access, 0, {{56, u"t", 0, 2, u"", 0, true}}, "A3 07 00 00 00 EA 01", {117}},
    {"36 value", Op::Access, 0, {{36, u"t", 0, 0, u"", 0, true}}, "1C A3 07 00 00 00 EA 01", {}},
    {"58", Op::Access, 0, {{58, u"t", 0, 0, u"", 0, true}}, "A3 07 00 00 00 EC 01 24", {}},
    {"27", Op::Access, 0, {{27, u"t", 0, 0, u"", 0, true}}, "A3 07 00 00 00 22 01 24", {}},
    {"71", Op::Access, 0, {{71, u"", 0, 0, u"", 0, true}}, "A3 07 00 00 00 A3 00 00 00 00 18 24", {}},
    {"87", Op::Access, 0, {{87, u"x"}}, "E0 N 1B 08 00", {}},
    {"87 store", Op::Store, 0, {{87, u"x"}}, "E0 N 1B 07 00", {}},
    {"89", Op::Access, 0, {{89, u"x"}}, "E0 N 1B 08 00", {}},
    {"88", Op::Access, 0, {{88, u"x", 1, 0, u"", 0, true}}, "A3 07 00 00 00 E0 N 1B 08 01", {}},
    {"88 store", Op::Store, 0, {{88, u"x", 1, 0, u"", 0, true}}, "A3 07 00 00 00 E0 N 1B 07 01", {}},
    {"88 not last", Op::Access, 0, {{88, u"x", 1, 0, u"", 0, true}, {87, u"y"}},
     "A3 07 00 00 00 E0 N 1B 08 01 E0 N 1B 08 00", {}},
    // Controls and windows.
    {"control", Op::Access, 0, {{35, u"c"}}, "E0 N 1C 24", {}},
    {"control unread", Op::Access, path_flag::kControlUnread, {{35, u"c"}}, "E0 N", {}},
    {"control store", Op::Store, 0, {{35, u"c"}}, "E0 N 1C 25", {}},
    {"control group child", Op::Access, path_flag::kReference, {{35, u"c"}, {98}}, "4D 01 N", {}},
    {"window", Op::Access, 0, {{41, u"F"}}, "4D 02 N 24", {}},
    {"window by name", Op::Access, path_flag::kWindowsByName, {{41, u"F"}}, "E0 N", {}},
    {"window by qualified name", Op::Access, path_flag::kWindowsByName, {{41, u"F", 0, 12, u"P"}}, "E0 N", {}},
    {"relative element", Op::Access, path_flag::kReference, {{43, u".F"}}, "4D 03 N", {}},
    // External names.
    {"external", Op::Access, 0, {{112, u"x"}}, "50 00 00 24", {}},
    {"external store", Op::Store, 0, {{113, u"x"}}, "50 00 00 25", {}},
    {"& external", Op::Address, 0, {{112, u"x"}}, "50 00 00 48", {}},
    // MesParametres without a counter, a substring.
    {"parameters", Op::Access, 0, {{124, u"", 0}}, "", {213}},
    {"parameter by index", Op::Access, 0, {{124, u"", 1, 0, u"", 0, true}}, "A3 07 00 00 00 07 28", {}},
    {"parameter store", Op::Store, 0, {{124, u"", 1, 0, u"", 0, true}}, "A3 07 00 00 00 07 31", {}},
    {"parameters store", Op::Store, 0, {{124, u"", 2}}, "", {607}},
    {"parameter property", Op::Access, 0, {{125, u"", 0, 3}}, "07 2A 03 00", {}},
    {"substring", Op::Access, 0, {{82, u"", 1, 0, u"", 0, true}}, "A3 07 00 00 00 60 01", {}},
    {"substring store", Op::Store, 0, {{82, u"", 1, 0, u"", 0, true}}, "A3 07 00 00 00 61 01", {}},
    // Stores and updates that are refused; the address of anything else.
    {"store constant", Op::Store, 0, {{5, u"PI"}}, "", {601}},
    {"store type", Op::Store, 0, {{7, u"entier"}}, "", {602}},
    {"store component", Op::Store, 0, {{12, u"c"}}, "", {603}},
    {"store file", Op::Store, 0, {{24, u"CLIENT"}}, "", {406, 604}},
    {"store query", Op::Store, 0, {{47, u"REQ"}}, "", {408, 605}},
    {"store null", Op::Store, 0, {{72}}, "4B 08 01 01 00 00 00 00 00 00 00 00 00 00 00", {607}},
    {"store counter", Op::Store, 0, {{121, u"", 0}}, "58 FF FF FF FF", {607}},
    {"update constant", Op::Update, 38, {{85, u"K"}}, "3C 01 00 00 00 00 00 00 00 00 00 00 00 00", {601}},
    {"update parameter", Op::Update, 38, {{128, u"p"}}, "50 00 00", {607}},
    {"& constant", Op::Address, 0, {{72}}, "4B 08 01 01 00 00 00 00 00 00 00 00 00 00 00", {529}},
};

// Each row runs in a PathRun of its own, so the reference table starts empty and a row's first
// reference is 50 00 00 whatever rows came before it.
TEST(PathCodeTest, EveryRowOfTheStepAndLastStepTables) {
    for (const Row& row : kRows) {
        PathRun run;
        ASSERT_NE(run.fixture.root, nullptr);
        run.Build(row.steps);
        // Emit comes before the check of the codes, because the reports are made while the path is
        // emitted. Both are EXPECT checks, so a failing row is named and the following rows still
        // run.
        EXPECT_EQ(run.Emit(row.op, row.flags), Expand(row.bytes)) << row.what;
        EXPECT_EQ(run.fixture.Codes(), row.codes) << row.what;
    }
}

// The step of kind 10 carries no index here; the table supplies one by name. Total and TOTAL
// differ only in case and must share record 0, so the second access is again 50 00 00, and the
// record keeps the spelling of the first use.
TEST(PathCodeTest, GlobalsOfKind10ShareOneFoldedReference) {
    PathRun run;
    run.Build({{10, u"Total"}});
    EXPECT_EQ(run.Emit(Op::Access, 0), "50 00 00 24");
    // A second path in the same context, because a new PathRun would bring an empty table and
    // prove no sharing.
    AccessPath* again = new AccessPath(false, false);
    again->AddStep(10, u"TOTAL", nullptr);
    const uint32_t start = run.fixture.code->Used();
    EmitMemberAccess(*run.fixture.context, *again, 0);
    EXPECT_EQ(Hex(*run.fixture.code, start), "50 00 00 24");
    const auto& records = run.fixture.context->References().Records();
    // Must stop on a wrong count, since the next lines read record 0.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, reference_kind::kGlobal10);
    EXPECT_EQ(records[0].name, u"Total");
    again->Release();
}

// Alone, a step of kind 57 emits 0F, a name and 24. After a variable of type 20, or a global of
// kind 10, it merges with the step before it into one table reference, so the two steps come out
// as a single 50 with its index.
TEST(PathCodeTest, SubElementsOfDataSourcesAreReferencesAndTakeTheNextStep) {
    struct Case {
        std::vector<StepSpec> steps;
        const char* bytes;
        uint32_t kind;
        int32_t value;
    };
    // The kind of record follows the storage of the source, and for the first three its value is
    // the source's index 6. In the last case G takes record 0, so the sub-element is record 1,
    // hence 50 01 00, and its value 0 matches the record of G.
    const Case cases[] = {
        {{{8, u"src", 6, 0, u"", 20}, {57, u"NOM"}}, "50 00 00 24", reference_kind::kLocalSubElement, 6},
        {{{9, u"src", 6, 7, u"", 20}, {57, u"NOM"}}, "50 00 00 24", reference_kind::kClassSevenSubElement, 6},
        {{{9, u"src", 6, 0, u"", 20}, {57, u"NOM"}}, "50 00 00 24", reference_kind::kGlobalSubElement, 6},
        {{{10, u"G"}, {57, u"NOM"}}, "50 01 00 24", reference_kind::kReferencedSubElement, 0},
    };
    for (const Case& c : cases) {
        PathRun run;
        run.Build(c.steps);
        EXPECT_EQ(run.Emit(Op::Access, 0), c.bytes);
        const auto& records = run.fixture.context->References().Records();
        ASSERT_FALSE(records.empty());
        // The sub-element is looked for at the end of the table, since in the fourth case the
        // record of G comes before it.
        EXPECT_EQ(records.back().kind, c.kind);
        EXPECT_EQ(records.back().value, c.value);
        EXPECT_EQ(records.back().name, u"NOM");
    }
}

}  // namespace
