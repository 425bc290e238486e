/*
 * Builds class scopes and looks up members, methods, constants and bases in them, directly and
 * through inheritance. Tables are reference-counted, and a base link holds a reference of its own.
 * Lookups take an access word that they may overwrite with the access found along the path, so the
 * tests set it again before a search whose result depends on it.
 */
#include "compiler/symbols/symbol_table.h"

#include <gtest/gtest.h>

#include "compiler/symbols/access_rights.h"
#include "compiler/types/type_desc.h"

using namespace compiler;

namespace {

// Holds a table as a type does, so that its last reference frees it.
struct Held {
    explicit Held(SymbolTable* table) { type.SetCounted(36, table); }
    SymbolTable* operator->() const { return static_cast<SymbolTable*>(type.Description()); }
    SymbolTable* get() const { return operator->(); }
    TypeDesc type;
};

// Notes the argument of each Refresh call, so a test can tell how often and with what a lookup
// called its owner.
struct CountingOwner : ScopeOwner {
    uint32_t Refresh(uint32_t argument) override {
        arguments.push_back(argument);
        return 0;
    }
    const char16_t* OwnerName() const override { return u"Module"; }
    const char16_t* Qualifier() const override { return u"Projet"; }
    std::vector<uint32_t> arguments;
};

TEST(SymbolTableTest, SizesOfMembersAndBases) {
    Held base(new ClassScope(u"Base"));
    static_cast<ClassScope*>(base.get())->AddStructureMember(u"a", TypeDesc(8, 0));
    static_cast<ClassScope*>(base.get())->AddStructureMember(u"b", TypeDesc(19, 10));
    // Member a takes 4 bytes, which is also b's offset, and b takes 22: 4 + 22 = 26.
    EXPECT_EQ(base->instanceSize, 26u);
    EXPECT_EQ(base->members[1]->offset, 4u);
    EXPECT_EQ(base->members[1]->access, access::kPublic);

    Held derived(new ClassScope(u"Derivee"));
    derived->AddBase(base.get(), access::kPublic, 0);
    // The same table may be a base twice, here at offsets 0 and 26, which makes the base size 52.
    derived->AddBase(base.get(), access::kProtected, 26);
    derived->AddMember(u"c", access::kPublic, 52, TypeDesc(12, 0));
    derived->AddMember(u"s", access::kPublic | access::kStatic, 0, TypeDesc(24, 0));
    EXPECT_EQ(derived->baseSize, 52u);
    // Member c starts at 52 and takes 8 bytes, giving 60. The static member s counts in staticSize
    // alone.
    EXPECT_EQ(derived->instanceSize, 60u);
    EXPECT_EQ(derived->staticSize, 18u);
    // One reference is Held's and one belongs to each of the two base links.
    EXPECT_EQ(base.get()->RefCount(), 3);
}

TEST(SymbolTableTest, MethodsAreUniqueByFoldedName) {
    Held table(new ClassScope(u"C"));
    // The method's kind sits in the upper 16 bits of the last argument, and the table notes its
    // constructor and destructor from it. The 3 in the lower bits of Fin's value does not disturb
    // this.
    ASSERT_NE(table->AddMethod(u"Cr\u00E9e", access::kPublic, 0, 0, kConstructorKind << 16), nullptr);
    // Without case and accents this is the same name as Crée, so null is returned and nothing is
    // added.
    EXPECT_EQ(table->AddMethod(u"CREE", access::kPublic, 0, 0, 0), nullptr);
    ASSERT_NE(table->AddMethod(u"Fin", access::kPublic, 0, 0, kDestructorKind << 16 | 3), nullptr);
    EXPECT_EQ(table->methods.size(), 2u);
    EXPECT_EQ(table->constructor, table->methods[0].get());
    EXPECT_EQ(table->destructor, table->methods[1].get());
    uint32_t access = access::kPublic;
    EXPECT_EQ(table->FindMethod(u"cree", access), table->methods[0].get());
}

TEST(SymbolTableTest, ExactSpellingBeforeFoldedMatch) {
    Held table(new ClassScope(u"C"));
    table->AddMember(u"NOM", access::kPublic, 0, TypeDesc(8, 0));
    table->AddMember(u"Nom", access::kPublic, 4, TypeDesc(8, 0));
    uint32_t access = access::kPublic;
    // With true, an exact spelling wins over an earlier folded match. With false, the first folded
    // match, NOM, is returned. A name with no exact match, such as nôm, falls back to that first
    // match as well.
    EXPECT_EQ(table->FindMember(u"Nom", access, true), table->members[1].get());
    access = access::kPublic;
    EXPECT_EQ(table->FindMember(u"Nom", access, false), table->members[0].get());
    access = access::kPublic;
    EXPECT_EQ(table->FindMember(u"n\u00F4m", access, true), table->members[0].get());
    CXValue one(1);
    table->AddConstant(u"MAX", access::kPublic, one);
    table->AddConstant(u"Max", access::kPublic, one);
    access = access::kPublic;
    EXPECT_EQ(table->FindConstant(u"Max", access, true), table->constants[1].get());
}

TEST(SymbolTableTest, LookupThroughBasesCombinesAccess) {
    Held root(new ClassScope(u"Racine"));
    root->AddMember(u"x", access::kPublic, 0, TypeDesc(8, 0));
    root->AddMember(u"cache", access::kPrivate, 4, TypeDesc(8, 0));
    Held middle(new ClassScope(u"Milieu"));
    middle->AddBase(root.get(), access::kProtected, 0);
    Held top(new ClassScope(u"Haut"));
    top->AddBase(middle.get(), access::kPublic, 0);

    uint32_t access = access::kPublic;
    EXPECT_EQ(top->FindMember(u"X", access, false), root->members[0].get());
    // Haut reaches Racine through a public and then a protected link, and the access comes back as
    // 0x24 instead of the public value passed in. The private member cache ends with the same
    // 0x24.
    EXPECT_EQ(access, 0x24u);
    access = access::kPublic;
    EXPECT_EQ(top->FindMember(u"cache", access, false), root->members[1].get());
    EXPECT_EQ(access, 0x24u);
    access = access::kPublic;
    EXPECT_EQ(top->FindMember(u"x", access, false, true), nullptr) << "static only";
    access = access::kPublic;
    EXPECT_EQ(top->FindMember(u"absent", access, false), nullptr);
    EXPECT_NE(top->FindMemberPlain(u"CACHE"), nullptr);

    access = access::kPublic;
    EXPECT_EQ(top->FindBase(u"racine", access), root.get());
    EXPECT_EQ(access, 0x24u);
    uint32_t offset = 99;
    // A table counts as its own base at offset 0, which replaces the 99.
    EXPECT_TRUE(top->FindBaseOffset(top.get(), offset));
    EXPECT_EQ(offset, 0u);
    // The search runs from derived to base and not the other way.
    EXPECT_FALSE(root->FindBaseOffset(top.get(), offset));
}

TEST(SymbolTableTest, BaseOffsetsAddUp) {
    Held a(new ClassScope(u"A")), b(new ClassScope(u"B")), c(new ClassScope(u"C"));
    a->AddMember(u"m", access::kPublic, 0, TypeDesc(9, 0));
    // The link holds the only reference to Vide, so it goes when b does. Vide also comes before A,
    // so the search has to move past a base that does not match.
    b->AddBase(new ClassScope(u"Vide"), access::kPublic, 0);
    b->AddBase(a.get(), access::kPublic, 12);
    c->AddBase(b.get(), access::kPublic, 40);
    uint32_t offset = 0;
    ASSERT_TRUE(c->FindBaseOffset(a.get(), offset));
    // Offsets add up along the path: 40 to reach B, then 12 to reach A, makes 52.
    EXPECT_EQ(offset, 52u);
}

TEST(SymbolTableTest, LookupStopsOnABaseCycle) {
    Held a(new ClassScope(u"A")), b(new ClassScope(u"B"));
    // Each table is now a base of the other. A search for an absent name must end with null
    // instead of going round, and the two references would keep both tables alive if the link were
    // not cut at the end.
    a->AddBase(b.get(), access::kPublic, 0);
    b->AddBase(a.get(), access::kPublic, 0);
    uint32_t access = access::kPublic;
    EXPECT_EQ(a->FindMember(u"rien", access, true), nullptr);
    EXPECT_EQ(a->FindBase(u"rien", access), nullptr);
    Held unrelated(new ClassScope(u"Z"));
    uint32_t offset = 0;
    EXPECT_FALSE(a->FindBaseOffset(unrelated.get(), offset));
    // Break the cycle so that both tables are freed.
    b->bases.clear();
}

TEST(SymbolTableTest, FullNamesAndTheOwnerHook) {
    CountingOwner owner;
    Held scope(new ClassScope(u"Interne"));
    auto* classScope = static_cast<ClassScope*>(scope.get());
    EXPECT_EQ(std::u16string(classScope->GetFullName()), u"Interne");
    classScope->owner = &owner;
    EXPECT_EQ(std::u16string(classScope->GetFullName()), u"Module.Interne");
    uint32_t access = access::kPublic;
    classScope->FindMember(u"x", access, false);
    classScope->FindMethod(u"x", access);
    // Each of the two lookups refreshed the owner once with 0; building the full name did not.
    EXPECT_EQ(owner.arguments, (std::vector<uint32_t>{0, 0}));
    classScope->boundClass = &owner;
    // With a bound class, the name is that class's qualifier and owner name, and Interne no longer
    // appears.
    EXPECT_EQ(std::u16string(classScope->Name()), u"Projet.Module");
    classScope->owner = classScope->boundClass = nullptr;
}

}  // namespace
