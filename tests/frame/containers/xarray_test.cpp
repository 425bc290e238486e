/*
 * Checks a growable array of untyped, fixed-size elements: how its capacity grows and shrinks, how
 * gaps are filled, and how elements are moved, swapped, inserted and gathered. The array copies
 * raw bytes through pointers, so the element size given first to the constructor has to match the
 * type used to read it back. Letters serve as one-byte elements, so that a whole order can be
 * compared as a string.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/containers/xarray.h"

namespace {

std::string Letters(const CXArray& a) {
    std::string s;
    for (int32_t i = 0; i < a.Count(); ++i) s += *static_cast<const char*>(a.At(i));
    return s;
}

void AppendLetters(CXArray& a, const char* letters) {
    for (const char* p = letters; *p; ++p) a.Append(p);
}

TEST(XArray, LinearGrowth) {
    CXArray a(4, 2, 30);
    EXPECT_EQ(a.Buffer(), nullptr);
    std::vector<int32_t> capacities;
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a.Append(&i), i + 1);
        capacities.push_back(a.Capacity());
    }
    // A full array grows by its step of 2, so the fifth element brings the capacity to 6.
    EXPECT_EQ(capacities, (std::vector<int32_t>{2, 2, 4, 4, 6}));
    a.Reserve(3);
    EXPECT_EQ(a.Capacity(), 5 + 3 + 2);
    a.GrowBy(7);
    EXPECT_EQ(a.Capacity(), 17);
    EXPECT_EQ(*static_cast<int32_t*>(a.At(4)), 4);
}

TEST(XArray, PutAtFillsTheGap) {
    CXArray a(4, 4, 30);
    const int32_t element = 7, filler = -1;
    // On an empty array, positions 0 to 4 take the filler and the new count 6 is returned. The
    // capacity 9 is the index 5 plus the step 4.
    EXPECT_EQ(a.PutAt(5, &element, &filler), 6);
    EXPECT_EQ(a.Capacity(), 9);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(*static_cast<int32_t*>(a.At(i)), -1);
    EXPECT_EQ(*static_cast<int32_t*>(a.At(5)), 7);
    const int32_t other = 9;
    EXPECT_EQ(a.PutAt(2, &other, &filler), 6);  // below the count: unchanged
    EXPECT_EQ(*static_cast<int32_t*>(a.At(2)), -1);
    EXPECT_EQ(a.PutAt(6, &other, &filler), 7);
}

TEST(XArray, RemoveAtShrinkBeyondTheSlack) {
    CXArray a(4, 40, 30);
    for (int32_t i = 0; i < 10; ++i) a.Append(&i);
    EXPECT_EQ(a.Capacity(), 40);
    // Nine elements in 40 slots leave 31 spare, more than the 30 allowed, so the buffer shrinks to
    // the count.
    a.RemoveAtShrink(0);
    EXPECT_EQ(a.Capacity(), 9);
    EXPECT_EQ(*static_cast<int32_t*>(a.At(0)), 1);
    a.RemoveAtShrink(0);  // 0 spare: no change
    EXPECT_EQ(a.Capacity(), 9);
    a.RemoveAll();
    EXPECT_EQ(a.Buffer(), nullptr);
    a.FreeExtra();
    EXPECT_EQ(a.Buffer(), nullptr);
    const int32_t one = 1;
    a.Append(&one);
    EXPECT_EQ(a.Capacity(), 40);
}

TEST(XArray, MoveSwapInsertRemove) {
    struct Case { int32_t from, to; const char* expected; };
    // The element is taken out first, then put in at the target index: B out of ABCDE leaves ACDE,
    // and index 3 gives ACDBE.
    const Case cases[] = {{1, 3, "ACDBE"}, {3, 1, "ADBCE"}, {0, 4, "BCDEA"}, {2, 2, "ABCDE"}};
    for (const Case& c : cases) {
        CXArray a(1, 1, 30);
        AppendLetters(a, "ABCDE");
        a.Move(c.from, c.to);
        EXPECT_EQ(Letters(a), c.expected) << c.from << "->" << c.to;
    }
    CXArray a(1, 1, 30);
    AppendLetters(a, "ABCDE");
    // The steps give EBCDA, then ECDA, then xECDA.
    a.Swap(0, 4);
    a.RemoveAt(1);
    const char x = 'x';
    a.InsertAt(&x, 0);
    EXPECT_EQ(Letters(a), "xECDA");
    a.SetAt(&x, 4);
    // The return value is the count before the drop.
    EXPECT_EQ(a.DropLast(2), 5);
    EXPECT_EQ(Letters(a), "xEC");
    CXArray b(1, 1, 30);
    AppendLetters(b, "QR");
    a.SwapContents(b);
    EXPECT_EQ(Letters(a), "QR");
    EXPECT_EQ(Letters(b), "xEC");
    CXArray filled(2, 1, 30);
    const int16_t v = 3;
    filled.Fill(&v, 4);
    EXPECT_EQ(filled.Count(), 4);
    EXPECT_EQ(filled.Capacity(), 4);
    EXPECT_EQ(*static_cast<int16_t*>(filled.At(3)), 3);
}

TEST(XArray, Gather) {
    CXArray a(1, 1, 30);
    AppendLetters(a, "ABCDEFGH");
    // The runs are pairs of start and length, written from index 2 on. F and G overwrite C and D
    // before the second run asks for D, so the sources must be read from the old contents.
    const int32_t runs[] = {5, 2, 3, 1};  // F G, then D
    a.Gather(2, runs, 2);
    EXPECT_EQ(Letters(a), "ABFGDFGH");  // the rest is copied from the same positions
    EXPECT_EQ(a.Count(), 8);
}

}  // namespace
