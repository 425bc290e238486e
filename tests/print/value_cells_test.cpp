// The print component's small value-cell helpers.
#include <gtest/gtest.h>

#include "values/value.h"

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

}  // namespace
