/*
 * Holds the constant property tables of the VM's control types and finds a type by its id. Each
 * type pairs an array of records with an array of flag bytes, and Type joins the two into one
 * kControlTypes entry after checking their sizes against each other. The entries point into these
 * arrays and copy nothing, which works because the arrays last as long as the process.
 */
#include "vm/compile_services/control_types.h"

namespace vm {
namespace {

using cabi::PropertyRecord;

// Bytes 12 and 15 of a record: the first and last bytes of its id.
constexpr uint32_t Bytes(uint32_t byte12, uint32_t byte15) { return byte15 << 24 | byte12; }

// Flag bytes per record: record i owns bytes 2i and 2i + 1 of its type's flag array.
constexpr uint32_t kRun = 2;
constexpr uint8_t kOffA = 8, kOffB = 4;
// Bits for a record's third field, which can be combined: kMasked | 0x2 on the table's height
// gives 0x202.
constexpr uint32_t kHidden = 0x800, kMasked = 0x200, kUnflagged = 0x1;

// Type 1: the edit field.
const PropertyRecord kEditRecords[] = {
    {"Valeur", "Value", 0x10, Bytes(1, 0x21)},
    {"Libell\xE9", "Caption", 0x20, Bytes(2, 0x22)},
    {"Couleur", "Color", kUnflagged, Bytes(3, 0x23)},
    {"Visible", "Visible", 0, Bytes(4, 0x24)},
    {"Cach\xE9", "Concealed", kHidden, Bytes(5, 0x25)},
    {"Inutile", "Unused", 0, Bytes(6, 0x26)},
};
// Keep in step with the record order: the fourth record, Visible, owns bytes 6 and 7, here 8 and
// 4.
const uint8_t kEditFlags[] = {kOffA, 0, kOffB, 0, 0, kOffA | kOffB, kOffA, kOffB, kOffA | kOffB, 0, 0, 0};

// Type 31: the table.
const PropertyRecord kTableRecords[] = {
    {"Hauteur", "Height", kMasked | 0x2, Bytes(7, 0x31)},
    {"Valeur", "Value", kMasked, Bytes(8, 0x32)},
};
const uint8_t kTableFlags[] = {kOffA, 0, 0, kOffB};

// Type 36: the table column.
const PropertyRecord kColumnRecords[] = {
    {"Largeur", "Width", kMasked, Bytes(9, 0x41)},
};
const uint8_t kColumnFlags[] = {kOffA | kOffB, 0};

// Type 43: the looper.
const PropertyRecord kLooperRecords[] = {
    {"Ligne", "Row", 0x4, Bytes(10, 0x51)},
};
const uint8_t kLooperFlags[] = {kOffA, 0};

// Type 21: the label.
const PropertyRecord kLabelRecords[] = {
    {"Libell\xE9", "Caption", kMasked, Bytes(11, 0x61)},
};
const uint8_t kLabelFlags[] = {0, kOffA | kOffB};

// Type 0: the window.
const PropertyRecord kWindowRecords[] = {
    {"Nom", "Name", 0, Bytes(12, 0x71)},
    {"\xC9tat", "State", 0, Bytes(13, 0x72)},
    {"Cl\xE9", "CLE", 0, Bytes(14, 0x73)},
};
const uint8_t kWindowFlags[] = {kOffA, 0, kOffB, 0, kOffA, kOffB};

// Type 7: the image.
const PropertyRecord kImageRecords[] = {
    {"Image", "Image", 0, Bytes(15, 0x81)},
};
const uint8_t kImageFlags[] = {kOffA | kOffB, 0};

// Type 6: the button.
const PropertyRecord kButtonRecords[] = {
    {"Valeur", "Value", 0x40, Bytes(16, 0x91)},
    {"Visible", "Visible", 0, Bytes(17, 0x92)},
};
const uint8_t kButtonFlags[] = {kOffA, 0, 0, kOffB};

// Takes the arrays by reference so that N and F are deduced; a pointer would lose the lengths.
template <size_t N, size_t F>
constexpr ControlType Type(uint32_t id, const PropertyRecord (&records)[N], const uint8_t (&flags)[F]) {
    // Six edit records need 12 flag bytes; a record added without its two bytes stops the build
    // here.
    static_assert(F == N * kRun);
    return {id, records, N, flags, kRun};
}

}  // namespace

// The type registry uses positions in this array as its own indexes. A missing entry would be
// zero-filled and so carry id 0, the window's id.
const ControlType kControlTypes[kControlTypeCount] = {
    Type(1, kEditRecords, kEditFlags),     Type(31, kTableRecords, kTableFlags),
    Type(36, kColumnRecords, kColumnFlags), Type(43, kLooperRecords, kLooperFlags),
    Type(21, kLabelRecords, kLabelFlags),   Type(0, kWindowRecords, kWindowFlags),
    Type(7, kImageRecords, kImageFlags),    Type(6, kButtonRecords, kButtonFlags),
};

// Id 0 is a real type, so only a null result means that the type is absent.
const ControlType* FindControlType(uint32_t id) {
    for (const ControlType& type : kControlTypes)
        if (type.id == id) return &type;
    return nullptr;
}

}  // namespace vm
