// The VM's object 6, its registry of control types, and the catalogue a
// compile service of the loaded compiler component makes from it and from
// the "SOUSCHAMP" resources of the VM's module and the object library.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abi/compile_service.h"
#include "abi/property_catalogue.h"
#include "platform/system/modules.h"
#include "tests/platform/text/utf8_text.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/vm_settings.h"
#include "vm/compile_services/compile_vm.h"
#include "vm/compile_services/control_types.h"
#include "vm/compile_services/type_registry.h"
#include "vm/library/vm_module.h"

namespace {

std::string Text(const char16_t* text) { return text ? Utf8(text) : "(null)"; }

TEST(ControlTypeRegistry, AnswersATypeObjectPerControlType) {
    cabi::VMTypeRegistry* registry = vm::ControlTypeRegistry();
    EXPECT_EQ(vm::CompileVMInterface()->GetObjectByNumber(6), registry);
    for (const vm::ControlType& type : vm::kControlTypes) {
        SCOPED_TRACE(type.id);
        cabi::VMTypeObject* object = registry->TypeObject(type.id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Query(cabi::kTypePropertyRecords), reinterpret_cast<uintptr_t>(type.records));
        EXPECT_EQ(object->Query(cabi::kTypePropertyCount), type.count);
        EXPECT_EQ(object->Query(cabi::kTypeFlagBytes), reinterpret_cast<uintptr_t>(type.flagBytes));
        EXPECT_EQ(object->Query(cabi::kTypeFlagRunLength), type.flagRunLength);
        EXPECT_EQ(object->Query(99), 0u);
    }
    EXPECT_EQ(registry->TypeObject(2), nullptr);
    vm::SetControlTypeAnswered(43, false);
    EXPECT_EQ(registry->TypeObject(43), nullptr);
    vm::ResetControlTypes();
    EXPECT_NE(registry->TypeObject(43), nullptr);
    EXPECT_EQ(registry->RequestElement(19, 53, 1, 1, u"EditeAction", 26, nullptr), nullptr);
}

class BoundCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        binding_ = vm::ComponentBinding::Load(u"Verbix.DLL", vm::BindOptions{}, &error);
        ASSERT_NE(binding_, nullptr) << error;
        objectLibrary_ = LoadLibraryW(u"VX120OBJ.DLL");
        ASSERT_NE(objectLibrary_, nullptr);
        service_ = static_cast<cabi::ICompileService*>(binding_->Exports().queryProxy(15));
        ASSERT_NE(service_, nullptr);
        service_->SetCallerWord1(reinterpret_cast<uintptr_t>(vm::ThisModule()));
        service_->SetCallerWord2(reinterpret_cast<uintptr_t>(objectLibrary_));
    }
    void TearDown() override {
        vm::ResetControlTypes();
        vm::ResetVMSettingAnswers();
        vm::CompileErrors().ClearErrors();
        if (service_) service_->Release();
        if (objectLibrary_) FreeLibrary(objectLibrary_);
        if (binding_) binding_->Unload();
    }
    cabi::PropertyCatalogue* Catalogue() {
        void* catalogue = nullptr;
        service_->GetInfo(&catalogue, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return static_cast<cabi::PropertyCatalogue*>(catalogue);
    }

    std::unique_ptr<vm::ComponentBinding> binding_;
    HMODULE objectLibrary_ = nullptr;
    cabi::ICompileService* service_ = nullptr;
};

TEST_F(BoundCatalogue, ReadsTheVMsTablesAndBothModulesMaps) {
    ASSERT_EQ(service_->BindToVM(vm::CompileVMInterface()), 1u);
    cabi::PropertyCatalogue* catalogue = Catalogue();
    ASSERT_NE(catalogue, nullptr);
    struct Row {
        const char16_t* name;
        const char* entry;  // null: not filed
        uint32_t items, flags;
    };
    const Row rows[] = {
        {u"valeur", "Valeur", 3, 0x50},   {u"VALUE", "Value", 3, 0x50},     {u"libelle", "Libellé", 2, 0x220},
        {u"Visible", "Visible", 2, 0},    {u"cle", "Clé", 1, 0},             {u"Hauteur", "Hauteur", 1, 0x2},
        {u"Largeur", "Largeur", 1, 0},    {u"Couleur", "Couleur", 1, 1},     {u"Caché", nullptr, 0, 0},
        {u"Inutile", nullptr, 0, 0},      {u"Image", "Image", 1, 0},         {u"État", "État", 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Text(row.name));
        cabi::PropertyEntry* entry = catalogue->FindEntry(row.name);
        if (!row.entry) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(Text(entry->Name()), row.entry);
        EXPECT_EQ(entry->ItemCount(), row.items);
        EXPECT_EQ(entry->Flags(), row.flags);
    }
    EXPECT_EQ(catalogue->FindEntry(u"CLE"), catalogue->FindEntry(u"Clé"));
    EXPECT_EQ(Text(catalogue->PropertyName(3, 1, 1)), "Libellé");
    EXPECT_EQ(Text(catalogue->PropertyName(3, 1, 2)), "Caption");
    cabi::PropertyItem* value = catalogue->FindEntry(u"Value")->FindItem(3);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->RecordByte12(), 1u);
    EXPECT_EQ(value->RecordByte15(), 0x21u);
    EXPECT_EQ(value->ModeA(), 0u);
    EXPECT_EQ(value->ModeB(), 1u);
    // Map A from the VM's module, map B from the object library.
    struct MapRow {
        int32_t index;
        uint32_t kind, depth;
        int32_t mapped;
    };
    for (const MapRow& row : {MapRow{1, 3, 1, 2}, MapRow{1, 3, 2, 3}, MapRow{4, 3, 1, 40}, MapRow{70, 3, 1, 53},
                              MapRow{1, 0, 1, 5}, MapRow{1, 0, 2, 6}, MapRow{3, 0, 1, 33}, MapRow{70, 0, 1, -1}}) {
        SCOPED_TRACE(::testing::Message() << row.index << "/" << row.kind << "/" << row.depth);
        EXPECT_EQ(catalogue->MapSubField(row.index, row.kind, row.depth), row.mapped);
    }
    auto* info = static_cast<cabi::ICompileServiceInfo*>(binding_->Exports().queryProxy(100));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->PropertyCatalogue(), catalogue);
    info->Delete();
}

TEST_F(BoundCatalogue, TheVMsTargetChoosesTheTables) {
    vm::SetVMSettingAnswer(1, 20);
    ASSERT_EQ(service_->BindToVM(vm::CompileVMInterface()), 1u);
    EXPECT_EQ(Catalogue()->FindEntry(u"Hauteur"), nullptr);
    EXPECT_EQ(Catalogue()->FindEntry(u"Valeur")->ItemCount(), 2u);
    EXPECT_EQ(Catalogue()->MapSubField(1, 0, 1), -1) << "no map B";
}

TEST_F(BoundCatalogue, WithoutATypeObjectOrAModuleOnlyInitForTargetSucceeds) {
    cabi::ICompileVM* vm = vm::CompileVMInterface();
    vm::SetControlTypeAnswered(36, false);
    EXPECT_EQ(service_->BindToVM(vm), 0u);
    EXPECT_EQ(service_->InitForTarget(vm->GetObjectByNumber(6), vm->GetObjectByNumber(9), 6), 1u);
    EXPECT_EQ(Catalogue()->FindEntry(u"Largeur"), nullptr);
    EXPECT_NE(Catalogue()->FindEntry(u"Valeur"), nullptr);
    vm::ResetControlTypes();
    service_->SetCallerWord1(0);
    EXPECT_EQ(service_->BindToVM(vm), 0u);
    EXPECT_EQ(service_->InitForDefaultTarget(vm->GetObjectByNumber(6), vm->GetObjectByNumber(9)), 1u);
    EXPECT_EQ(Catalogue()->MapSubField(1, 3, 1), -1);
    EXPECT_EQ(Catalogue()->MapSubField(1, 0, 1), 5);
    service_->ReleaseBindings();
}

}  // namespace
