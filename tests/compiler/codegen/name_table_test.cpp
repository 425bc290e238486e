#include "compiler/codegen/name_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"

using namespace compiler;

namespace {

// What a name table must hold: its names in order of first use, each with
// the last value entered.
class TableModel {
public:
    // What InternName must answer.
    int64_t Enter(const std::u16string& name, uint32_t value) {
        auto [at, added] = last_.try_emplace(name, value);
        if (added) {
            order_.push_back(name);
            return 0;
        }
        const uint32_t previous = at->second;
        at->second = value;
        return previous;
    }
    // The table's bytes; the names are ASCII or Latin-1.
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out;
        for (const std::u16string& name : order_) {
            const uint32_t length = uint32_t(name.size()) + 1, value = last_.at(name);
            for (uint32_t v : {length & 0xFF, length >> 8}) out.push_back(uint8_t(v));
            for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
            for (char16_t c : name) out.push_back(uint8_t(c));
            out.push_back(0);
        }
        return out;
    }
    void Clear() { *this = TableModel(); }

private:
    std::map<std::u16string, uint32_t> last_;
    std::vector<std::u16string> order_;
};

std::vector<uint8_t> BytesOf(const CodeBuffer& buffer) { return {buffer.Data(), buffer.Data() + buffer.Used()}; }

// Thousands of names, some alike but for their case, their last letter or
// their length, some not ASCII.
std::vector<std::u16string> ManyNames() {
    std::vector<std::u16string> names;
    for (int i = 0; i < 3000; ++i) {
        std::u16string name = u"nom" + std::u16string(1, char16_t(u'a' + i % 26));
        for (int n = i; n; n /= 10) name += char16_t(u'0' + n % 10);
        names.push_back(name);
        if (i % 7 == 0) names.push_back(u"NOM" + name.substr(3));
        if (i % 11 == 0) names.push_back(name + u"\u00e9");
        if (i % 13 == 0) names.push_back(std::u16string(70 + i % 5, u'x') + name);
    }
    return names;
}

struct NameTableTest : ::testing::Test {
    void SetUp() override { names = CodeBuffer::Create(64, true); }
    void TearDown() override { names->Release(); }

    // Enters every name, three rounds, checking each answer against the model.
    void EnterAll(CodeBuffer& table, TableModel& model, uint32_t base) {
        const std::vector<std::u16string> all = ManyNames();
        for (uint32_t round = 0; round < 3; ++round) {
            for (size_t i = 0; i < all.size(); i += round + 1) {
                const uint32_t value = base + round * 100000 + uint32_t(i);
                ASSERT_EQ(InternName(table, all[i].c_str(), value), model.Enter(all[i], value)) << round << " " << i;
            }
        }
    }

    CodeBuffer* names = nullptr;
};

TEST_F(NameTableTest, ThousandsOfNamesGiveTheTableAScanWouldGive) {
    TableModel model;
    EnterAll(*names, model, 1);
    EXPECT_EQ(BytesOf(*names), model.Bytes());
}

// The index must not answer for bytes it no longer describes: a table
// emptied, another table entered between two uses of this one, a table
// filled by a copy rather than name by name.
TEST_F(NameTableTest, AnEmptiedOrOtherTableIsNotAnsweredFromTheIndex) {
    TableModel model;
    EnterAll(*names, model, 1);
    names->Empty();
    model.Clear();
    EnterAll(*names, model, 7);
    EXPECT_EQ(BytesOf(*names), model.Bytes());

    CodeBuffer* other = CodeBuffer::Create(64, true);
    TableModel otherModel;
    EXPECT_EQ(InternName(*other, u"nomb1", 5), 0);
    otherModel.Enter(u"nomb1", 5);
    // Long enough for the index to follow it, and shorter than this one, so
    // that its size alone does not tell the two apart.
    for (uint32_t i = 0; i < 60; ++i) {
        const std::u16string name = u"autre" + std::u16string{char16_t(u'a' + i % 26), char16_t(u'0' + i / 26)};
        ASSERT_EQ(InternName(*other, name.c_str(), i), otherModel.Enter(name, i)) << i;
    }
    ASSERT_GT(other->Used(), 256u);
    ASSERT_LT(other->Used(), names->Used());
    EXPECT_EQ(InternName(*names, u"nomb1", 9), model.Enter(u"nomb1", 9));
    EXPECT_EQ(InternName(*other, u"nomb1", 6), 5);
    otherModel.Enter(u"nomb1", 6);
    EXPECT_EQ(BytesOf(*other), otherModel.Bytes());
    EXPECT_EQ(BytesOf(*names), model.Bytes());

    CodeBuffer* copy = CodeBuffer::Create(64, true);
    ASSERT_EQ(AppendBuffer(*copy, *names), 1);
    EXPECT_EQ(InternName(*copy, u"nomb1", 11), 9);
    EXPECT_EQ(InternName(*copy, u"jamais vu", 12), 0);
    EXPECT_EQ(InternName(*copy, u"jamais vu", 13), 12);
    EXPECT_EQ(InternName(*names, u"jamais vu", 14), model.Enter(u"jamais vu", 14));
    EXPECT_EQ(BytesOf(*names), model.Bytes());
    copy->Release();
    other->Release();
}

}  // namespace
