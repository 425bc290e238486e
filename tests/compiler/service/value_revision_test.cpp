// The compiler binds the VM's optional entry points and stores whole VM
// results, releasing what a cell held before.
#include <gtest/gtest.h>

#include <string>

#include "frame/component/component_descriptor.h"
#include "platform/system/modules.h"
#include "values/value.h"
#include "values/value_calc.h"
#include "values/value_type.h"
#include "values/vm_binding.h"

namespace {

std::u16string TextOf(const CXValue& cell) {
    const char16_t* text = nullptr;
    if (!cell.type || !cell.type->GetText || cell.type->GetText(&cell, &text) != 0 || !text) return {};
    return text;
}

class ValueRevisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm_ = LoadLibraryW(u"RazoraVM.DLL");
        ASSERT_NE(vm_, nullptr);
        values::ResetBindings();
    }
    void TearDown() override {
        values::ResetBindings();
        FreeLibrary(vm_);
    }
    values::BindingVariant Variant() const {
        return ThisComponent().optionalVMEntries ? values::BindingVariant::WithOptional
                                                 : values::BindingVariant::Plain;
    }

    HMODULE vm_ = nullptr;
};

TEST_F(ValueRevisionTest, OptionalEntriesAreBoundWhenOffered) {
    ASSERT_EQ(values::bInitQNCalcFromVM(vm_, 2, 2, Variant()), 1u);
    ASSERT_EQ(values::bInitQNConvFromVM(vm_, 2, 2, Variant()), 1u);
    EXPECT_NE(values::Calculations().additionEx, nullptr);
    EXPECT_NE(values::Conversions().convertEx, nullptr);
}

TEST_F(ValueRevisionTest, AddingTextsReplacesTheTextTheCellHeld) {
    ASSERT_EQ(values::bInitQNCalcFromVM(vm_, 2, 2, Variant()), 1u);
    CXValue left, right, result;
    CXValue::SetType18(&left, u"ab");
    CXValue::SetType18(&right, u"cd");
    CXValue::SetType18(&result, u"before");
    ASSERT_LT(nValueCalcBinary1(&left, &right, &result), 100u);
    EXPECT_EQ(result.Type(), 18);
    EXPECT_EQ(TextOf(result), u"abcd");
    ASSERT_LT(nValueAddInPlace(&left, &right), 100u);
    EXPECT_EQ(TextOf(left), u"abcd");
}

}  // namespace
