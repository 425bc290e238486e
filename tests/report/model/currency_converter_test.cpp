/*
 * Checks how a converter turns a cell's amount from one currency of a rate table into another and
 * then rounds it. The fixture binds the value library and builds a fresh three-entry table for
 * each test, so a test may overwrite an entry. Amounts go into cells as text and come back as
 * text, which keeps the expected results exact decimals. A test builds a converter from two table
 * selectors, a rounding option and the table, then inspects the cell written.
 */
#include <gtest/gtest.h>

#include "report/model/currency_converter.h"
#include "tests/frame/memory/allocator_fixture.h"
#include "values/decimal/currency_table.h"
#include "values/value.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

// Euro (reference, 1.0), franc (6.55957) and dollar (1.1).
class CurrencyConverterTest : public AllocatorTest {
protected:
    void SetUp() override {
        AllocatorTest::SetUp();
        values::ResetBindings();
        ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2), 1u);
        CXCurrencyTable::Init(&table);
        ASSERT_TRUE(CXCurrencyTable::Allocate(&table, 3));
        // Rates are stored as integers scaled by a million: 6559570 is 6.55957 francs to the euro.
        CXCurrencyTable::SetEntry(&table, 0, 1000000, u"EUR");
        CXCurrencyTable::SetEntry(&table, 1, 6559570, u"FRF");
        CXCurrencyTable::SetEntry(&table, 2, 1100000, u"USD");
        // Both references are table indexes. The 0xFFFF selectors below resolve through them: as
        // source it gives index 1, the franc, and as target index 0, the euro.
        table.firstReference = 0;
        table.secondReference = 1;
    }
    void TearDown() override {
        // Undoes SetUp in reverse, so the table is freed while the bindings and the base fixture
        // are still in place.
        CXCurrencyTable::Free(&table);
        values::ResetBindings();
        AllocatorTest::TearDown();
    }

    static std::string TextOf(const CXValue& cell) {
        CXDecimal amount{};
        EXPECT_EQ(CXValue::nGetCurrency(&cell, amount.bytes), 0u);
        // The invalid amount has no digits to print, so it is mapped to a fixed word before
        // GetText runs.
        if (CXDecimal::IsInvalid(&amount)) return "invalid";
        char16_t text[CXDecimal::kTextCapacity];
        CXDecimal::GetText(&amount, text);
        std::string out;
        for (const char16_t* at = text; *at; ++at) out += char(*at);
        return out;
    }

    static void SetAmount(CXValue& cell, const char16_t* text) {
        CXDecimal amount{};
        CXDecimal::SetText(&amount, text);
        CXValue::SetType10(&cell, &amount);
    }

    cabi::CurrencyTableRecord table{};
};

TEST_F(CurrencyConverterTest, ConvertsThenRounds) {
    struct Case {
        uint16_t memory, display;
        uint32_t option;
        const char16_t* amount;
        const char* expected;
    } cases[] = {
        {0, 1, 2, u"10", "65.6"},                    // 65.5957 to two decimals
        {0, 1, 0xFFFF, u"10", "65.5957"},            // -1 decimals: unrounded
        {0, 1, 0x10004, u"10", "65.5957"},           // only the low 16 bits count
        {1, 0, 2, u"65.5957", "10"},
        {2, 2, 1, u"3.14159", "3.1"},                // same currency: only rounded
        {0xFFFF, 2, 3, u"10", "1.677"},              // source default, selector 0: the franc
        {0, 0xFFFF, 2, u"10", "10"},                 // target default, selector 1: the euro
        {0, 3, 2, u"10", "invalid"},                 // past the end of the table
        {0xFFFE, 0, 2, u"10", "invalid"},
        {0, 3, 0, u"10", "invalid"},                 // rounding keeps the invalid amount
        {0, 3, 5, u"10", "invalid"},
    };
    for (const Case& c : cases) {
        CXValue value, result;
        SetAmount(value, c.amount);
        report::CurrencyConverter(c.memory, c.display, c.option, &table).ConvertValue(&value, &result);
        EXPECT_EQ(TextOf(result), c.expected) << c.memory << " -> " << c.display << " option " << c.option;
        // An invalid result is still a currency cell, so readers can rely on code 10 whatever the
        // outcome.
        EXPECT_EQ(result.code, 10);
    }
}

TEST_F(CurrencyConverterTest, OtherValuesBecomeCurrencyFirst) {
    CXValue integer, real, text, result;
    CXValue::SetType8(&integer, 10);
    CXValue::SetType12(&real, 2.5);
    CXValue::SetType18(&text, u"1.005");
    report::CurrencyConverter converter(0, 1, 2, &table);
    converter.ConvertValue(&integer, &result);
    EXPECT_EQ(TextOf(result), "65.6");
    converter.ConvertValue(&real, &result);
    // 2.5 x 6.55957 is 16.398925, rounded to 16.40; the text drops the trailing zero.
    EXPECT_EQ(TextOf(result), "16.4");  // 16.398925
    // Source and target are equal, so only rounding acts: 1.005 goes up to 1.01, which needs the
    // text to reach decimal form without passing through a binary double.
    report::CurrencyConverter(2, 2, 2, &table).ConvertValue(&text, &result);
    EXPECT_EQ(TextOf(result), "1.01");
    EXPECT_EQ(integer.code, 8);  // the value itself is left as it was
}

TEST_F(CurrencyConverterTest, NoUsableRateGivesTheInvalidAmount) {
    CXValue value, result;
    SetAmount(value, u"10");
    // A zeroed record has no entries, so even selector 0 is past its end, and an equal source and
    // target does not bypass the lookup.
    cabi::CurrencyTableRecord empty{};
    report::CurrencyConverter(0, 0, 2, &empty).ConvertValue(&value, &result);
    EXPECT_EQ(TextOf(result), "invalid");
    report::CurrencyConverter(0, 0, 2, nullptr).ConvertValue(&value, &result);
    EXPECT_EQ(TextOf(result), "invalid");
    CXCurrencyTable::SetEntry(&table, 2, 0, u"ZRO");
    report::CurrencyConverter(0, 2, 2, &table).ConvertCurrency(&value, 2, &result, 0, 0);
    EXPECT_EQ(TextOf(result), "invalid");
    // Pins the stored form of the invalid amount: bytes 0 to 7 zero and 0x80 in byte 9.
    CXDecimal amount{};
    CXValue::nGetCurrency(&result, amount.bytes);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(amount.bytes[i], 0);
    EXPECT_EQ(amount.bytes[9], 0x80);
}

}  // namespace
