#include "compiler/resolve/resolve_identifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abi/program_element.h"
#include "compiler/paths/access_path.h"
#include "tests/compiler/paths/step_element_doubles.h"
#include "tests/compiler/fold/fold_fixture.h"

using namespace compiler;
using compiler::doubles::FoldFixture;

namespace {

using doubles::Variable;

// The path node of a watch text that is one operand.
const AstNode* PathNode(const FoldFixture& fixture) {
    const AstNode* operand = fixture.root ? fixture.root->child2 : nullptr;
    return operand ? operand->child2 : nullptr;
}

struct Row {
    const char* text;
    uint32_t mode;
    std::vector<int32_t> kinds;  // the steps of the path; empty: no path
    std::vector<uint32_t> errors;
    std::vector<std::string> names = {};
};

TEST(ResolveIdentifierTest, LeadingElementsAgainstAFixture) {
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
        {"\"abc\".m", 1, {}, {55}},
        {"x.m", 1, {}, {55}},
    };
    for (const Row& row : rows) {
        FoldFixture fixture(row.text, row.mode);
        ASSERT_NE(fixture.root, nullptr) << row.text;
        Variable total(8), text(19);
        fixture.context->Declared().Declare(u"Total", 8, &total);
        fixture.context->Declared().Declare(u"s", 8, &text);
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
    }
}

TEST(ResolveIdentifierTest, NamesKnownOtherwiseWaitForTheRunTime) {
    FoldFixture fixture("Nom", 1);
    fixture.registry.known = u"Nom";
    fixture.registry.otherwise = true;
    AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Current()->kind, 112);
    path->Release();
    EXPECT_TRUE(fixture.Codes().empty());
}

TEST(ResolveIdentifierTest, TwoReadingsGiveTheAmbiguityReport) {
    FoldFixture fixture("Nom", 1);
    cabi::RegistryConstantEntry constant{"Nom", "Name", 0, 4, 0, 8, 0, nullptr};
    cabi::RegistryVariableEntry variable{"Nom", "Name", 0x20005, 8, 0};
    cabi::RegistryRecord constantRecord{{&constant, nullptr}, 0};
    cabi::RegistryRecord variableRecord{{&variable, nullptr}, 0};
    fixture.registry.known = u"Nom";
    fixture.registry.constant = &constantRecord;
    fixture.registry.variable = &variableRecord;
    cabi::IProgramElement* report = nullptr;
    ResolveOptions options;
    options.errorOut = &report;
    AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), options);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Current()->kind, 2);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetWordH(), 302u);
    EXPECT_EQ(std::u16string(report->GetName()).substr(0, 25), u"'Nom' est ici considéré c");
    report->Release();
    path->Release();
}

}  // namespace
