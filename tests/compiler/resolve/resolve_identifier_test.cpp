/*
 * Resolves short watch texts into access paths and checks the kinds, names and fields of the
 * steps, together with the reports raised. Each case builds a FoldFixture from its text, declares
 * the variables it needs on the fixture's context, and passes the text's path node to
 * ResolveIdentifier. A null path means that the text was refused; a path may still come with a
 * report, in the fixture's error list or through ResolveOptions::errorOut. The caller releases
 * both the path and any report handed out.
 */
#include "compiler/resolve/resolve_identifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abi/program_element.h"
#include "compiler/paths/access_path.h"
#include "tests/compiler/paths/step_element_doubles.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "tests/compiler/resolve/resolve_fixture.h"

using namespace compiler;
using compiler::doubles::FoldFixture;
using compiler::doubles::PathNode;

namespace {

using doubles::Variable;

struct Row {
    const char* text;
    // The same text can resolve differently by mode: `Objet` is a step of kind 117 in mode 1 and
    // gives 1057 in mode 0, and `f(1, 2)` is of kind 83 in mode 1 and 112 in mode 3.
    uint32_t mode;
    std::vector<int32_t> kinds;  // the steps of the path; empty: no path
    std::vector<uint32_t> errors;
    std::vector<std::string> names = {};
};

TEST(ResolveIdentifierTest, LeadingElementsAgainstAFixture) {
    // The same operator is tried on holders of several types, as the type decides the outcome:
    // `.m` passes on the dynamic `d`, and gives 504 on the number `total`, 549 on `auto` and 540
    // on `obj`. A further index adds no step: `d[1][2]` has one step of kind 56, as `d[1]` has. A
    // zero in a substring is reported, 531 in `s[[0]]` and 532 in `s[[1 sur 0]]`, but the path is
    // kept.
    const Row rows[] = {
        {"Inconnu", 1, {112}, {}},
        {"Inconnu", 0, {112}, {}},
        {"MoiM\xeame", 1, {59}, {}},
        {"total", 1, {8}, {}},
        {"Objet", 1, {117}, {}},
        {"Objet", 0, {}, {1057}},
        {"{1}", 1, {}, {533}},
        {"{s}", 1, {71}, {}},
        {"{s, s}", 1, {71}, {}},
        {":v", 3, {70, 51}, {}, {"", "v"}},
        {"::w", 1, {52}, {}, {"w"}},
        {":v", 0, {}, {301}},
        // members
        {"\"abc\".m", 1, {112}, {}, {"abc.m"}},
        {"x.m.n", 1, {112}, {}, {"x.m.n"}},
        {"MyParameters.p", 1, {124, 57}, {}, {"MyParameters", "p"}},
        {"d.m", 1, {8, 57}, {}},
        {"total.m", 1, {}, {504}},
        {"auto.m", 1, {}, {549}},
        {"obj.m", 1, {}, {540}},
        {"Client.m", 1, {73}, {}, {"Client.m"}},  // 1005 gives way to the dotted name of a run-time compile
        // indices
        {"d[1]", 1, {8, 56}, {}},
        {"x[1, 2]", 1, {112, 56}, {}},
        {"s[1]", 1, {}, {547}},
        {"total[1]", 1, {}, {511}},
        {"d[1][2]", 1, {8, 56}, {}},
        // ActiveX and Automation members
        {"x>>m", 1, {112, 86, 87}, {}, {"x", "", "m"}},
        {"auto>>m>>n", 1, {8, 86, 89, 87}, {}, {"auto", "", "m", "n"}},
        {"d>>m(1)>>n", 1, {8, 86, 91, 87}, {}},
        {"obj>>m", 1, {}, {540}},
        {"total>>m", 1, {}, {506}},
        // ':' and '::'
        {"x:m", 1, {112, 77, 51}, {}, {"x", "", "m"}},
        {"d:m:n", 1, {8, 77, 51, 77, 51}, {}},
        {"f(1):m", 1, {83, 77, 51}, {}},
        {"auto:m", 1, {}, {549}},
        {"total:m", 1, {}, {508}},
        {"x:m::n", 1, {112, 77, 74, 51}, {}},
        {"obj::n", 1, {}, {540}},
        {"total::n", 1, {}, {509}},
        // substrings
        {"s[[1 sur 2]]", 1, {8, 82}, {}},
        {"s[[0]]", 1, {8, 82}, {531}},
        {"s[[1 sur 0]]", 1, {8, 82}, {532}},
        {"s[[\"a\"]]", 1, {8, 82}, {}},
        {"x[[1 A]]", 1, {112, 82}, {}},
        {"obj[[1]]", 1, {}, {515}},
        // calls
        {"f(1, 2)", 1, {83}, {}},
        {"f(1, 2)", 3, {112}, {}},
        {"ReturnVXKey(1)", 1, {69}, {}},
        {"ReturnVXKey(1, 2)", 1, {}, {2001}},
        {"ReturnVXKey()", 1, {}, {2001}},
        {"ExecuteAncestor(1)", 1, {122}, {}},
        {"MyParameters(1)", 1, {83}, {}},
        {"f(1)(2)", 1, {}, {801}},
    };
    for (const Row& row : rows) {
        FoldFixture fixture(row.text, row.mode);
        ASSERT_NE(fixture.root, nullptr) << row.text;
        Variable total(8), text(19), dynamic(50), automation(32), object(37);
        // Declared as `Total` and written `total` in the texts, so these rows also need the lookup
        // to ignore case.
        fixture.context->Declared().Declare(u"Total", 8, &total);
        fixture.context->Declared().Declare(u"s", 8, &text);
        fixture.context->Declared().Declare(u"d", 8, &dynamic);
        fixture.context->Declared().Declare(u"auto", 8, &automation);
        fixture.context->Declared().Declare(u"obj", 8, &object);
        // `Client` is known to the source and not to the declared names, so its step of kind 73
        // comes from there.
        fixture.source.elements[u"Client"] = u"Client";
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
        std::vector<int32_t> kinds;
        std::vector<std::string> names;
        if (path) {
            for (const auto& step : path->steps) {
                kinds.push_back(step->kind);
                names.push_back(scanner_test::EscapeWide(step->name.c_str()));
            }
            path->Release();
        }
        EXPECT_EQ(kinds, row.kinds) << row.text << " mode " << row.mode;
        EXPECT_EQ(fixture.Codes(), row.errors) << row.text << " mode " << row.mode;
        if (!row.names.empty()) {
            EXPECT_EQ(names, row.names) << row.text;
        }
        if (!row.errors.empty() && row.errors[0] == 801) {
            EXPECT_EQ(std::u16string(fixture.errors.Listed()[0]->GetName()), u"Procédure f inconnue.");
        }
    }
}

// An operator that no reading survives is reported where it stands (columns
// from 0), whatever comes before it: a name, an index or a member. A "."
// after an index, a member by name, or a reading whose code does not carry
// its name (a variable by its slot, a reserved identifier, a call's result)
// has no reading; ":" after an index has one. Steps after `Objet` are
// resolved too, and none takes it.
TEST(ResolveIdentifierTest, AFailedOperatorIsReportedAtIt) {
    struct Case {
        const char* text;
        // Zero marks a text that must resolve without any report; its columns are then not read.
        uint32_t code;
        // Columns are inclusive at both ends: in `total>>m` the operator covers 5 to 6, and in
        // `total[1]` the brackets and their content cover 5 to 7.
        int32_t column, endColumn;
    };
    // Operators that were accepted do not draw the report to themselves: in
    // `Compte.Facture[1].Montant` the dot at column 6 passes, and the one at 17, after the index,
    // is reported.
    const Case cases[] = {
        {"total.m", 504, 5, 5},
        {"x[1].m", 504, 4, 4},
        {"d[1].m", 504, 4, 4},
        {"Compte.Facture[1].Montant", 504, 17, 17},
        {"d.m.n", 504, 3, 3},
        {"g.m", 504, 1, 1},
        {"MoiM\xeame.x", 504, 7, 7},
        {"Null.x", 504, 4, 4},
        {"Objet.x", 504, 5, 5},
        {"Objet:m", 508, 5, 5},
        {"VXKey.x", 504, 5, 5},
        {"f(1).m", 504, 4, 4},
        {"total>>m", 506, 5, 6},
        {"total:m", 508, 5, 5},
        {"total::n", 509, 5, 6},
        {"total[1]", 511, 5, 7},
        {"x[1]:m", 0, 0, 0},
    };
    for (const Case& c : cases) {
        FoldFixture fixture(c.text, 1);
        ASSERT_NE(fixture.root, nullptr) << c.text;
        Variable total(8), dynamic(50);
        fixture.context->Declared().Declare(u"Total", 8, &total);
        fixture.context->Declared().Declare(u"d", 8, &dynamic);
        fixture.context->Declared().Declare(u"g", 9, &total);
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
        if (path) path->Release();
        const auto& listed = fixture.errors.Listed();
        if (!c.code) {
            EXPECT_NE(path, nullptr) << c.text;
            EXPECT_TRUE(listed.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(path, nullptr) << c.text;
        EXPECT_EQ(fixture.Codes(), std::vector<uint32_t>{c.code}) << c.text;
        if (listed.size() != 1) continue;
        cabi::ElementPosition at{};
        listed[0]->GetPosition(&at);
        EXPECT_EQ(at.startLine, 0) << c.text;
        EXPECT_EQ(at.startColumn, c.column) << c.text;
        EXPECT_EQ(at.endColumn, c.endColumn) << c.text;
    }
}

TEST(ResolveIdentifierTest, NamesKnownOtherwiseWaitForTheRunTime) {
    FoldFixture fixture("Nom", 1);
    // A name the registry knows in this way gives the same step, kind 112, as the unknown
    // `Inconnu` above, and no report.
    fixture.registry.known = u"Nom";
    fixture.registry.otherwise = true;
    AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Current()->kind, 112);
    path->Release();
    EXPECT_TRUE(fixture.Codes().empty());
}

// A label is no value, and a local counter is a name only inside its loop
// (lines 5 to 9); both leave an older variable of the name visible. Each
// case reads the name at its lines in turn, so a cached reading shows.
TEST(ResolveIdentifierTest, LabelsAndCountersOutsideTheirLoopsAreNoReadings) {
    struct Case {
        int32_t kind;
        std::vector<uint32_t> lines;
        std::vector<int32_t> found;
    };
    // The label, kind 55, is passed over even on its own lines, so both readings give the
    // variable's 8. The counter, kind 121, is found at 5 and at 9, as both ends belong to the
    // loop, and gives way to the variable at 10.
    const Case cases[] = {
        {55, {5, 9}, {8, 8}},
        {121, {5, 9, 10}, {121, 121, 8}},
    };
    for (const Case& c : cases) {
        FoldFixture fixture("ici", 1);
        Variable older(8);
        fixture.context->Declared().Declare(u"ici", 8, &older);
        DeclaredName newer;
        newer.kind = c.kind;
        newer.firstLine = 5;
        newer.lastLine = 9;
        // Declared second, so that it comes ahead of the older variable wherever it is a valid
        // reading.
        fixture.context->Declared().Declare(u"ici", newer);
        std::vector<int32_t> found;
        for (const uint32_t line : c.lines) {
            // The fixture and its context stay the same for all lines of a case; only the current
            // line moves.
            fixture.context->currentLine = line;
            AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
            found.push_back(path ? path->Current()->kind : 0);
            if (path) path->Release();
        }
        EXPECT_EQ(found, c.found) << c.kind;
    }
}

TEST(ResolveIdentifierTest, TwoReadingsGiveTheAmbiguityReport) {
    FoldFixture fixture("Nom", 1);
    // The registry offers `Nom` twice, as a constant and as a variable; the resolver takes one
    // reading and reports the doubt.
    cabi::RegistryConstantEntry constant{"Nom", "Name", 0, 4, 0, 8, 0, nullptr};
    cabi::RegistryVariableEntry variable{"Nom", "Name", 0x20005, 8, 0};
    cabi::RegistryRecord constantRecord{{&constant, nullptr}, 0};
    cabi::RegistryRecord variableRecord{{&variable, nullptr}, 0};
    fixture.registry.known = u"Nom";
    fixture.registry.constant = &constantRecord;
    fixture.registry.variable = &variableRecord;
    cabi::IProgramElement* report = nullptr;
    ResolveOptions options;
    // The ambiguity does not refuse the text: the path comes back, and the report is handed out
    // here with a reference that the test must release itself.
    options.errorOut = &report;
    AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), options);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Current()->kind, 2);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetWordH(), 302u);
    // Only the first 25 characters are compared, up to the `c` that begins the next word.
    EXPECT_EQ(std::u16string(report->GetName()).substr(0, 25), u"'Nom' est ici considéré c");
    report->Release();
    path->Release();
}

}  // namespace

namespace {

// A run-time call keeps its arguments, folded, and is marked for the run time unless written.
TEST(ResolveIdentifierTest, CallsOfRunTimeNamesKeepTheirArguments) {
    // Runs the same text as a read and as a write; bit 2 of argB is expected to be set for the
    // read and clear for the write.
    for (const bool write : {false, true}) {
        FoldFixture fixture("f(1 + 2, 3)", 1);
        ResolveOptions options;
        options.write = write;
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), options);
        ASSERT_NE(path, nullptr);
        const PathStep* step = path->Current();
        EXPECT_EQ(step->kind, 83);
        EXPECT_EQ(step->argB & 2, write ? 0 : 2);
        // The step's auxiliary holds the argument tree, whose child1 is the first argument; the
        // assertions below stop the test before a null is followed.
        const AstNode* arguments = static_cast<const AstNode*>(step->auxiliary);
        ASSERT_NE(arguments, nullptr);
        ASSERT_NE(arguments->child1, nullptr);
        ASSERT_NE(arguments->child1->Constant(), nullptr);  // folded: 1 + 2
        EXPECT_EQ(*arguments->child1->Constant()->As<int32_t>(), 3);
        path->Release();
    }
}

}  // namespace

namespace {

TEST(ResolveIdentifierTest, IndexFormsOfMyParameters) {
    struct Case {
        const char* text;
        int32_t form;
        uint32_t groups;  // the index expressions the code reads, in order
        uint32_t report = 0;
    };
    // The form tells how the index is written, and groups how many expressions it holds: `[*]` has
    // none, `[2 A]` and `[A 3]` have one, `[1 + 1]` is a single one too, and `[2 A 3]` has two.
    // The last two cases still return a path, with the form and groups of their valid
    // counterparts, alongside the report.
    const Case cases[] = {
        {"MyParameters[*]", 6, 0},       {"MyParameters[1 + 1]", 1, 1}, {"MyParameters[2 A]", 2, 1},
        {"MyParameters[A 3]", 3, 1},     {"MyParameters[1 sur 2]", 4, 2}, {"MyParameters[2 A 3]", 5, 2},
        {"MyParameters[0 A 3]", 5, 2, 531}, {"MyParameters[1 sur 0]", 4, 2, 532},
    };
    for (const Case& c : cases) {
        FoldFixture fixture(c.text, 1);
        ASSERT_NE(fixture.root, nullptr) << c.text;
        cabi::IProgramElement* report = nullptr;
        ResolveOptions options;
        options.errorOut = &report;
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), options);
        ASSERT_NE(path, nullptr) << c.text;
        EXPECT_EQ(path->Current()->kind, 124) << c.text;
        EXPECT_EQ(path->Current()->argA, c.form) << c.text;
        EXPECT_EQ(path->Current()->indexGroups.size(), c.groups) << c.text;
        EXPECT_EQ(report ? report->GetWordH() : 0u, c.report) << c.text;
        if (report) report->Release();
        path->Release();
    }
    // Further indices count as a dynamic value's.
    FoldFixture twice("MyParameters[1][2]", 1);
    AccessPath* path = ResolveIdentifier(*twice.context, PathNode(twice), ResolveOptions{});
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Current()->kind, 56);
    // The step counts one index and not two: the first belongs to MyParameters itself, and the
    // second makes the step of kind 56.
    EXPECT_EQ(path->Current()->argA, 1);
    path->Release();
}

}  // namespace

namespace {

TEST(ResolveIdentifierTest, SubstringFormsAndTheirChecks) {
    struct Case {
        const char* text;
        int32_t form;
        uint32_t report;  // attached to the path, 0 when none
    };
    // A string as the index, in `s[["a"]]`, keeps the path and hands 516 out through errorOut. In
    // the table of LeadingElementsAgainstAFixture the same text, resolved without errorOut, lists
    // no code.
    const Case cases[] = {
        {"s[[1]]", 1, 0}, {"s[[1 A]]", 2, 0}, {"s[[A 2]]", 3, 0}, {"s[[1 sur 2]]", 4, 0}, {"s[[1 A 2]]", 5, 0},
        {"s[[\"a\"]]", 1, 516},
    };
    for (const Case& c : cases) {
        FoldFixture fixture(c.text, 1);
        ASSERT_NE(fixture.root, nullptr) << c.text;
        Variable text(19);
        fixture.context->Declared().Declare(u"s", 8, &text);
        cabi::IProgramElement* report = nullptr;
        ResolveOptions options;
        options.errorOut = &report;
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), options);
        ASSERT_NE(path, nullptr) << c.text;
        EXPECT_EQ(path->Current()->kind, 82) << c.text;
        EXPECT_EQ(path->Current()->argA, c.form) << c.text;
        EXPECT_EQ(report ? report->GetWordH() : 0u, c.report) << c.text;
        if (report) report->Release();
        path->Release();
    }
}

}  // namespace
