#include "compiler/symbols/declaration_entries.h"

#include <gtest/gtest.h>

#include "compiler/symbols/symbol_table.h"

using namespace compiler;

namespace {

TEST(DeclarationEntriesTest, RecordsStartAsTheDeclaringCodeExpects) {
    const DeclarationRecord56 variable = InitDeclaration56();
    EXPECT_EQ(variable.size, sizeof(DeclarationRecord56));
    EXPECT_EQ(variable.name, nullptr);
    EXPECT_EQ(variable.words.identifier, -1);
    EXPECT_EQ(variable.words.fifthWord, -1);
    EXPECT_EQ(variable.words.identifierSwitchOff, 1u);
    const DeclarationRecord44 external = InitDeclaration44();
    EXPECT_EQ(external.size, sizeof(DeclarationRecord44));
    EXPECT_EQ(external.words.line, -1);
    EXPECT_EQ(external.words.conditionalCounter, 0u);
}

TEST(DeclarationEntriesTest, EachKindIsRegisteredUnderItsName) {
    DeclarationList list;
    DeclarationRecord56 record = InitDeclaration56();
    TypeDesc type(19, 12);
    record.name = u"Client";
    record.type = &type;
    VariableEntry* variable = CreateSymbolKind8(list, record);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->value.type.code, 19);
    EXPECT_EQ(variable->value.type.Value(), 12u);
    EXPECT_EQ(variable->value.index, 0xFFFFFFFFu);
    ExternalEntry* external = CreateSymbolKind112(list, InitDeclaration44(), u"Ailleurs");
    CounterEntry* counter = CreateSymbolKind121(list, u"i", 3, 4);
    LabelEntry* label = CreateSymbolKind55(list, u"Fin", 16);
    ASSERT_EQ(list.declared.size(), 4u);
    struct Row {
        const char16_t* name;
        uint32_t kind;
        DeclarationEntry* entry;
    } rows[] = {{u"CLIENT", 8, variable}, {u"ailleurs", 112, external}, {u"I", 121, counter}, {u"fin", 55, label}};
    for (const Row& row : rows) {
        NameItem* item = list.names.Find(row.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(ItemKind(*item), row.kind);
        EXPECT_EQ(ItemEntry(*item), row.entry);
        EXPECT_EQ(row.entry->kind, row.kind);
    }
    EXPECT_EQ(counter->counterWords[1], 4u);
    EXPECT_EQ(label->block.size(), 16u);

    std::unique_ptr<DeclarationEntry> copy = variable->Clone();
    EXPECT_EQ(copy->name, u"Client");
    EXPECT_EQ(static_cast<VariableEntry*>(copy.get())->value.type.code, 19);
    EXPECT_EQ(label->Clone()->kind, kLabelKind);
}

TEST(DeclarationEntriesTest, StructureScopesAreReferencedUntilReleased) {
    DeclarationList list;
    TypeDesc holder;
    auto* scope = new ClassScope(u"Fiche");
    holder.SetCounted(36, scope);
    list.ReferenceScope(scope);
    EXPECT_EQ(scope->RefCount(), 2);
    EXPECT_EQ(list.FindDeclaredStructure(u"FICHE"), scope);
    EXPECT_EQ(list.FindDeclaredStructure(u"Autre"), nullptr);
    list.ReleaseReferenceArray();
    EXPECT_EQ(scope->RefCount(), 1);
    EXPECT_EQ(list.FindDeclaredStructure(u"Fiche"), nullptr);
}

}  // namespace
