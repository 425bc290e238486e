// An argument already of the wanted number type reaches its cell as the
// conversion to itself would put it there.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "values/value.h"
#include "vm/values/argument_cells.h"
#include "vm/values/conversion.h"

namespace {

struct SameTypeCase {
    uint8_t code;
    uint8_t payload[8];
};

// Copies the value's own bytes to the front of a zeroed payload, so T has to be the type the code
// stands for (int32_t for 8, int64_t for 9, double for 12) and at most eight bytes long.
template <typename T>
SameTypeCase Case(uint8_t code, T value) {
    SameTypeCase c{code, {}};
    std::memcpy(c.payload, &value, sizeof value);
    return c;
}

// ConvertValue from a code to itself supplies the reference. Results are compared as bytes because
// -0.0 equals 0.0 and a NaN differs from itself, so comparing numbers would miss a lost sign and
// reject a NaN kept intact.
TEST(ArgumentCells, ANumberOfTheWantedTypeIsStoredAsItsConversionStoresIt) {
    const SameTypeCase cases[] = {
        Case<int32_t>(8, 0), Case<int32_t>(8, -1), Case<int32_t>(8, INT32_MIN), Case<int32_t>(8, INT32_MAX),
        Case<int64_t>(9, INT64_MIN), Case<int64_t>(9, INT64_MAX), Case<int64_t>(9, -12345678901234),
        Case<double>(12, -0.0), Case<double>(12, 0.1), Case<double>(12, DBL_MAX), Case<double>(12, DBL_TRUE_MIN),
        Case<double>(12, -INFINITY), Case<double>(12, std::numeric_limits<double>::quiet_NaN()),
    };
    for (const SameTypeCase& c : cases) {
        alignas(8) uint8_t converted[24] = {};
        ASSERT_EQ(vm::values::ConvertValue(c.payload, c.code, converted, c.code), 0u) << int(c.code);
        CXValue cell;
        EXPECT_EQ(vm::values::FillArgumentCell(&cell, c.payload, c.code, c.code), 0u) << int(c.code);
        EXPECT_EQ(cell.code, c.code);
        // Code 8 fills four bytes; what the cell holds after them is not checked.
        const size_t size = c.code == 8 ? 4 : 8;
        EXPECT_EQ(std::memcmp(cell.payload, converted, size), 0) << int(c.code);
        EXPECT_EQ(std::memcmp(cell.payload, c.payload, size), 0) << int(c.code);
    }
}

}  // namespace
