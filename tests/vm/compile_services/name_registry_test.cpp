// The VM's registry of built-in names: the rows of a bound component as
// they stand, the VM's own names, and the compiler's lookups through it.
#include "vm/compile_services/name_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compiler/codegen/target_availability.h"
#include "compiler/symbols/builtin_names.h"
#include "vm/compile_services/compile_vm.h"

namespace {

class NameRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        binding_ = vm::ComponentBinding::Load(u"Tabulon.DLL", vm::BindOptions{}, &error);
        ASSERT_NE(binding_, nullptr) << error;
        ASSERT_GT(binding_->Tables().functionCount, 0u);
    }
    void TearDown() override {
        if (binding_) binding_->Unload();
    }

    cabi::VMNameRegistry* registry_ = vm::NameRegistry();
    std::unique_ptr<vm::ComponentBinding> binding_;
};

TEST_F(NameRegistryTest, IsTheVMsObject9) {
    EXPECT_EQ(vm::CompileVMInterface()->GetObjectByNumber(9), static_cast<void*>(registry_));
    EXPECT_EQ(registry_->GetObjectKind(), 9u);
}

TEST_F(NameRegistryTest, ComponentRowsAsTheyStand) {
    const cabi::ScriptFunctionRecord& row = binding_->Tables().functions[0];
    const cabi::RegistryRecord* record = registry_->FindFunction(u"IIMPRIMEETAT");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->entries[0], &row);
    EXPECT_EQ(registry_->FindFunction(u"iPrintReport"), record) << "the record stays the same";
    auto hit = compiler::FindBuiltinFunction(registry_, u"iPrintReport", 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.entry->flags, row.flags);
    EXPECT_EQ(hit.entry->syntaxes, row.syntaxes);

    const cabi::ConstantRecord& constantRow = binding_->Tables().constants[0];
    auto constant = compiler::FindBuiltinConstant(registry_, u"trtApresImpression", 0);
    ASSERT_TRUE(constant);
    EXPECT_EQ(constant.entry->value, constantRow.value);
    EXPECT_EQ(constant.entry->flags, constantRow.flags);
    EXPECT_EQ(constant.entry->type, 8);

    binding_->Unload();
    EXPECT_EQ(registry_->FindFunction(u"iImprimeEtat"), nullptr);
    EXPECT_EQ(registry_->FindConstant(u"trtApresImpression"), nullptr);
}

// A thread's last name is answered without folding it again: its answers
// follow a component's coming and going, and the next name is its own.
TEST_F(NameRegistryTest, TheLastNameFollowsTheComponents) {
    const char16_t* name = u"iImprimeEtat";
    const cabi::RegistryRecord* record = registry_->FindFunction(name);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(registry_->FindConstant(name), nullptr);
    EXPECT_EQ(registry_->FindFunction(name), record);
    EXPECT_EQ(registry_->FindFunction(u"iImprimeEta"), nullptr) << "a shorter name";
    EXPECT_EQ(registry_->FindFunction(u"iImprimeEtatX"), nullptr) << "a longer name";
    EXPECT_EQ(registry_->FindFunction(name), record);
    // A name too long to keep leaves the last one whole.
    const std::u16string longer = u"iImprimeEtaX" + std::u16string(70, u'x');
    EXPECT_EQ(registry_->FindFunction(longer.c_str()), nullptr);
    EXPECT_EQ(registry_->FindFunction(u"iImprimeEtaX"), nullptr);
    EXPECT_EQ(registry_->FindFunction(name), record);
    binding_->Unload();
    EXPECT_EQ(registry_->FindFunction(name), nullptr);
    std::string error;
    binding_ = vm::ComponentBinding::Load(u"Tabulon.DLL", vm::BindOptions{}, &error);
    ASSERT_NE(binding_, nullptr) << error;
    const cabi::RegistryRecord* again = registry_->FindFunction(name);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->entries[0], &binding_->Tables().functions[0]);
}

// Names asked in turn, more of them than a thread keeps, are each answered
// again as at first, and all follow their component's going.
TEST_F(NameRegistryTest, NamesAskedInTurnFollowTheComponents) {
    const vm::ComponentTables& tables = binding_->Tables();
    std::vector<std::u16string> names;
    for (uint32_t i = 0; i < tables.functionCount && names.size() < 12; ++i)
        if (const char* english = tables.functions[i].english) names.emplace_back(english, english + std::strlen(english));
    ASSERT_GT(names.size(), 9u);
    std::vector<const cabi::RegistryRecord*> records;
    for (const std::u16string& name : names) {
        records.push_back(registry_->FindFunction(name.c_str()));
        ASSERT_NE(records.back(), nullptr);
    }
    for (int turn = 0; turn < 2; ++turn)
        for (size_t i = names.size(); i-- > 0;) {
            EXPECT_EQ(registry_->FindConstant(names[i].c_str()), nullptr);
            EXPECT_EQ(registry_->FindFunction(names[i].c_str()), records[i]);
        }
    binding_->Unload();
    binding_.reset();
    for (const std::u16string& name : names) EXPECT_EQ(registry_->FindFunction(name.c_str()), nullptr);
}

// A name no registered name resembles is answered at once; a component's
// names are found from its registration on, even when asked for before it.
TEST_F(NameRegistryTest, NamesAskedBeforeTheirComponentRegisters) {
    static const cabi::ScriptFunctionRecord functions[] = {{"\xC9qxwFonction", "QxwFunction", 0, 0x00630001, nullptr}};
    static const cabi::ConstantRecord constants[] = {{"qxwConstante", "qxwConstant", 0, 7, cabi::kConstantInteger}};
    vm::ComponentTables tables;
    tables.number = 99;
    tables.functions = functions;
    tables.functionCount = 1;
    tables.constants = constants;
    tables.constantCount = 1;
    const char16_t* asked[] = {u"\u00E9QXWFONCTION", u"qxwfunction", u"QXWCONSTANTE", u"QxwConstant"};
    for (const char16_t* name : asked) {
        EXPECT_EQ(registry_->FindFunction(name), nullptr);
        EXPECT_EQ(registry_->FindConstant(name), nullptr);
    }
    vm::RegisterComponentNames(tables);
    for (const char16_t* name : {asked[0], asked[1]}) {
        const cabi::RegistryRecord* record = registry_->FindFunction(name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->entries[0], &functions[0]);
    }
    for (const char16_t* name : {asked[2], asked[3]}) {
        auto hit = compiler::FindBuiltinConstant(registry_, name, 0);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.entry->value, 7u);
    }
    EXPECT_EQ(registry_->FindFunction(u"qxwfunctio"), nullptr) << "one unit shorter";
    vm::UnregisterComponentNames(99);
    EXPECT_EQ(registry_->FindFunction(asked[1]), nullptr);
}

TEST_F(NameRegistryTest, OwnNames) {
    auto from = compiler::FindBuiltinConstant(registry_, u"depuisfin", 0);
    ASSERT_TRUE(from);
    EXPECT_STREQ(from.entry->french, "DepuisFin");
    EXPECT_EQ(from.entry->kind, 0);
    auto add = compiler::FindBuiltinFunction(registry_, u"TableauAjoute", 0);
    ASSERT_TRUE(add);
    EXPECT_EQ(add.entry->id & 0xFFFF, 102u);
    EXPECT_EQ(add.entry->id >> 16 & 0xFF, 0u);
    auto web = compiler::FindBuiltinFunction(registry_, u"R\u00C9PERTOIREWEB", 0);
    ASSERT_TRUE(web);
    EXPECT_EQ(web.entry->id, cabi::FunctionId(1, 31, 124));
    auto empty = compiler::FindBuiltinVariable(registry_, u"VariableVide", 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.entry->identifier, 0u);
    auto internal = compiler::FindBuiltinFunction(registry_, u"AppelInterne", 0);
    ASSERT_TRUE(internal);
    EXPECT_TRUE(compiler::IsUnusableFunction(internal.record));
    EXPECT_FALSE(compiler::IsUnusableFunction(add.record));
    EXPECT_TRUE(compiler::IsBuiltinKnownOtherwise(registry_, u"FenetreCourante"));
    EXPECT_FALSE(compiler::IsBuiltinKnownOtherwise(registry_, u"Inconnu"));
    EXPECT_FALSE(compiler::FindBuiltinFunction(registry_, u"Inconnu", 0));
    // Names past the probe's 64 units are folded whole.
    for (size_t length : {63, 64, 65, 200}) {
        const std::u16string name = u"tableauajoute" + std::u16string(length - 13, u'x');
        EXPECT_FALSE(compiler::FindBuiltinFunction(registry_, name.c_str(), 0)) << length;
    }
    uint8_t types[64] = {};
    for (uint32_t i = 0; i < vm::kOwnConstantCount; ++i) types[vm::kOwnConstants[i].type] = 1;
    for (uint8_t type : {1, 8, 12, 18, 51, 52}) EXPECT_TRUE(types[type]) << int(type);
}

// The VM's own availability words reach every target rule of the compiler.
TEST_F(NameRegistryTest, OwnWordsReachEachTargetRule) {
    struct Row {
        const char16_t* name;
        uint32_t targetCode, targetFlags, options, storedProcedure;
        uint32_t result;
    } rows[] = {
        {u"ExecuteCode", 1, 0, 0, 0, 200},  {u"SysCommande", 1, 0, 0, 1, 200}, {u"SysCommande", 1, 0, 2, 0, 200},
        {u"SysCommande", 1, 0, 1, 0, 200},  {u"SysCommande", 1, 0, 0, 0, 0},   {u"fLienLinux", 0, 0x201, 0, 0, 200},
        {u"fLienLinux", 0, 0x201, 4, 0, 100}, {u"fLienLinux", 0, 0x180, 0, 0, 200}, {u"ZoneSaisie", 3, 0, 0, 0, 200},
        {u"ChampValeur", 4, 0, 0, 0, 200},  {u"NavigateurOuvre", 4, 0, 0, 0, 200}, {u"PageDynamique", 5, 0, 0, 0, 200},
        {u"ServeurLit", 6, 0, 0, 0, 200},   {u"R\u00E9pertoireWeb", 1, 0, 0, 0, 0},  {u"ChampListe", 1, 0, 0, 0, 200},
        {u"TableauAjoute", 6, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        auto hit = compiler::FindBuiltinFunction(registry_, row.name, compiler::kLanguageFrench);
        ASSERT_TRUE(hit) << "a name of the VM's own table";
        compiler::TargetRecord target;
        target.targetCode = row.targetCode;
        target.targetFlags = row.targetFlags;
        target.options = row.options;
        EXPECT_EQ(compiler::CheckElementAvailability(target, compiler::kElementFunction, 0, 0, hit.entry->flags,
                                                     row.storedProcedure, row.name, nullptr, nullptr),
                  row.result);
    }
}

TEST(BuiltinNamesTest, TheFrenchEntryStandsIn) {
    cabi::RegistryVariableEntry french{"Nom", "Name", 3, 8, 0}, english{"Nom", "Name", 4, 8, 0};
    cabi::RegistryRecord both{{&french, &english}, 0}, alone{{&french, nullptr}, 0};
    EXPECT_EQ(compiler::SelectEntry(&both, 0), &english);
    EXPECT_EQ(compiler::SelectEntry(&both, compiler::kLanguageFrench), &french);
    EXPECT_EQ(compiler::SelectEntry(&alone, 0), &french);
    EXPECT_EQ(compiler::SelectEntry(nullptr, 1), nullptr);
}

}  // namespace
