// The print component's small value-cell helpers.
#include <gtest/gtest.h>

#include "frame/component/component_descriptor.h"
#include "values/value.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

TEST(PrintValueCells, IntegerCellAndFlags) {
    CXValue five(-5);
    EXPECT_EQ(five.code, 8u) << "type 8, neither flag";
    int32_t value = 0;
    ASSERT_EQ(CXValue::nGetInt32(&five, &value), 0u);
    EXPECT_EQ(value, -5);

    const struct {
        bool null, carried;
        uint16_t code;
    } cases[] = {{true, false, 0x108}, {false, true, 0x408}, {true, true, 0x508}, {false, false, 0x008}};
    for (const auto& c : cases) {
        CXValue cell(7);
        cell.SetNullFlag(c.null);
        cell.SetFlag400(c.carried);
        EXPECT_EQ(cell.code, c.code);
        CXValue copy(cell);
        EXPECT_EQ(copy.code, c.code) << "copies keep both flags";
        cell.SetNullFlag(false);
        cell.SetFlag400(false);
        EXPECT_EQ(cell.code, 8u);
    }
}

// Cells converted through the VM stand-in's conversion.
class PrintValueConversion : public ::testing::Test {
protected:
    void SetUp() override {
        values::ResetBindings();
        const auto variant =
            ThisComponent().optionalVMEntries ? values::BindingVariant::WithOptional : values::BindingVariant::Plain;
        ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2, variant), 1u);
    }
    void TearDown() override { values::ResetBindings(); }
};

// A null integer copied into a real cell: the copy takes the integer's type
// and its flags, replacing the cell's own 0x400, and the VM's conversion
// back to a real keeps them, so the real cell is null and has 0x400 only
// when the source has it.
TEST_F(PrintValueConversion, NullIntegerCopiedIntoARealCell) {
    for (const uint16_t sourceFlags : {values::kNullFlag, values::kCopiedFlags}) {
        for (const bool targetCarried : {false, true}) {
            CXValue source(7);
            source.SetNullFlag(true);
            source.SetFlag400(sourceFlags & values::kCarriedFlag);
            CXValue real;
            CXValue::SetType12(&real, 2.5);
            real.SetFlag400(targetCarried);
            ASSERT_EQ(CXValue::CopyTo(&source, &real), 0u);
            EXPECT_EQ(real.code, 8 | sourceFlags) << targetCarried;
            ASSERT_EQ(CXValue::ConvertTo(&real, 12), 0u);
            EXPECT_EQ(real.code, 12 | sourceFlags) << targetCarried;
            EXPECT_TRUE(real.IsNull());
        }
    }
}

}  // namespace
