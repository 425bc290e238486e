/*
 * Covers small independent helpers: a prime test, table searches, text at odd addresses, geometry
 * and a call through an object's virtual table. Each test stands alone. The searches share
 * CompareInts, and the last test uses a fake class whose order of virtual functions is what is
 * being checked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/support/geometry.h"
#include "frame/support/object_kind.h"
#include "frame/support/prime.h"
#include "frame/support/table_search.h"
#include "frame/support/unaligned_text.h"

namespace {

TEST(Prime, AgainstTrialDivision) {
    for (uint32_t n : {9u, 25u, 49u, 121u, 1001u, 4u}) EXPECT_EQ(frame::bIsPrime(n), 0) << n;
    // The function counts 1 as prime, unlike the usual definition.
    for (uint32_t n : {1u, 2u, 3u, 5u, 7u, 31u, 97u, 65521u}) EXPECT_EQ(frame::bIsPrime(n), 1) << n;
    // Odd numbers can't have even divisors, so trying odd d up to the square root is enough. Even
    // numbers are left to the rows above.
    for (uint32_t n = 3; n < 5000; n += 2) {
        bool prime = true;
        for (uint32_t d = 3; d * d <= n; d += 2) prime = prime && n % d;
        EXPECT_EQ(frame::bIsPrime(n), prime) << n;
    }
}

// The key comes first and the table element second. Subtracting two comparisons gives -1, 0 or 1
// without the overflow that a - b could cause.
int CompareInts(const void* key, const void* element) {
    const int a = *static_cast<const int*>(key), b = *static_cast<const int*>(element);
    return (a > b) - (a < b);
}

TEST(TableSearch, BinaryAndLinear) {
    // The table must be sorted for the binary search. The 9 stands twice, so the loop compares the
    // value found and not its address: either 9 is a right answer. The linear search must return
    // the first one, at index 4.
    const int table[] = {1, 3, 5, 7, 9, 9};
    for (int key = 0; key <= 10; ++key) {
        const void* hit = frame::BinarySearch(&key, table, 6, sizeof(int), CompareInts);
        EXPECT_EQ(hit != nullptr, key % 2 == 1) << key;
        if (hit) {
            EXPECT_EQ(*static_cast<const int*>(hit), key);
        }
    }
    // LinearSearch takes the count through a pointer, BinarySearch by value.
    const size_t count = 6;
    const int nine = 9;
    EXPECT_EQ(frame::LinearSearch(&nine, table, &count, sizeof(int), CompareInts), &table[4]);
    EXPECT_EQ(frame::BinarySearch(&nine, table, 0, sizeof(int), CompareInts), nullptr);
}

TEST(UnalignedText, OddAddresses) {
    alignas(4) uint8_t bytes[32];
    std::memset(bytes, 0xEE, sizeof bytes);
    // The array is aligned to 4, so one byte further is certain to be an odd address.
    uint8_t* odd = bytes + 1;
    // Five units are written, the two letters and three zeros, which makes ten bytes. The 0xEE
    // after them proves that the copy stops there.
    frame::WideStrCopyNUnaligned(odd, u"ab", 5);
    const uint8_t expected[] = {'a', 0, 'b', 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(odd, expected, 10), 0);
    EXPECT_EQ(odd[10], 0xEE);
    frame::WideStrCopyUnaligned(odd, u"xyz");
    EXPECT_EQ(frame::nWideStrLenUnaligned(odd), 3);
    EXPECT_EQ(frame::MultiByteToWideUnaligned(1252, 0, "\xE9t\xE9", 3, odd, 10), 3);
    EXPECT_EQ(odd[0], 0xE9);
    EXPECT_EQ(odd[1], 0x00);
    // Three units are converted without a terminator, so the zeros already in the array end the
    // text.
    char narrow[8] = {};
    EXPECT_EQ(frame::WideToMultiByteUnaligned(1252, 0, odd, 3, narrow, 8, nullptr, nullptr), 3);
    EXPECT_STREQ(narrow, "\xE9t\xE9");
    char16_t target[8];
    // A capacity of 0 asks for the size needed, 4 with the terminator. A capacity of 2 cuts the
    // text and returns 2.
    EXPECT_EQ(frame::WideCopyConvert(u"abc", -1, target, 0), 4);
    EXPECT_EQ(frame::WideCopyConvert(u"abc", -1, target, 2), 2);
    EXPECT_EQ(frame::WideCopyConvert(u"abc", -1, target, 8), 4);
    EXPECT_EQ(std::u16string(target), u"abc");
}

TEST(Geometry, RectanglesAndPoints) {
    const int32_t source[4] = {1000, 2000, -3000, 4500};
    double rect[4];
    // The values are divided by 1000 and reordered: the result takes source elements 1, 3, 0 and
    // 2.
    frame::RectFromThousandths(rect, source);
    EXPECT_DOUBLE_EQ(rect[0], 2.0);
    EXPECT_DOUBLE_EQ(rect[1], 4.5);
    EXPECT_DOUBLE_EQ(rect[2], 1.0);
    EXPECT_DOUBLE_EQ(rect[3], -3.0);
    // Points are near when both axes differ by no more than about 0.3. In doubles 1.3 - 1.0 comes
    // out slightly above 0.3, so the limit has to allow for rounding. One axis at 0.31 is enough
    // to fail.
    EXPECT_TRUE(frame::bPointsNear({1.0, 2.0}, {1.3, 1.7}));
    EXPECT_FALSE(frame::bPointsNear({1.0, 2.0}, {1.31, 2.0}));
    EXPECT_FALSE(frame::bPointsNear({1.0, 2.0}, {1.0, 2.31}));
    uint32_t words[8] = {1, 2, 3, 4, 5, 6, 7, 8}, copy[8] = {};
    EXPECT_EQ(frame::CopyRecord32(copy, words), copy);
    EXPECT_EQ(copy[7], 8u);
}

// Twenty-two virtual operations; the last answers the kind.
class FakeDataFile {
public:
    explicit FakeDataFile(uint32_t kind) : kind_(kind) {}
// Virtual functions take table entries in the order they are declared, so these 21 put Kind at
// index 21. Adding, removing or moving one, or declaring a virtual destructor before Kind, would
// make the helper call the wrong entry.
#define SLOT(n) virtual void Slot##n() {}
    SLOT(0) SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5) SLOT(6) SLOT(7) SLOT(8) SLOT(9) SLOT(10)
    SLOT(11) SLOT(12) SLOT(13) SLOT(14) SLOT(15) SLOT(16) SLOT(17) SLOT(18) SLOT(19) SLOT(20)
#undef SLOT
    virtual uint32_t Kind(void* table) { return table == *reinterpret_cast<void**>(this) ? kind_ : 0; }

private:
    // Kind returns this when its argument equals the table pointer at the start of the object, and
    // 0 otherwise.
    uint32_t kind_;
};

// The result 1 needs both the right table entry and the object's own table pointer as the
// argument, since Kind answers 0 to any other pointer.
TEST(ObjectKind, TwentySecondOperation) {
    FakeDataFile thirty(30), other(12);
    EXPECT_EQ(frame::bObjectKindIs30(&thirty), 1);
    EXPECT_EQ(frame::bObjectKindIs30(&other), 0);
}

}  // namespace
