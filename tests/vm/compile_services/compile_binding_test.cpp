// A compile service of the compiler library bound to the VM stand-in's
// compile interface: the VM's objects by number, its option values, and its
// error list receiving the compiler's errors as the VM's error objects.
#include <gtest/gtest.h>

#include <string>

#include "abi/compile_service.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/vm_settings.h"
#include "vm/compile_services/compile_vm.h"

namespace {

class CompileBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        binding_ = vm::ComponentBinding::Load(u"Verbix.DLL", vm::BindOptions{}, &error);
        ASSERT_NE(binding_, nullptr) << error;
        service_ = static_cast<cabi::ICompileService*>(binding_->Exports().queryProxy(15));
        ASSERT_NE(service_, nullptr);
        vm::CompileErrors().ClearErrors();
    }
    void TearDown() override {
        vm::CompileErrors().ClearErrors();
        vm::ResetVMSettingAnswers();
        if (service_) service_->Release();
        if (binding_) binding_->Unload();
    }

    std::unique_ptr<vm::ComponentBinding> binding_;
    cabi::ICompileService* service_ = nullptr;
};

TEST_F(CompileBindingTest, InterfaceAnswersItsObjectsAndOptions) {
    cabi::ICompileVM* vm = vm::CompileVMInterface();
    void* objects[] = {vm->GetObjectByNumber(16), vm->GetObjectByNumber(17), vm->GetObjectByNumber(9),
                       vm->GetObjectByNumber(6)};
    for (void* object : objects) EXPECT_NE(object, nullptr);
    EXPECT_EQ(objects[1], static_cast<cabi::ICompileErrorList*>(&vm::CompileErrors()));
    EXPECT_NE(objects[2], objects[3]);
    EXPECT_EQ(vm->GetObjectByNumber(5), nullptr);
    EXPECT_EQ(vm->TargetCode(), 6u);
    EXPECT_EQ(vm->LanguageFlag(), 1u);
    EXPECT_EQ(vm->OptionWord(), 0u);
    vm::SetVMSettingAnswer(8, 13);
    EXPECT_EQ(vm->OptionWord(), 1u);
    // The VM resolves no names for the compiler yet.
    EXPECT_EQ(vm->ResolveName(1, 2, 3), -1);
}

TEST_F(CompileBindingTest, BoundServiceListsItsErrorsInTheVMList) {
    service_->BindToVM(vm::CompileVMInterface());
    ASSERT_EQ(service_->InitFromVM(), 1u);
    auto* job = static_cast<cabi::ICompileJob*>(service_->CreateObject(52));
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->SetInput(u"v = 1\r\nb = \"abc\r\nc = \"d\r\n", 0, nullptr), 1u);
    job->Parse(0);
    job->Release();
    vm::VMErrorList& errors = vm::CompileErrors();
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_EQ(errors.HasErrors(), 1u);
    cabi::IProgramElement* error = errors.At(0);
    EXPECT_EQ(std::u16string(error->GetName()), u"La chaîne n'a pas de \" final.");
    EXPECT_EQ(std::u16string(errors.FirstErrorText()), error->GetName());
    EXPECT_EQ(error->GetWordH(), 3u);
    EXPECT_EQ(error->GetCategory(), 2u);
    EXPECT_EQ(std::u16string(error->GetTextN()), u"\"");
    cabi::ElementPosition at{};
    error->GetPosition(&at);
    EXPECT_EQ(at.startLine, 1);  // stored lines count from 0 after the marker line
    EXPECT_EQ(at.startColumn, 4);
    EXPECT_EQ(at.endColumn, 7);
    service_->ReleaseBindings();
}

TEST_F(CompileBindingTest, ErrorListCountsOnlyErrorsAsFailing) {
    vm::VMErrorList& errors = vm::CompileErrors();
    cabi::IProgramElement* warning = errors.NewError();
    warning->SetKindFromLevel(1);
    warning->SetName(u"attention");
    EXPECT_EQ(errors.AddError(warning), 1);
    EXPECT_EQ(errors.HasErrors(), 0u);
    EXPECT_EQ(errors.FirstErrorText(), nullptr);
    cabi::IProgramElement* error = errors.NewErrorWith(3, 1, nullptr, nullptr);
    error->SetKindWord(0x80000001);
    error->SetName(u"erreur");
    EXPECT_EQ(errors.AddError(error), 2);
    EXPECT_EQ(errors.Count(), 2u);
    EXPECT_EQ(std::u16string(errors.FirstErrorText()), u"erreur");
    // A listed object stays; an unlisted one made here goes.
    errors.DeleteObject(error);
    cabi::IProgramElement* spare = errors.NewError();
    errors.DeleteObject(spare);
    EXPECT_EQ(errors.Count(), 2u);
    errors.ClearErrors();
    EXPECT_EQ(errors.Count(), 0u);
    EXPECT_EQ(errors.HasErrors(), 0u);
}

TEST_F(CompileBindingTest, ErrorObjectPositionsAndSeverities) {
    cabi::IProgramElement* error = vm::CompileErrors().NewError();
    for (uint32_t level : {0u, 1u, 2u, 7u}) {
        error->SetKindFromLevel(level);
        EXPECT_EQ(error->GetCategory(), level < 2 ? level : 2u);
    }
    const cabi::ElementPosition at{1, 2, 3, 4};
    error->SetPosition(&at);
    EXPECT_EQ(error->PlaceLines(9), -1);
    cabi::ElementPosition out{};
    error->GetPosition(&out);
    EXPECT_EQ(out.startLine, 9);
    EXPECT_EQ(out.endLine, 9);
    // A position in an included file keeps its lines.
    const cabi::MarkedPosition inFile{{1, 2, 3, 4}, 5};
    error->SetMarkedPosition(&inFile);
    EXPECT_EQ(error->PlaceLines(9), 5);
    error->GetPosition(&out);
    EXPECT_EQ(out.startLine, 2);
    error->SetNameJoinedAlso(u"Fichier : ", u"texte");
    EXPECT_EQ(std::u16string(error->GetName()), u"Fichier : texte");
}

}  // namespace
