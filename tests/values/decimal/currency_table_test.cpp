#include <gtest/gtest.h>

#include <string>

#include "platform/system/modules.h"
#include "vm/objlib/object_library.h"
#include "values/decimal/currency_table.h"

namespace {

CXDecimal Amount(const char16_t* text) {
    CXDecimal d;
    CXDecimal::SetText(&d, text);
    return d;
}

std::u16string Text(const CXDecimal& d) {
    char16_t out[CXDecimal::kTextCapacity];
    CXDecimal::GetText(&d, out);
    return out;
}

class CurrencyTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        CXCurrencyTable::Init(&table);
        ASSERT_EQ(1, CXCurrencyTable::Allocate(&table, 3));
        CXCurrencyTable::SetEntry(&table, 0, 1000000, u"EUR");
        CXCurrencyTable::SetEntry(&table, 1, 6559570, u"FrancsFrancais");
        CXCurrencyTable::SetEntry(&table, 2, 1100000, u"usd");
        table.firstReference = 0;
        table.secondReference = 2;
    }
    void TearDown() override { CXCurrencyTable::Free(&table); }
    cabi::CurrencyTableRecord table;
};

TEST_F(CurrencyTableTest, RatesNamesAndReferences) {
    EXPECT_EQ(3, CXCurrencyTable::GetCount(&table));
    EXPECT_EQ(std::u16string(u"FrancsF"), CXCurrencyTable::GetName(&table, 1, 0));
    EXPECT_EQ(1000000, CXCurrencyTable::GetRate(&table, 0xFFFF, 1));
    EXPECT_EQ(1100000, CXCurrencyTable::GetRate(&table, 0xFFFF, 0));
    EXPECT_EQ(-2, CXCurrencyTable::GetRate(&table, 3, 1));
    EXPECT_EQ(-2, CXCurrencyTable::GetRate(&table, 0xFFFE, 1));
    EXPECT_EQ(std::u16string(), CXCurrencyTable::GetName(&table, 7, 1));
    EXPECT_EQ(1, CXCurrencyTable::IsValidIndex(&table, 0xFFFF));
    EXPECT_EQ(0, CXCurrencyTable::IsValidIndex(&table, 3));
    EXPECT_EQ(2, CXCurrencyTable::Find(&table, u"USD"));
    EXPECT_EQ(-2, CXCurrencyTable::Find(&table, u"GBP"));
    EXPECT_EQ(1, CXCurrencyTable::IsBasedOnFirst(&table));
    EXPECT_EQ(0, CXCurrencyTable::SetEntry(&table, 3, 1, u"XXX"));  // beyond the arrays
}

TEST_F(CurrencyTableTest, FreedAndEmptyTablesAnswerNothing) {
    CXCurrencyTable::Free(&table);
    EXPECT_EQ(0, CXCurrencyTable::GetCount(&table));
    EXPECT_EQ(-2, CXCurrencyTable::GetRate(&table, 0, 1));
    EXPECT_EQ(nullptr, CXCurrencyTable::GetName(&table, 0, 1));
    EXPECT_EQ(1, CXCurrencyTable::IsBasedOnFirst(&table));
    EXPECT_EQ(nullptr, nGetCurrencyTable(GetModuleHandleW(nullptr)));
}

TEST(CurrencyConversion, ConvertsThroughTheReference) {
    struct Case { const char16_t* amount; int32_t from, to; const char16_t* out; };
    const Case cases[] = {
        {u"10", 2000000, 500000, u"2.5"}, {u"100", 1000000, 6559570, u"655.957"},
        {u"655.957", 6559570, 1000000, u"100"}, {u"1", 3000000, 1000000, u"0.333333"}, {u"7", 42, 42, u"7"},
    };
    for (const Case& c : cases) {
        CXDecimal amount = Amount(c.amount), out;
        ASSERT_EQ(1, nCurrencyConvert(&amount, &out, c.from, c.to));
        EXPECT_EQ(c.out, Text(out));
    }
}

TEST(CurrencyConversion, FailuresGiveTheInvalidAmount) {
    CXDecimal amount = Amount(u"10"), out;
    EXPECT_EQ(0, nCurrencyConvertOrInvalid(&amount, &out, 0, 1000000));  // a zero rate
    EXPECT_EQ(1, bCurrencyIsInvalid(&out));
    CXDecimal invalid;
    CXDecimal::SetInvalid(&invalid);
    EXPECT_EQ(0, nCurrencyConvertOrInvalid(&invalid, &out, 1000000, 2000000));
    char16_t text[CXDecimal::kTextCapacity];
    EXPECT_EQ(0, nCurrencyToText(&invalid, text));
    CXDecimal low = Amount(u"-604462909807314587"), one = Amount(u"1");
    EXPECT_EQ(0, nCurrencySubtract(&low, &one));
    EXPECT_EQ(1, bCurrencyIsInvalid(&low));
    CXDecimal parsed;
    EXPECT_EQ(0, nCurrencyFromText(&parsed, u"99999999999999999999"));
    EXPECT_EQ(1, bCurrencyIsInvalid(&parsed));
    EXPECT_EQ(1, nCurrencyFromText(&parsed, u"12.5"));
    EXPECT_EQ(1, nCurrencyToText(&parsed, text));
    EXPECT_EQ(std::u16string(u"12.5"), text);
}

TEST(CurrencyTableFromObjectLibrary, ConvertsWithTheLibrarysRates) {
    HMODULE library = LoadLibraryW(u"VX120OBJ.DLL");
    ASSERT_NE(nullptr, library);
    auto setRates = reinterpret_cast<objlib::SetRatesFn>(GetProcAddress(library, "OBJ_SetExchangeRates"));
    ASSERT_NE(nullptr, setRates);
    const int32_t rates[] = {1000000, 2000000, 500000};
    const char16_t* names[] = {u"EUR", u"AAA", u"BBB"};
    setRates(rates, names, 3, 0, 1);
    const cabi::CurrencyTableRecord* table = nGetCurrencyTable(library);
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(1, CXCurrencyTable::Find(table, u"aaa"));
    EXPECT_EQ(2000000, CXCurrencyTable::GetRate(table, 0xFFFF, 0));
    CXDecimal amount = Amount(u"10"), out;
    ASSERT_EQ(1, nCurrencyConvert(&amount, &out, CXCurrencyTable::GetRate(table, 1, 1),
                                  CXCurrencyTable::GetRate(table, 2, 1)));
    EXPECT_EQ(u"2.5", Text(out));
    setRates(nullptr, nullptr, 0, 0, 0);
    EXPECT_EQ(-2, CXCurrencyTable::GetRate(table, 0, 1));
    // The library stays loaded: its table lives as long as it does.
}

}  // namespace
