/*
 * Checks type descriptors in memory: the byte size worked out from code and word, the reference
 * count on attached descriptions, equality, and the French names shown to users. A descriptor
 * holds either a plain word or a counted description, and its code tells which, so most tests set
 * the code first and then look at what follows from it. Numeric sizes are compared with a Python
 * calculation rather than a copied table.
 */
#include "compiler/types/type_desc.h"

#include <gtest/gtest.h>

#include "compiler/symbols/symbol_table.h"
#include "compiler/types/array_description.h"
#include "compiler/types/type_names.h"
#include "compiler/types/type_table.h"
#include "frame/text/xstring.h"
#include "tests/support/python_judge.h"

using namespace compiler;

namespace {

// The result is a copy, so it stays valid after the local CXString is gone.
std::u16string DisplayName(const TypeDesc& desc) {
    CXString out;
    sTypeDisplayName(out, desc);
    return out.GetText();
}

// Counts its own destruction.
struct CountedArray : ArrayDescription {
    // Keeps a reference to the caller's counter, which must outlive the last descriptor that holds
    // this object.
    explicit CountedArray(int& destroyed) : destroyed_(destroyed) {}
    ~CountedArray() override { ++destroyed_; }
    int& destroyed_;
};

// The word means different things by code. Word 10 gives 22 bytes for 19 and 21, which is 2 * 10 +
// 2, but 20 for 22 and 23. Word 0 is a case of its own: 19 then takes 4 bytes and 13 takes 18.
TEST(TypeDescSizeTest, RowsByCodeAndWord) {
    struct Row {
        uint16_t code;
        uint32_t word;
        uint32_t size;
    } rows[] = {
        {19, 10, 22}, {19, 0, 4}, {22, 10, 20}, {21, 10, 22}, {23, 10, 20}, {13, 0x2606, 16}, {13, 0, 18},
        {13, 0x0100, 1}, {13, 0x0700, 4}, {28, 0, 4}, {28, 300, 300}, {16, 5, 4}, {24, 0, 18}, {25, 0, 20},
        {31, 0, 32}, {50, 0, 32}, {10, 0, 10}, {62, 0, 4}, {0x1024, 0, 4}, {0x1022, 0, 4}, {37, 0, 12},
        {0x1025, 0, 12}, {0x4025, 0, 12}, {0x1020, 0, 4}, {0x1048, 0, 4}, {0x1023, 0, 0}, {0x108, 0, 4},
        {71, 0, 4}, {110, 0, 0}, {111, 0, 0}, {57, 0, 0},
    };
    for (const Row& row : rows) {
        TypeDesc desc(row.code, row.word);
        EXPECT_EQ(nTypeSize(desc), row.size) << row.code << " word " << row.word;
    }
}

// The numeric sizes are the fewest bytes whose signed range holds the digits.
TEST(TypeDescSizeTest, NumericBytesFollowTheSignedRange) {
    // Python's integers do not overflow at 38 digits. Two digits reach 99, below 128, and fit one
    // byte; three reach 999 and need two.
    std::string expected = judge::RunPython(
                               "print(' '.join(str(next(b for b in range(1, 17) if 2 ** (8 * b - 1) > 10 ** d - 1))"
                               " for d in range(1, 39)))")
                               .out;
    std::string ours;
    for (uint32_t d = 1; d <= 38; ++d) ours += (d > 1 ? " " : "") + std::to_string(NumericBytes(d));
    EXPECT_EQ(ours + "\n", expected);
}

TEST(TypeDescSizeTest, ArraySizesAreProductsAndSaturate) {
    TypeDesc array;
    auto* description = new ArrayDescription();
    description->elementType.SetPlain(8, 0);
    description->elementSize = 4;
    description->dimensionCount = 2;
    description->dimensions = {3, 5};
    // The descriptor takes over the description, yet the raw pointer stays usable while the
    // descriptor lives, so the dimensions can be changed below.
    array.SetCounted(34, description);
    EXPECT_EQ(nTypeSize(array), 60u);
    description->dimensions = {100000, 100000};
    // 100000 * 100000 * 4 is far above 32 bits; a wrapped product would look like a small, valid
    // size.
    EXPECT_EQ(nTypeSize(array), 0xFFFFFFFFu);
    description->dimensionCount = 10;
    // Ten full dimensions overflow 64 bits as well, so clamping only the final product would not
    // be enough.
    description->dimensions.fill(0xFFFFFFFFu);
    EXPECT_EQ(nTypeSize(array), 0xFFFFFFFFu);
}

TEST(TypeDescTest, AssignAndResetKeepTheCountBalanced) {
    int destroyed = 0;
    {
        TypeDesc a, b;
        a.SetCounted(34, new CountedArray(destroyed));
        b.Assign(a);
        EXPECT_EQ(a.Description()->RefCount(), 2);
        // Assigning a descriptor to itself must neither drop nor add a reference.
        a.Assign(a);
        b.Assign(b);
        EXPECT_EQ(a.Description()->RefCount(), 2);
        a.Reset();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(b.Description()->RefCount(), 1);
        // Switching to a plain type releases the last reference, so the array is destroyed here
        // and not at the end of the block.
        b.SetPlain(19, 4);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(b.word, 4u);
    }
    {
        TypeDesc plain(72, 0);
        // The number is no valid address, so Assign has to copy the word without touching a count
        // behind it.
        plain.word = 0x1234;  // an uncounted .NET class handle
        TypeDesc copy;
        copy.Assign(plain);
        EXPECT_TRUE(TypeDesc::IsEqual(plain, copy));
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(TypeDescTest, ArraysCompareByElementAndDimensionCount) {
    auto make = [](uint16_t element, uint32_t count, uint32_t first) {
        auto* d = new ArrayDescription();
        d->elementType.SetPlain(element, 0);
        d->dimensionCount = count;
        d->dimensions[0] = first;
        return d;
    };
    TypeDesc a, b, c, d;
    a.SetCounted(34, make(8, 1, 3));
    b.SetCounted(34, make(8, 1, 7));
    c.SetCounted(34, make(8, 2, 3));
    d.SetCounted(34, make(12, 1, 3));
    // Lengths 3 and 7 still compare equal: the extent of a dimension is not part of the type,
    // unlike the string length checked below.
    EXPECT_TRUE(TypeDesc::IsEqual(a, b));
    EXPECT_FALSE(TypeDesc::IsEqual(a, c));
    EXPECT_FALSE(TypeDesc::IsEqual(a, d));
    EXPECT_FALSE(TypeDesc::IsEqual(TypeDesc(19, 10), TypeDesc(19, 11)));
    // 0x113 is 19 with bit 0x100 set, and equality compares the whole code, although 0x108 is
    // displayed like 8.
    EXPECT_FALSE(TypeDesc::IsEqual(TypeDesc(19, 0), TypeDesc(0x113, 0)));
}

TEST(TypeNamesTest, DisplayNamesByCode) {
    struct Row {
        uint16_t code;
        const char16_t* name;
    } rows[] = {
        {0, u"vide"}, {8, u"entier"}, {18, u"cha\u00EEne"}, {19, u"cha\u00EEne"}, {16, u"cha\u00EEne UNICODE"},
        {0x108, u"entier"}, {0x1020, u"objet Automation"}, {0x1022, u"tableau"}, {0x1023, u"variable compos\u00E9e"},
        {0x1048, u"objet .NET"}, {0x4025, u"objet dynamique"}, {50, u"dynamique"}, {60, u""}, {51, u""},
        {111, u""}, {105, u"trigger Norrax"}, {36, u"structure"}, {0x1024, u"structure dynamique"},
        {37, u"objet dynamique"},
    };
    for (const Row& row : rows) EXPECT_EQ(DisplayName(TypeDesc(row.code, 0)), row.name) << row.code;
    // Starts with text in the string to show that the name replaces it and is not appended.
    CXString out(u"kept");
    sTypeCodeName(out, 18);
    EXPECT_EQ(std::u16string(out.GetText()), u"cha\u00EEne");
    sTypeCodeName(out, 0x1000 + 12);
    EXPECT_EQ(std::u16string(out.GetText()), u"r\u00E9el");
}

TEST(TypeNamesTest, ScopesShowTheirNames) {
    TypeDesc object, structure;
    object.SetCounted(0x1025, new ClassScope(u"C"));
    structure.SetCounted(36, new ClassScope(u"Fiche"));
    EXPECT_EQ(DisplayName(object), u"C dynamique");
    // Only the code changes; the scope stays attached, so the suffix must come from the code and
    // the name from the scope.
    object.code = 37;
    EXPECT_EQ(DisplayName(object), u"C");
    EXPECT_EQ(DisplayName(structure), u"Fiche");
}

}  // namespace
