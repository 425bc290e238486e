// The compiler binds the VM's optional entry points when the VM offers them
// (the plain ones otherwise) and stores whole VM results, releasing what a
// cell held before.
#include <gtest/gtest.h>

#include <string>

#include "frame/component/component_descriptor.h"
#include "platform/system/modules.h"
#include "values/value.h"
#include "values/value_calc.h"
#include "values/value_type.h"
#include "values/vm_binding.h"

namespace {

// Copies the cell's text. A cell without a type, a type without GetText, a failed read and a null
// text all give an empty string, so callers compare against non-empty texts.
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
    // The bound entry points lie inside the VM library, so they are dropped before it is freed.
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

TEST_F(ValueRevisionTest, OptionalEntriesAreBoundWhenOfferedAndThePlainOnesServeOtherwise) {
    ASSERT_EQ(values::bInitQNCalcFromVM(vm_, 2, 2, Variant()), 1u);
    ASSERT_EQ(values::bInitQNConvFromVM(vm_, 2, 2, Variant()), 1u);
    const bool offered = RAZORA_VM_OPTIONAL_ENTRIES;
    // The optional pointers must be set exactly when the VM was built with these entries. The sum
    // below has to come out the same either way.
    EXPECT_EQ(values::Calculations().additionEx != nullptr, offered);
    EXPECT_EQ(values::Conversions().convertEx != nullptr, offered);
    CXValue left, right, sum;
    CXValue::SetType8(&left, 2);
    CXValue::SetType18(&right, u"40");
    // The text "40" becomes an integer in its own cell first, so the addition sees two integers: 2
    // + 40 = 42.
    ASSERT_EQ(CXValue::ConvertTo(&right, 8), 0u);
    ASSERT_EQ(nValueCalcBinary1(&left, &right, &sum), 0u);
    int32_t value = 0;
    ASSERT_EQ(CXValue::nGetInt32(&sum, &value), 0u);
    EXPECT_EQ(value, 42);
}

TEST_F(ValueRevisionTest, AddingTextsReplacesTheTextTheCellHeld) {
    ASSERT_EQ(values::bInitQNCalcFromVM(vm_, 2, 2, Variant()), 1u);
    CXValue left, right, result;
    CXValue::SetType18(&left, u"ab");
    CXValue::SetType18(&right, u"cd");
    // The result cell already owns a text, so the addition has to replace it; anything kept from
    // "before" would show in the comparison.
    CXValue::SetType18(&result, u"before");
    // Text additions pass with any answer below 100, while the integer addition above must answer
    // exactly 0.
    ASSERT_LT(nValueCalcBinary1(&left, &right, &result), 100u);
    EXPECT_EQ(result.Type(), 18);
    EXPECT_EQ(TextOf(result), u"abcd");
    // Here the left cell is both operand and destination. It still holds "ab" after the first
    // addition, so the outcome is again "abcd".
    ASSERT_LT(nValueAddInPlace(&left, &right), 100u);
    EXPECT_EQ(TextOf(left), u"abcd");
}

}  // namespace
