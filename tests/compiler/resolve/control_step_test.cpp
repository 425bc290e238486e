/*
 * Resolves short texts such as `Table[1]` or `Fen.Saisie` against controls declared by hand, and
 * checks the steps of the path, the control an index reaches and the codes reported. IndexTables
 * supplies the index tables through a program resource and a loaded catalogue, and lives as long
 * as the test that uses it. A fixture is then built for each text, given that catalogue, and its
 * context is made again before names are declared on it.
 */
#include "compiler/resolve/control_index_walk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compiler/paths/access_path.h"
#include "compiler/resolve/resolve_identifier.h"
#include "compiler/symbols/property_catalogue.h"
#include "platform/system/modules.h"
#include "platform/system/resources.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "tests/compiler/paths/step_element_doubles.h"
#include "tests/compiler/resolve/resolve_fixture.h"
#include "tests/compiler/symbols/fake_type_registry.h"

using namespace compiler;
using compiler::doubles::FakeTypeRegistry;
using compiler::doubles::FoldFixture;
using compiler::doubles::PathNode;
using compiler::doubles::RemakeContext;
using compiler::doubles::StepKinds;

namespace {

// A control, or a window, page, report or group with its children.
class Control final : public ControlElement {
public:
    Control(int32_t type, int32_t indexClass) : type_(type), class_(indexClass) {}
    int32_t ControlType() const override { return type_; }
    int32_t IndexClass() const override { return class_; }
    // Returns all children of the name, in list order, so two children of one name both reach the
    // resolver; the `Fen.Deux` and `Fen.Calcul` cases need that. The comparison is exact, case
    // included.
    std::vector<ChildElement> Children(const char16_t* name) const override {
        std::vector<ChildElement> found;
        for (const ChildElement& child : children)
            if (child.name == name) found.push_back(child);
        return found;
    }

    std::vector<ChildElement> children;

private:
    int32_t type_, class_;
};

// The program's "SOUSCHAMP" resource gives both index tables: 4 -> 40,
// 5 -> 6 -> 7. Held in the program's data, so that it belongs to the program.
const uint8_t kSubFields[] = {4, 0, 40, 0, 5, 0, 6, 0, 6, 0, 7, 0, 0, 0, 0, 0};
std::optional<platform::ModuleResource> gSubFieldResource;

// Only one may be alive at a time, because the resource sits in a global that a second constructor
// would replace and either destructor would clear.
struct IndexTables {
    IndexTables() {
        // Registered before Load, which has to find the resource in the running program;
        // GetModuleHandleW(nullptr) is that program's own module.
        gSubFieldResource.emplace(u"SOUSCHAMP", MAKEINTRESOURCEW(10), kSubFields, sizeof kSubFields);
        catalogue.emplace(&registry, GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), 0);
        catalogue->Load(6, false);
    }
    // The body runs before the members are destroyed, so the resource goes first, then the
    // catalogue, then the registry whose address the catalogue was given.
    ~IndexTables() { gSubFieldResource.reset(); }
    FakeTypeRegistry registry;
    std::optional<PropertyCatalogueBase> catalogue;
};

struct Row {
    const char* text;
    std::vector<int32_t> kinds;  // empty: no path
    std::vector<uint32_t> errors;
    StepControl reached = {};   // of an indexed control, when the path ends on one
    uint32_t groups = 0;
};

TEST(ControlStepTest, IndexWalksAndActiveXMembers) {
    // Each index takes one link of a table. Type 4 goes to 40 and has no further link, so a second
    // index gives 510; type 5 goes to 6 and then 7, so two indices pass. For `Liste` the brackets
    // change only the number of groups: `[1][2]` makes two and `[1, 2]` one, with the same control
    // reached.
    const Row rows[] = {
        // class 3 through the first table, class 5 through the second
        {"Table[1]", {35, 36}, {}, {40, 3}, 1},
        {"Table[1, 2]", {}, {510}},
        {"Table[1][2]", {}, {510}},
        {"Liste[1][2]", {35, 36}, {}, {7, 5}, 2},
        {"Liste[1, 2]", {35, 36}, {}, {7, 5}, 1},
        // type 33 turns into columns (class 8): 0 -> 1 -> 2
        {"Grille[1]", {35, 36}, {}, {1, 8}, 1},
        {"Grille[1, 2]", {35, 36}, {}, {2, 8}, 1},
        {"Grille[1, 2, 3]", {}, {510}},
        {"Groupe[1]", {37, 36}, {}, {1, 8}, 1},
        {"Bouton[1]", {}, {510}},
        // '>>': ActiveX controls only
        {"AX>>Lancer", {35, 92, 87}, {}},
        {"Dessin>>Lancer", {}, {535}},
        {"Bouton>>Lancer", {}, {534}},
    };
    IndexTables tables;
    Control table(4, 3), list(5, 5), grid(33, 5), group(0, 8), button(9, 0), activeX(17, 0), ole(15, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        FoldFixture fixture(row.text, 1);
        ASSERT_NE(fixture.root, nullptr);
        fixture.services.catalogue = &*tables.catalogue;
        // The catalogue must be set before this call and the names declared after it, since it
        // replaces the context they are declared on.
        RemakeContext(fixture);
        DeclaredNames& names = fixture.context->Declared();
        names.Declare(u"Table", 35, &table);
        names.Declare(u"Liste", 35, &list);
        names.Declare(u"Grille", 35, &grid);
        names.Declare(u"Groupe", 37, &group);
        names.Declare(u"Bouton", 35, &button);
        names.Declare(u"AX", 35, &activeX);
        names.Declare(u"Dessin", 35, &ole);
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
        // Copied out before Release, since the comparison comes after it; a null path gives the
        // empty list that a refused row expects.
        const std::vector<int32_t> kinds = StepKinds(path);
        if (path) {
            if (path->Current()->kind == 36) {
                const StepControl reached = path->GetStepControl(path->current);
                EXPECT_EQ(reached.type, row.reached.type);
                EXPECT_EQ(reached.indexClass, row.reached.indexClass);
                EXPECT_EQ(path->Current()->indexGroups.size(), row.groups);
            }
            path->Release();
        }
        EXPECT_EQ(kinds, row.kinds);
        EXPECT_EQ(fixture.Codes(), row.errors);
    }
}

TEST(ControlStepTest, RefusedIndexNamesTheControl) {
    IndexTables tables;
    Control button(9, 0);
    FoldFixture fixture("Bouton[1]", 1);
    fixture.services.catalogue = &*tables.catalogue;
    RemakeContext(fixture);
    fixture.context->Declared().Declare(u"Bouton", 35, &button);
    EXPECT_EQ(ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{}), nullptr);
    ASSERT_EQ(fixture.errors.Listed().size(), 1u);
    EXPECT_EQ(std::u16string(fixture.errors.Listed()[0]->GetName()), u"Opérateur [] interdit sur le champ Bouton.");
    // Without index tables only the columns walk.
    EXPECT_EQ(WalkControlIndices(nullptr, {4, 3}, 1).type, -1);
    // Type 33 starts its columns at 0 and each index adds one, so two indices reach 2 without a
    // catalogue.
    EXPECT_EQ(WalkControlIndices(nullptr, {33, 3}, 2).type, 2);
}

struct ChildRow {
    const char* text;
    std::vector<int32_t> kinds;  // empty: no path
    std::vector<uint32_t> errors;
    std::vector<std::u16string> names = {};
    std::u16string secondName = u"";  // of the last step
};

TEST(ControlStepTest, ChildrenOfWindowsAndGroups) {
    // The child's kind decides the second step: 9 gives 35, 8 gives 37, 22 gives 95, or 96 when
    // called with arguments, 23 gives 97, 24 gives 5 and 59 gives 114. Two controls of one name
    // give 303, a child of kind 99 gives 304, and a name that no child has gives 305.
    const ChildRow rows[] = {
        {"Fen.Saisie", {111, 35}, {}, {u"Fen", u"Fen.Saisie"}, u"Saisie"},
        {"Fen.Bloc", {111, 37}, {}, {u"Fen", u"Fen.Bloc"}, u"Bloc"},
        {"Bloc.Saisie", {111, 35}, {}, {u"Bloc", u"Bloc.Saisie"}, u"Bloc.Saisie"},
        {"Fen.Saisie[1]", {111, 35, 36}, {}},
        // a control and a procedure of one name: the control's reading first
        {"Fen.Calcul", {111, 35}, {}},
        {"Fen.Proc", {111, 95}, {}, {u"Fen", u"Proc"}, u"Fen"},
        // a run-time compile leaves the procedure's prototype to the run time
        {"Fen.Proc(1, 2)", {111, 96}, {}},
        {"Fen.Global", {111, 97}, {}},
        {"Fen.Const", {111, 5}, {}},
        {"Fen.Elt", {111, 114}, {}},
        {"Fen.Deux", {}, {303}},
        {"Fen.Autre", {}, {304}},
        {"Fen.rien", {}, {305}},
        {"Etat.rien", {}, {305}},
    };
    IndexTables tables;
    Control window(0, 0), group(0, 8), entry(4, 3), other(0, 0), first(1, 0), second(2, 0);
    int placeholder = 0;
    compiler::doubles::Routine procedure;
    // The name belongs to the child entry and not to the control, so `entry` can stand under both
    // `Saisie` and `Calcul`.
    window.children = {
        {&entry, 9, u"Saisie"}, {&group, 8, u"Bloc"},  {&entry, 9, u"Calcul"},    {&procedure, 22, u"Calcul"},
        {&first, 9, u"Deux"},   {&second, 9, u"Deux"}, {&procedure, 22, u"Proc"}, {&placeholder, 23, u"Global"},
        {&placeholder, 24, u"Const"}, {&placeholder, 59, u"Elt"}, {&other, 99, u"Autre"},
    };
    // `Saisie` is reached from the window as well as from the group; secondName tells the two
    // apart, `Saisie` by way of `Fen` and `Bloc.Saisie` by way of `Bloc`.
    group.children = {{&entry, 9, u"Saisie"}};
    for (const ChildRow& row : rows) {
        SCOPED_TRACE(row.text);
        FoldFixture fixture(row.text, 1);
        ASSERT_NE(fixture.root, nullptr);
        fixture.services.catalogue = &*tables.catalogue;
        RemakeContext(fixture);
        fixture.context->Declared().Declare(u"Fen", 41, &window);
        fixture.context->Declared().Declare(u"Bloc", 37, &group);
        fixture.context->Declared().Declare(u"Etat", 45, &other);
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
        std::vector<int32_t> kinds;
        std::vector<std::u16string> names;
        if (path) {
            for (const auto& step : path->steps) {
                kinds.push_back(step->kind);
                names.push_back(step->name);
            }
            if (!row.names.empty()) {
                EXPECT_EQ(names, row.names);
                EXPECT_EQ(path->Current()->secondName, row.secondName);
                // The first step is of kind 111 for a window and a group alike; its record keeps
                // the kind the name was declared with, 41 for `Fen` and 37 for `Bloc`.
                EXPECT_EQ(path->Step(0)->record, uintptr_t(path->Step(0)->name == u"Fen" ? 41 : 37));
            }
            path->Release();
        }
        EXPECT_EQ(kinds, row.kinds);
        EXPECT_EQ(fixture.Codes(), row.errors);
    }
}

}  // namespace
