// Mask entry points that take cells converted through the VM stand-in.
#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/frame/memory/allocator_fixture.h"
#include "tests/values/masks/mask_test_support.h"
#include "values/masks/date_time_mask.h"
#include "values/masks/number_text.h"
#include "values/value.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

class MaskVMTest : public AllocatorTest {
protected:
    // The allocator fixture is set up first, and old bindings are dropped before new ones are
    // made. A failed binding is fatal, so the test body doesn't run without it.
    void SetUp() override {
        AllocatorTest::SetUp();
        values::ResetBindings();
        ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2), 1u);
    }
    // Undoes SetUp in reverse order.
    void TearDown() override {
        values::ResetBindings();
        AllocatorTest::TearDown();
    }
};

// Copies the text into a std::string before the local cell that supplied it goes out of scope. A
// cell without text gives an empty string.
std::string RoundedText(CXValue& cell, int32_t decimals) {
    CXValue out;
    values::nRoundValueText(&cell, &out, decimals);
    const char16_t* text = nullptr;
    EXPECT_EQ(CXValue::nGetString(&out, &text), 0u);
    return Utf8(text ? text : u"");
}

TEST_F(MaskVMTest, RoundsFloatsThroughTheirText) {
    CXValue single;
    // 2.625 has an exact binary form, so this is a true half, and it rounds up to 2.63.
    CXValue::SetType11(&single, 2.625f);
    EXPECT_EQ(RoundedText(single, 2), "2.63");
    EXPECT_EQ(RoundedText(single, 0), "3");
    CXValue::SetType11(&single, -0.004f);
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(RoundedText(single, 2), "0");
    CXValue other;
    CXValue::SetType8(&other, 12);
    EXPECT_EQ(RoundedText(other, 2), "");  // not a real or currency value
}

TEST_F(MaskVMTest, RangeFromDateAndTextCells) {
    // Both cell types go through the same checks. The cells are made anew on each pass because
    // SetRange destroys the ones it is given.
    for (auto set : {CXValue::SetType18, CXValue::SetType24}) {
        CXDateTimeMask mask(u"JJ/MM/AAAA", 1, nullptr);
        CXValue low, high;
        set(&low, u"19450508");
        set(&high, u"20991231");
        mask.SetRange(&low, &high);
        EXPECT_EQ(mask.GetMinYear(), 1945);
        EXPECT_EQ(mask.GetMaxYear(), 2099);
    }
}

}  // namespace
