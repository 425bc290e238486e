/*
 * Resolves texts of the form `name..property` against a small hand-made catalogue and checks the
 * route taken, the reports and the code emitted. LoadedCatalogue fills three tables of a fake
 * registry and loads them once per test. Each fixture is given that catalogue before its context
 * is made again, and its names are declared on the new context. A window, a report or a typed
 * value yields a property step of kind 39, whereas an undeclared name or a dynamic value yields
 * kind 40.
 */
#include "compiler/resolve/property_step.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/resolve/resolve_identifier.h"
#include "compiler/symbols/property_catalogue.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "tests/compiler/resolve/resolve_fixture.h"
#include "tests/compiler/paths/step_element_doubles.h"
#include "tests/compiler/symbols/fake_type_registry.h"

using namespace compiler;
using compiler::doubles::FakeTypeRegistry;
using compiler::doubles::Hex;
using compiler::doubles::FoldFixture;
using compiler::doubles::PathNode;
using compiler::doubles::RemakeContext;
using compiler::doubles::StepKinds;
using compiler::doubles::Variable;

namespace {

constexpr uint8_t kRead = 8, kWrite = 4, kReadWrite = kRead | kWrite;
// Packs the type into the top byte above a 24-bit identifier: Id(2, 19) is 0x13000002. An
// identifier of 0x1000000 or more would run into the type.
constexpr uint32_t Id(uint32_t identifier, uint32_t type) { return type << 24 | identifier; }
// Sets one bit per sub-class, from bit 16 upwards: Refuses(1) is 0x20000 and Refuses(6) is
// 0x400000.
constexpr uint32_t Refuses(uint32_t subClass) { return 0x10000u << subClass; }

// Windows (table 3), reports (table 4) and values (table 8), each with
// properties that pass and properties that one check refuses.
struct LoadedCatalogue {
    LoadedCatalogue() {
        registry.AddEveryType();
        auto& windows = registry.types[1];
        windows.records = {
            {"Libell\xE9", "Caption", 0, Id(2, 19)},
            {"Etat", "State", 0, Id(3, 8)},
            {"Secret", "Secret", 0, Id(4, 8)},
            {"Onglet", "Tab", Refuses(1), Id(5, 8)},
        };
        // One flag per record, in the same order: `Etat` can only be read and `Secret` only
        // written, which gives 701 for a write of the first and 702 for a read of the second.
        windows.flags = {kReadWrite, kRead, kWrite, kReadWrite};
        // `Libellé` alone is in both element tables, so it resolves on `Fen` and on `Rap`, while
        // `Rap..Etat` gives 704.
        registry.types[21].records = {{"Libell\xE9", "Caption", 0, Id(2, 19)}};
        registry.types[21].flags = {kReadWrite};
        auto& values = registry.types[6];
        values.records = {
            {"Valeur", "Value", 0, Id(7, 31)},
            {"Taille", "Size", Refuses(6), Id(8, 8)},
            {"Bureau", "Desk", 0x4, Id(9, 8)},
            {"Serveur", "Server", kAvailabilityServerSide | kAvailabilityNotPhp, Id(10, 8)},
        };
        values.flags = {kReadWrite, kReadWrite, kReadWrite, kReadWrite};
        catalogue.emplace(&registry, nullptr, nullptr, 0);
        catalogue->Load(6, false);
    }
    FakeTypeRegistry registry;
    std::optional<PropertyCatalogueBase> catalogue;
};

struct Row {
    const char* text;
    std::vector<int32_t> kinds;  // empty: no path
    std::vector<uint32_t> errors;
    bool write = false;
    uint32_t target = 0;
    int32_t identifier = 0;  // of the last step, when not 0
};

TEST(PropertyStepTest, EveryKindRoutedAndEveryCheck) {
    // The codes separate the reasons: 703 when no table has the name, 704 or 705 when the property
    // does not belong to the holder, 706 when the record refuses it, as Refuses(1) does for
    // `Onglet`. `s..Taille` gives 705 because Refuses(6) names the class of strings, yet
    // `d..Taille` passes, as the type of `d` is left to the run time. The `x..Serveur` rows expect
    // both steps and a code, whereas `n..Bureau` is reported and gets no path.
    const Row rows[] = {
        // element properties: windows and reports
        {"Fen..Libell\xe9", {41, 98, 39}, {}, false, 0, 2},
        {"Fen..caption", {41, 98, 39}, {}, false, 0, 2},
        {"Rap..Libell\xe9", {45, 98, 39}, {}},
        {"Rap..Etat", {}, {704}},
        {"Fen..Valeur", {}, {704}},
        {"Fen..Onglet", {}, {706}},
        {"Rap..Onglet", {}, {704}},
        {"Fen..Etat", {41, 98, 39}, {}},
        {"Fen..Etat", {}, {701}, true},
        {"Fen..Secret", {}, {702}},
        {"Fen..Secret", {41, 98, 39}, {}, true},
        {"Fen..Inconnue", {}, {703}},
        // typed values: a string is of class 6, MyParameters of class 8
        {"n..Valeur", {8, 39}, {}, false, 0, 7},
        {"s..Valeur", {8, 39}, {}},
        {"s..Taille", {}, {705}},
        {"n..Libell\xe9", {}, {705}},
        {"MyParameters..Valeur", {125}, {}},
        {"n..Bureau", {}, {830}},
        // data source (20) and connection (70) values
        {"src..Valeur", {8, 39}, {}},
        {"cnx..Taille", {}, {704}},
        // resolved at run time
        {"x..Valeur", {112, 40}, {}},
        {"d..Taille", {8, 40}, {}},
        {"x..Serveur", {112, 40}, {836}, false, 2},
        {"x..Serveur", {112, 40}, {830}, false, 5},
        {"x..Inconnue", {}, {703}},
        // not a property holder
        {"Client..Valeur", {}, {505}},
    };
    LoadedCatalogue loaded;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        FoldFixture fixture(row.text, 1);
        ASSERT_NE(fixture.root, nullptr);
        fixture.services.catalogue = &*loaded.catalogue;
        // Each row's target code is in place before the context is made. For `x..Serveur` it is
        // the sole difference between 836 at target 2 and 830 at target 5.
        fixture.target.targetCode = row.target;
        RemakeContext(fixture);
        Variable number(8), text(19), dynamic(50), source(20), connection(70);
        fixture.context->Declared().Declare(u"n", 8, &number);
        fixture.context->Declared().Declare(u"s", 8, &text);
        fixture.context->Declared().Declare(u"d", 8, &dynamic);
        fixture.context->Declared().Declare(u"src", 8, &source);
        fixture.context->Declared().Declare(u"cnx", 8, &connection);
        // No object is given for these three: the declared kind alone chooses the table, 41 for
        // windows and 45 for reports, and 73 is refused with 505.
        fixture.context->Declared().Declare(u"Fen", 41, nullptr);
        fixture.context->Declared().Declare(u"Rap", 45, nullptr);
        fixture.context->Declared().Declare(u"Client", 73, nullptr);
        ResolveOptions options;
        options.write = row.write;
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), options);
        const std::vector<int32_t> kinds = StepKinds(path);
        if (path) {
            const PathStep* last = path->Current();
            if (row.identifier) {
                EXPECT_EQ(last->kind == 125 ? last->argB : last->argA, row.identifier);
            }
            // In the shortest text, `n..Valeur`, the name takes column 0 and the dots columns 1
            // and 2, so no property can start before column 3.
            EXPECT_GE(last->column, 3u) << "placed at the property's name";
            path->Release();
        }
        EXPECT_EQ(kinds, row.kinds);
        EXPECT_EQ(fixture.Codes(), row.errors);
    }
}

TEST(PropertyStepTest, StepsCarryThePropertyNameTypeAndRecord) {
    LoadedCatalogue loaded;
    {
        FoldFixture fixture("Fen..caption", 1);
        fixture.services.catalogue = &*loaded.catalogue;
        RemakeContext(fixture);
        fixture.context->Declared().Declare(u"Fen", 41, nullptr);
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
        ASSERT_NE(path, nullptr);
        const PathStep* property = path->Current();
        // The text says `caption`, but the step holds the spelling of the record; the lookup
        // ignores case and accepts either of the record's two names.
        EXPECT_EQ(property->name, u"Caption");
        EXPECT_EQ(path->GetStepType(path->current), 19);
        auto* item = static_cast<cabi::PropertyItem*>(property->object);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->TableIndex(), 3u);
        EXPECT_EQ(path->Step(path->current - 1)->name, u"");
        path->Release();
    }
    // The texts of the reports name the property and what it is not on; one fixture at a time.
    FoldFixture typed("s..Taille", 1);
    typed.services.catalogue = &*loaded.catalogue;
    RemakeContext(typed);
    Variable text(19);
    typed.context->Declared().Declare(u"s", 8, &text);
    EXPECT_EQ(ResolveIdentifier(*typed.context, PathNode(typed), ResolveOptions{}), nullptr);
    ASSERT_EQ(typed.errors.Listed().size(), 1u);
    // The first 41 characters end at `un`, so the part of the message after them is not compared.
    EXPECT_EQ(std::u16string(typed.errors.Listed()[0]->GetName()).substr(0, 41),
              u"La propriété 'Taille' n'existe pas sur un");
}

// A property of a dynamic value names every item of its catalogue entry:
// element class, identifier, and the type on a write path only.
TEST(PropertyStepTest, RunTimePropertiesListEveryItemOfTheirEntry) {
    struct Case {
        const char* text;
        bool store;
        const char* code;
    };
    // Words are written low byte first. The stored forms carry the property's own type, 13 00 for
    // the 19 of `Libellé` and 08 00 for the 8 of `Taille`, where the read forms have 1F 00 for
    // both. `Libellé` is in two tables and so lists two items, `Taille` one.
    const Case cases[] = {
        // reports (table 4) and windows (table 3), in the entry's order
        {"d..Libell\xe9", false, "4A 02 04 00 02 00 1F 00 03 00 02 00 1F 00 24"},
        {"d..Libell\xe9", true, "4A 02 04 00 02 00 13 00 03 00 02 00 13 00 25"},
        {"d..Taille", false, "4A 01 08 00 08 00 1F 00 24"},
        {"d..Taille", true, "4A 01 08 00 08 00 08 00 25"},
    };
    LoadedCatalogue loaded;
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.text) + (row.store ? " stored" : " read"));
        FoldFixture fixture(row.text, 1);
        fixture.services.catalogue = &*loaded.catalogue;
        RemakeContext(fixture);
        Variable dynamic(50);
        fixture.context->Declared().Declare(u"d", 8, &dynamic);
        ResolveOptions options;
        options.write = row.store;
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), options);
        ASSERT_NE(path, nullptr);
        ASSERT_EQ(StepKinds(path), (std::vector<int32_t>{8, 40}));
        // Marks the end of what the buffer already holds, so that only the code emitted below is
        // turned into hex.
        const uint32_t start = fixture.code->Used();
        if (row.store)
            EmitPathStore(*fixture.context, *path, false);
        else
            EmitMemberAccess(*fixture.context, *path, 0);
        path->Release();
        const std::string code = Hex(*fixture.code, start);
        // The comparison starts at the first 4A; anything emitted ahead of it is left out.
        EXPECT_EQ(code.substr(code.find("4A")), row.code);
        EXPECT_EQ(fixture.Codes(), std::vector<uint32_t>{});
    }
}

}  // namespace
