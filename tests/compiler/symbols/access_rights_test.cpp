#include "compiler/symbols/access_rights.h"

#include <gtest/gtest.h>

using namespace compiler;

namespace {

const uint32_t kRows[] = {0x02, 0x04, 0x08, 0x03, 0x05, 0x09, 0x14, 0x18};

TEST(AccessRightsTest, InheritedCellByCell) {
    const uint32_t columns[] = {0x02, 0x04, 0x08};
    const uint32_t table[8][3] = {
        {0x02, 0x24, 0x28}, {0x04, 0x04, 0x28}, {0x04, 0x04, 0x04}, {0x03, 0x25, 0x29},
        {0x05, 0x05, 0x29}, {0x05, 0x05, 0x05}, {0x14, 0x05, 0x29}, {0x14, 0x05, 0x05},
    };
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(CombineAccessInherited(kRows[r], columns[c]), table[r][c]) << kRows[r] << " " << columns[c];
            // The inheritance's confirmed bit does not choose the column.
            EXPECT_EQ(CombineAccessInherited(kRows[r], columns[c] | 1), table[r][c]);
        }
    EXPECT_EQ(CombineAccessInherited(0x24, 0x08), 0x24u);
    EXPECT_EQ(CombineAccessInherited(0x28, 0x02), 0x28u);
}

TEST(AccessRightsTest, FoundCellByCell) {
    const uint32_t columns[] = {0x02, 0x04, 0x08, 0x03, 0x05, 0x09};
    const uint32_t table[8][6] = {
        {0x02, 0x04, 0x08, 0x02, 0x04, 0x08}, {0x02, 0x02, 0x08, 0x02, 0x02, 0x08},
        {0x02, 0x02, 0x02, 0x02, 0x02, 0x02}, {0x02, 0x04, 0x08, 0x03, 0x05, 0x09},
        {0x02, 0x02, 0x08, 0x03, 0x03, 0x09}, {0x02, 0x02, 0x02, 0x02, 0x02, 0x02},
        {0x02, 0x02, 0x08, 0x02, 0x03, 0x09}, {0x02, 0x02, 0x02, 0x02, 0x02, 0x02},
    };
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(CombineAccessFound(kRows[r], columns[c]), table[r][c]) << kRows[r] << " " << columns[c];
            // A static record indexes as the same access.
            EXPECT_EQ(CombineAccessFound(kRows[r], columns[c] | 0x40), table[r][c]);
        }
}

TEST(AccessRightsTest, UnrestrictedPathsAndUnmappedBytes) {
    struct Case {
        uint32_t path, record, result;
    } cases[] = {
        {0x24, 0x02, 0x24}, {0x24, 0x42, 0x02}, {0x25, 0x43, 0x03}, {0x24, 0x43, 0x02},
        {0x25, 0x42, 0x02}, {0x28, 0x48, 0x28},
        // Outside the mapping: not accessible, never a read past a table.
        {0x02, 0x00, 0x10}, {0x02, 0x14, 0x10}, {0x01, 0x02, 0x10}, {0x7F, 0x02, 0x7F}, {0x10, 0x02, 0x10},
    };
    for (const Case& c : cases) EXPECT_EQ(CombineAccessFound(c.path, c.record), c.result) << c.path << " " << c.record;
    EXPECT_EQ(CombineAccessInherited(0x02, 0x03), 0x02u);
    EXPECT_EQ(CombineAccessInherited(0x02, 0x05), 0x24u);
    EXPECT_EQ(CombineAccessInherited(0x02, 0x14), 0x10u);
    EXPECT_EQ(CombineAccessInherited(0x40, 0x02), 0x10u);
}

TEST(AccessRightsTest, MarkAccess) {
    struct Case {
        uint8_t access;
        bool outside, derived;
        uint8_t result;
    } cases[] = {
        {0x02, true, false, 0x03},  {0x04, true, false, 0x14}, {0x04, true, true, 0x05},
        {0x08, true, true, 0x18},   {0x08, false, false, 0x09}, {0x04, false, true, 0x05},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkAccess(c.access, c.outside, c.derived), c.result) << int(c.access);
}

}  // namespace
