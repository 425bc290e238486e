/*
 * Resolves short source texts such as c:nom, Client::MAX or k.x and checks the kinds of the steps
 * found, the offset of the last one and the errors reported. One set of descriptions, a class with
 * three bases, a composed variable and an array of objects, supplies the entries. Variables
 * declared in the fixture lead to them through their types, and the fixture's source supplies the
 * class by name. A second test checks the names and type kept in a step and the text of the
 * message for an unknown member.
 */
#include "compiler/resolve/class_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/paths/access_path.h"
#include "compiler/resolve/resolve_identifier.h"
#include "compiler/symbols/access_rights.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/array_description.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "tests/compiler/resolve/resolve_fixture.h"
#include "tests/compiler/paths/step_element_doubles.h"

using namespace compiler;
using compiler::doubles::FoldFixture;
using compiler::doubles::PathNode;
using compiler::doubles::RemakeContext;
using compiler::doubles::StepKinds;
using compiler::doubles::Variable;

namespace {

constexpr uint8_t kPublic = access::kPublic, kProtected = access::kProtected, kPrivate = access::kPrivate;
// kConfirmed on a public member is what makes c:fixe report 1010. An entry with kStatic belongs to
// the class, not to an object.
constexpr uint8_t kConstantMember = access::kPublic | access::kConfirmed, kGlobal = access::kStatic;

// A class with members, methods and constants of every access, and a
// base of every inheritance; a composed variable's description.
struct Classes {
    Classes() {
        auto* open = new ClassScope(u"Base");
        open->AddMember(u"hérité", kPublic, 4, TypeDesc(8, 0));
        open->AddMember(u"caché", kPrivate, 8, TypeDesc(8, 0));
        auto* guarded = new ClassScope(u"Protégée");
        guarded->AddMember(u"qm", kPublic, 0, TypeDesc(8, 0));
        auto* secret = new ClassScope(u"Secrète");
        secret->AddMember(u"pm", kPublic, 0, TypeDesc(8, 0));
        client = new ClassScope(u"Client");
        // The last argument is where the base lies in the instance, and the member's own offset is
        // added to it: qm, at 0 in a base at 16, is found at 16, and hérité, at 4 in a base at 0,
        // is found at 4.
        client->AddBase(open, kPublic, 0);
        client->AddBase(guarded, kProtected, 16);
        client->AddBase(secret, kPrivate, 24);
        client->AddMember(u"nom", kPublic, 32, TypeDesc(19, 0));
        client->AddMember(u"age", kProtected, 40, TypeDesc(8, 0));
        client->AddMember(u"solde", kPrivate, 44, TypeDesc(8, 0));
        client->AddMember(u"fixe", kConstantMember, 48, TypeDesc(8, 0));
        // A static member has no place in the instance: it resolves to step 54 instead of 50, and
        // its rows expect offset 0.
        client->AddMember(u"compteur", kPublic | kGlobal, 0, TypeDesc(8, 0));
        client->AddMethod(u"Payer", kPublic, 0, 0, 0);
        client->AddMethod(u"Garde", kProtected, 0, 0, 0);
        client->AddMethod(u"Interne", kPrivate, 0, 0, 0);
        client->AddMethod(u"Créer", kPublic | kGlobal, 0, 0, 0);
        client->AddConstant(u"MAX", kPublic, CXValue(5));
        client->AddConstant(u"CLE", kPrivate, CXValue(6));
        composed = new SymbolTable(u"Composée");
        composed->AddMember(u"x", kPublic, 12, TypeDesc(8, 0));
        clients = new ArrayDescription();
        // The elements are of the same class as c, so t[1]:nom finds the member that c:nom finds,
        // at the same offset 32.
        clients->elementType.SetCounted(37, client);
        clients->dimensionCount = 1;
        held[0].SetCounted(37, client);
        held[1].SetCounted(35, composed);
        held[2].SetCounted(34, clients);
    }
    // These plain pointers stay valid only as long as the references in held.
    ClassScope* client;
    SymbolTable* composed;
    ArrayDescription* clients;
    TypeDesc held[3];  // the references that keep the descriptions alive
};

struct Row {
    // One byte per character, é being E9. The literal is split after the escape where the next
    // letter is a hex digit, as in Créer, because the escape would otherwise swallow it.
    const char* text;
    std::vector<int32_t> kinds;  // empty: no path
    // An error does not rule out a path: c:solde reports 1009 and still yields its three steps.
    std::vector<uint32_t> errors;
    uint32_t offset = 0;  // of the last step
};

TEST(ClassLookupTest, MembersMethodsConstantsAndBasesWithTheirChecks) {
    // The same entry is judged by the way it is reached. compteur is static, so c:compteur reports
    // 1011 and Client::compteur nothing; nom is not, so c:nom is accepted and Client::nom reports
    // 1012. A public member seen through a protected or private base gets 1013 or 1014, not the
    // 1008 or 1009 of a member that is itself protected or private.
    const Row rows[] = {
        // ':' on an object: entries of every kind and access
        {"c:nom", {8, 77, 50}, {}, 32},
        {"c:age", {8, 77, 50}, {1008}, 40},
        {"c:solde", {8, 77, 50}, {1009}, 44},
        {"c:fixe", {8, 77, 50}, {1010}, 48},
        {"c:compteur", {8, 77, 54}, {1011}},
        {"c:Payer", {8, 77, 17}, {}},
        {"c:Garde", {8, 77, 17}, {1015}},
        {"c:Interne", {8, 77, 17}, {1016}},
        {"c:Cr\xe9" "er", {8, 77, 22}, {1020}},
        {"c:MAX", {8, 77, 84}, {1026}},
        {"c:CLE", {8, 77, 84}, {1025}},
        {"c:NOM", {8, 77, 50}, {}, 32},
        // through the bases: the offset of the base in the instance
        {"c:h\xe9rit\xe9", {8, 77, 50}, {}, 4},
        {"c:cach\xe9", {8, 77, 50}, {1009}, 8},
        {"c:qm", {8, 77, 50}, {1013}, 16},
        {"c:pm", {8, 77, 50}, {1014}, 24},
        // base classes by name
        {"c:Base", {8, 77, 74}, {}},
        {"c:Prot\xe9g\xe9" "e", {}, {1029}},
        {"c:Secr\xe8te", {}, {1030}},
        {"c:rien", {}, {1003}},
        // an element of an array of objects: no object step before the member
        {"t[1]:nom", {8, 58, 50}, {}, 32},
        {"t[1]:solde", {8, 58, 50}, {1009}, 44},
        // '::' on the class
        {"Client::compteur", {73, 54}, {}},
        {"Client::Cr\xe9" "er", {73, 22}, {}},
        {"Client::MAX", {73, 84}, {}},
        {"Client::nom", {73, 50}, {1012}, 32},
        {"Client::Payer", {73, 17}, {1021}},
        {"Client::rien", {}, {1003}},
        // '.' on a composed variable
        {"k.x", {8, 77, 50}, {}, 12},
        {"k.y", {}, {1003}},
        // '.' after an element of an array of objects, or after a member or
        // constant reached by offset or value: no reading takes it, since a
        // dotted name would drop the member
        {"t[1].nom", {}, {504}},
        {"c:nom.x", {}, {504}},
        {"k.x.y", {}, {504}},
        {"c:MAX.x", {}, {504}},
        {"c.nom", {}, {540}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        FoldFixture fixture(row.text, 1);
        ASSERT_NE(fixture.root, nullptr);
        Classes classes;
        Variable object(37, classes.client), composed(35, classes.composed), array(34, classes.clients);
        fixture.context->Declared().Declare(u"t", 8, &array);
        fixture.context->Declared().Declare(u"c", 8, &object);
        fixture.context->Declared().Declare(u"k", 8, &composed);
        // The rows with :: name the class without a variable, so the source must know Client; the
        // rows with c reach it through the type of the variable.
        fixture.source.elements[u"Client"] = u"Client";
        fixture.source.classes[u"Client"] = classes.client;
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
        // The kinds are copied before the path is released. A null path gives an empty list, which
        // is how the rows without a path are checked.
        const std::vector<int32_t> kinds = StepKinds(path);
        if (path) {
            EXPECT_EQ(path->Current()->offset, row.offset);
            path->Release();
        }
        EXPECT_EQ(kinds, row.kinds);
        EXPECT_EQ(fixture.Codes(), row.errors);
    }
}

TEST(ClassLookupTest, StepsNameTheEntryAndItsClass) {
    // Declared before both fixtures, so that it outlives them and the variables that refer to it.
    Classes classes;
    {
        FoldFixture fixture("c:h\xe9rit\xe9", 1);
        Variable object(37, classes.client);
        fixture.context->Declared().Declare(u"c", 8, &object);
        AccessPath* path = ResolveIdentifier(*fixture.context, PathNode(fixture), ResolveOptions{});
        ASSERT_NE(path, nullptr);
        const PathStep* member = path->Current();
        EXPECT_EQ(member->name, u"hérité");
        // The class that declares the member, not Client, through which it was found.
        EXPECT_EQ(member->secondName, u"Base");
        EXPECT_EQ(path->GetStepType(path->current), 8);
        EXPECT_NE(member->auxiliary, nullptr);
        path->Release();
    }
    // One fixture at a time.
    FoldFixture missing("c:rien", 1);
    Variable again(37, classes.client);
    missing.context->Declared().Declare(u"c", 8, &again);
    // A failed lookup returns null, so there is no path to release here.
    EXPECT_EQ(ResolveIdentifier(*missing.context, PathNode(missing), ResolveOptions{}), nullptr);
    // Stops unless there is exactly one message, since the next check reads the first.
    ASSERT_EQ(missing.errors.Listed().size(), 1u);
    EXPECT_EQ(std::u16string(missing.errors.Listed()[0]->GetName()),
              u"L'élément 'rien' n'existe pas dans la classe 'Client'.");
}

}  // namespace
