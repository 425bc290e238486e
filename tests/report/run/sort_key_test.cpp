// Sort keys against a key writer made with Python's struct, and seeded
// random values sorting by their keys as by their values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "frame/memory/allocator_settings.h"
#include "report/run/sort_key.h"
#include "tests/support/python_judge.h"
#include "values/datetime/date_time_record.h"
#include "values/value.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

using report::SortKey;
using Key = std::vector<uint8_t>;

class SortKeyTest : public testing::Test {
protected:
    void SetUp() override {
        // The allocator comes first and goes last: TearDown resets the bindings before it frees
        // the allocator.
        ASSERT_EQ(frame::CreateDefaultAllocator(), 1u);
        values::ResetBindings();
        ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2), 1u);
    }
    void TearDown() override {
        values::ResetBindings();
        frame::FreeDefaultAllocator();
    }
};

// Two digits for each byte, leading zero included, so the texts line up with the writer's output
// and a difference can be placed to the byte.
std::string Hex(const Key& key) {
    std::string out;
    char digits[3];
    for (uint8_t byte : key) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        out += digits;
    }
    return out;
}

// The value is kept as text so that one line can feed both sides. Type 18 is written as four-digit
// hex units joined by dots, type 29 as bare hex pairs, the rest as decimal numbers, and "-" stands
// for an empty text or byte run.
struct Case {
    uint8_t type;
    uint16_t options;
    std::string value;  // as the key writer reads it
};

std::u16string Units(const std::string& value) {
    std::u16string text;
    if (value == "-") return text;
    // Steps by five, four digits and the dot: "0041.0042.0043" is read at 0, 5 and 10 and gives
    // ABC.
    for (size_t at = 0; at < value.size(); at += 5) text.push_back(char16_t(std::stoul(value.substr(at, 4), nullptr, 16)));
    return text;
}

std::vector<uint8_t> Bytes(const std::string& value) {
    std::vector<uint8_t> bytes;
    if (value == "-") return bytes;
    // Two digits make a byte, so "0aff" gives 0a and ff. A single digit left at the end would be
    // dropped.
    for (size_t at = 0; at + 1 < value.size(); at += 2) bytes.push_back(uint8_t(std::stoul(value.substr(at, 2), nullptr, 16)));
    return bytes;
}

// A type-29 cell points at `bytes`, which must outlive it.
void SetCell(CXValue* cell, const Case& c, std::vector<uint8_t>& bytes) {
    // Only types whose value fits a long long are parsed here. Type 5 is left out because
    // 18446744073709551615 would make std::stoll throw, and texts such as "-" would throw as well.
    const long long n = c.type == 5 || c.type == 11 || c.type == 12 || c.type >= 17 ? 0 : std::stoll(c.value);
    switch (c.type) {
        case 1: return CXValue::SetType1(cell, uint32_t(n));
        case 2: return CXValue::SetType2(cell, uint8_t(n));
        case 3: return CXValue::SetType3(cell, uint16_t(n));
        case 4: return CXValue::SetType4(cell, uint32_t(n));
        case 5: return CXValue::SetType5(cell, uint64_t(std::stoull(c.value)));
        case 6: return CXValue::SetType6(cell, int8_t(n));
        case 7: return CXValue::SetType7(cell, int16_t(n));
        case 8: return CXValue::SetType8(cell, int32_t(n));
        case 9: return CXValue::SetType9(cell, int64_t(n));
        case 11: return CXValue::SetType11(cell, std::stof(c.value));
        case 12: return CXValue::SetType12(cell, std::stod(c.value));
        case 17: return CXValue::SetType17(cell, char16_t(std::stoul(c.value)));
        case 18: return CXValue::SetType18(cell, Units(c.value).c_str());
        case 29:
            // The caller's vector is filled before its address is taken, since filling it later
            // could move the bytes the cell points at.
            bytes = Bytes(c.value);
            return CXValue::SetType29(cell, bytes.data(), uint32_t(bytes.size()));
        default: FAIL() << "no setter for type " << int(c.type);
    }
}

// The values sit at the edges where byte order goes wrong most easily: both signs, the ends of the
// integer ranges, 255 next to 256 for the order of the two bytes, a zero inside a text, and empty
// values with and without options.
const Case kCases[] = {
    {8, 0, "-1"}, {8, 0, "0"}, {8, 0x400, "-1"}, {8, 0x800, "2147483647"}, {1, 0, "1"},
    {2, 0, "200"}, {2, 0x400, "3"}, {3, 0, "258"}, {4, 0, "4000000000"},
    {5, 0, "18446744073709551615"}, {6, 0, "-128"}, {6, 0, "5"}, {7, 0, "-2"},
    {9, 0, "-9223372036854775807"}, {9, 0x400, "42"}, {11, 0, "-0.5"}, {11, 0, "0.5"},
    {11, 0, "-2.0"}, {11, 0x400, "1.0"}, {12, 0, "-1.0"}, {12, 0, "1e300"}, {12, 0, "0"},
    {17, 0, "256"}, {17, 0, "255"}, {18, 0, "0041.0042.0043"}, {18, 0, "-"},
    {18, 0, "0100"}, {18, 0, "00ff"}, {18, 0, "0041.0000.0000"}, {18, 0x400, "0041.0042"}, {18, 0x80, "0061.0062.0043"},
    {18, 0x80, "-"}, {18, 0x480, "007a"}, {29, 0, "0aff"}, {29, 0x400, "00"}, {29, 0, "-"},
};

TEST_F(SortKeyTest, KeysEqualThePythonWriters) {
    std::string input;
    // One line per case holding type, options and value. The "-" for an empty value keeps the
    // third field present.
    for (const Case& c : kCases) input += std::to_string(c.type) + " " + std::to_string(c.options) + " " + c.value + "\n";
    const auto run = judge::RunPythonFile("tests/report/run/sort_key_writer.py", {}, input);
    ASSERT_EQ(run.status, 0);
    size_t at = 0;
    // The output is walked in step with the cases, one key line for each. If the writer produced
    // fewer lines, the fatal check stops the loop before the text is cut at a wrong place.
    for (const Case& c : kCases) {
        const size_t end = run.out.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        // Declared before the cell so that it is destroyed after it, as a type 29 cell needs.
        std::vector<uint8_t> bytes;
        CXValue cell;
        SetCell(&cell, c, bytes);
        EXPECT_EQ(Hex(SortKey(cell, 0, c.options)), run.out.substr(at, end - at))
            << "type " << int(c.type) << " options " << c.options << " value " << c.value;
        at = end + 1;
    }
}

TEST_F(SortKeyTest, NullAndUntypedKeyAsEmptyText) {
    CXValue empty;
    CXValue::SetType18(&empty, u"");
    // The number 7 under the null flag must not reach the key, which has to match that of an empty
    // text.
    CXValue null(7);
    null.SetNullFlag(true);
    const CXValue untyped;
    for (uint16_t options : {0, 0x80}) {
        EXPECT_EQ(SortKey(null, 0, options), SortKey(empty, 0, options));
        EXPECT_EQ(SortKey(untyped, 0, options), SortKey(empty, 0, options));
    }
    // Without options an empty text still has a key of two zero bytes; with 0x80 it has none at
    // all.
    EXPECT_EQ(SortKey(empty, 0, 0), (Key{0, 0}));
    EXPECT_TRUE(SortKey(empty, 0, 0x80).empty());
}

TEST_F(SortKeyTest, TypesWithoutKeyAndConversions) {
    CXValue number(12);
    // The second argument is the type to convert to before the key is made, and 0 keeps the cell's
    // own. As a text, 12 is the units 0031 and 0032, high byte first.
    EXPECT_EQ(Hex(SortKey(number, 18, 0)), "00310032");
    // The double 12 is 4028000000000000 in IEEE form. The key has its sign bit turned over, 40 to
    // c0, so that positive numbers compare above negative ones byte by byte.
    EXPECT_EQ(Hex(SortKey(number, 12, 0)), "c028000000000000");
    CXValue handle;
    CXValue::SetType14(&handle, 3);
    EXPECT_TRUE(SortKey(handle, 0, 0).empty());
}

TEST_F(SortKeyTest, FoldingOptions) {
    CXValue lower, upper, accented, plain;
    CXValue::SetType18(&lower, u"abc");
    CXValue::SetType18(&upper, u"ABC");
    CXValue::SetType18(&accented, u"\u00e9t\u00e9");
    CXValue::SetType18(&plain, u"ete");
    EXPECT_NE(SortKey(lower, 0, 0), SortKey(upper, 0, 0));
    // 0x80 makes the keys ignore case but still tells an accented letter from a plain one. Adding
    // 0x20, for 0xA0, removes that difference too.
    EXPECT_EQ(SortKey(lower, 0, 0x80), SortKey(upper, 0, 0x80));
    EXPECT_NE(SortKey(accented, 0, 0x80), SortKey(plain, 0, 0x80));
    EXPECT_EQ(SortKey(accented, 0, 0xA0), SortKey(plain, 0, 0xA0));
}

TEST_F(SortKeyTest, DescendingPadsWithOnes) {
    CXValue longer, shorter;
    CXValue::SetType18(&longer, u"ABC");
    CXValue::SetType18(&shorter, u"AB");
    for (uint16_t options : {0x400, 0x480}) {
        // In descending order ABC must come before AB. Compared as they stand, the shorter text
        // would come first as the beginning of the longer one, so the comparison is given the
        // options to know how to fill the missing bytes.
        EXPECT_LT(report::CompareSortKeys(SortKey(longer, 0, options), SortKey(shorter, 0, options), options), 0);
    }
    EXPECT_GT(report::CompareSortKeys(SortKey(longer, 0, 0x800), SortKey(shorter, 0, 0x800), 0x800), 0);
}

// Keys of random values, sorted byte-wise, put the values in order.
template <typename T, typename Make, typename Draw>
void ExpectKeyOrder(Make make, Draw draw, uint16_t options) {
    // The fixed seed draws the same values on each run, so a failing index can be reproduced.
    std::mt19937_64 random(20261231);
    std::vector<std::pair<Key, T>> keyed;
    for (int i = 0; i < 400; ++i) {
        const T value = draw(random);
        CXValue cell;
        make(&cell, value);
        keyed.emplace_back(SortKey(cell, 0, options), value);
    }
    // Only the keys are compared here; the values travel along and are judged afterwards.
    std::sort(keyed.begin(), keyed.end(), [options](const auto& a, const auto& b) {
        return report::CompareSortKeys(a.first, b.first, options) < 0;
    });
    for (size_t i = 1; i < keyed.size(); ++i) {
        // Neighbours are checked with a strict comparison in the wrong direction, so equal values
        // may stand in either order. Checking neighbours is enough, since the values have a total
        // order.
        if (options & report::kSortDescending) {
            EXPECT_FALSE(keyed[i - 1].second < keyed[i].second) << i;
        } else {
            EXPECT_FALSE(keyed[i].second < keyed[i - 1].second) << i;
        }
    }
}

TEST_F(SortKeyTest, RandomValuesSortAsTheirValues) {
    for (uint16_t options : {0x800, 0x400}) {
        ExpectKeyOrder<int32_t>([](CXValue* c, int32_t v) { CXValue::SetType8(c, v); },
                                [](std::mt19937_64& r) { return int32_t(r()); }, options);
        ExpectKeyOrder<int64_t>([](CXValue* c, int64_t v) { CXValue::SetType9(c, v); },
                                [](std::mt19937_64& r) { return int64_t(r()); }, options);
        ExpectKeyOrder<int16_t>([](CXValue* c, int16_t v) { CXValue::SetType7(c, v); },
                                [](std::mt19937_64& r) { return int16_t(r()); }, options);
        // A signed 64-bit integer scaled by 2 to a power from -100 to -21 gives finite numbers of
        // both signs and widely spread exponents, never a NaN, which would have no place in the
        // order.
        ExpectKeyOrder<double>([](CXValue* c, double v) { CXValue::SetType12(c, v); },
                               [](std::mt19937_64& r) { return std::ldexp(double(int64_t(r())), int(r() % 80) - 100); },
                               options);
        ExpectKeyOrder<float>([](CXValue* c, float v) { CXValue::SetType11(c, v); },
                              [](std::mt19937_64& r) { return std::ldexp(float(int32_t(r())), int(r() % 40) - 50); },
                              options);
        ExpectKeyOrder<std::u16string>([](CXValue* c, const std::u16string& v) { CXValue::SetType18(c, v.c_str()); },
                                       [](std::mt19937_64& r) {
                                           // Lengths run from 0 to 5, so empty texts and texts
                                           // that begin others can occur.
                                           std::u16string s(r() % 6, u'a');
                                           // Units run from 1 to 0x3FF. Zero is left out because
                                           // it would end the text early when passed through
                                           // c_str, and going past 0xFF makes both bytes of a unit
                                           // count.
                                           for (auto& unit : s) unit = char16_t(1 + r() % 0x3FF);
                                           return s;
                                       },
                                       options);
    }
}

TEST_F(SortKeyTest, DateTimesSortByDateThenTime) {
    std::mt19937_64 random(7);
    std::vector<std::pair<Key, std::array<uint8_t, 8>>> keyed;
    for (int i = 0; i < 300; ++i) {
        std::array<uint8_t, 8> record{};
        // Days stop at 28 so that the date exists in every month that may be drawn.
        datetime::SetDateTimeFields(record.data(), 1 + int(random() % 9999), 1 + int(random() % 12),
                                    1 + int(random() % 28), int(random() % 24), int(random() % 60),
                                    int(random() % 60), int(random() % 1000));
        CXValue cell;
        CXValue::SetType26(&cell, record.data());
        keyed.emplace_back(SortKey(cell, 0, 0x800), record);
    }
    // The pairs are ordered by key first, byte by byte, and by the raw record only where keys are
    // equal. The datetime comparison then has to agree with that order for each pair of
    // neighbours.
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 1; i < keyed.size(); ++i) {
        EXPECT_LE(datetime::nCompareDateTime(keyed[i - 1].second.data(), keyed[i].second.data()), 0) << i;
    }
}

}  // namespace
