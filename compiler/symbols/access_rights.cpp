// The combination tables are indexed through one mapping of access bytes;
// a byte outside the mapping combines to "not accessible".
#include "compiler/symbols/access_rights.h"

namespace compiler {
namespace {

using namespace access;

constexpr int kUnmapped = -1;

int AccessIndex(uint32_t value) {
    switch (value) {
        case 0x02: return 0;
        case 0x04: return 1;
        case 0x08: return 2;
        case 0x03: return 3;
        case 0x05: return 4;
        case 0x09: return 5;
        case 0x14: return 6;
        case 0x18: return 7;
        default: return kUnmapped;
    }
}

// Rows: path 0x02, 0x04, 0x08, 0x03, 0x05, 0x09, 0x14, 0x18.
constexpr uint8_t kInherited[8][3] = {
    // base 0x02, 0x04, 0x08
    {0x02, 0x24, 0x28}, {0x04, 0x04, 0x28}, {0x04, 0x04, 0x04}, {0x03, 0x25, 0x29},
    {0x05, 0x05, 0x29}, {0x05, 0x05, 0x05}, {0x14, 0x05, 0x29}, {0x14, 0x05, 0x05},
};

constexpr uint8_t kFound[8][6] = {
    // record 0x02, 0x04, 0x08, 0x03, 0x05, 0x09
    {0x02, 0x04, 0x08, 0x02, 0x04, 0x08}, {0x02, 0x02, 0x08, 0x02, 0x02, 0x08},
    {0x02, 0x02, 0x02, 0x02, 0x02, 0x02}, {0x02, 0x04, 0x08, 0x03, 0x05, 0x09},
    {0x02, 0x02, 0x08, 0x03, 0x03, 0x09}, {0x02, 0x02, 0x02, 0x02, 0x02, 0x02},
    {0x02, 0x02, 0x08, 0x02, 0x03, 0x09}, {0x02, 0x02, 0x02, 0x02, 0x02, 0x02},
};

}  // namespace

uint32_t CombineAccessInherited(uint32_t path, uint32_t base) {
    if (path & kUnrestricted) return path;
    const int row = AccessIndex(path);
    const int column = AccessIndex(base & ~uint32_t(kConfirmed));
    if (row == kUnmapped || column == kUnmapped || column > 2) return kNotAccessible;
    return kInherited[row][column];
}

uint32_t CombineAccessFound(uint32_t path, uint32_t record) {
    if (path & kUnrestricted) {
        if ((record & kPublic) && (record & kStatic))
            return (record & kConfirmed) && (path & kConfirmed) ? 0x03 : 0x02;
        return path;
    }
    const int row = AccessIndex(path);
    const int column = AccessIndex(record & ~uint32_t(kStatic));
    if (row == kUnmapped || column == kUnmapped || column > 5) return kNotAccessible;
    return kFound[row][column];
}

uint8_t MarkAccess(uint8_t value, bool fromOutside, bool fromDerived) {
    const bool reachable = (value & kPublic) || (fromDerived && (value & kProtected));
    if (fromOutside && !reachable) return uint8_t(value | kNotAccessible);
    return uint8_t(value | kConfirmed);
}

}  // namespace compiler
