// The table of currencies with exchange rates (record in abi/currency_table.h),
// and amounts converted between currencies. A rate is the number of units of
// a currency worth one unit of the reference currency, 1000000 for 1.0; an
// amount converts from A to B as amount / rate(A) x rate(B). Index 0xFFFF
// names one of the two reference currencies: the first when `first` is set.
#pragma once
#include <cstdint>

#include "abi/currency_table.h"
#include "platform/win_types.h"
#include "values/decimal/decimal.h"

class CXCurrencyTable {
public:
    static constexpr uint16_t kReferenceIndex = 0xFFFF;
    static constexpr uint16_t kNoIndex = 0xFFFE;
    static constexpr int32_t kNotFound = -2;

    static void Init(cabi::CurrencyTableRecord* table);
    // A table built here: both arrays for `count` currencies, zero-filled.
    static int Allocate(cabi::CurrencyTableRecord* table, uint16_t count);
    static void Free(cabi::CurrencyTableRecord* table);
    static int SetEntry(cabi::CurrencyTableRecord* table, uint16_t index, int32_t rate, const char16_t* name);
    static uint16_t GetCount(const cabi::CurrencyTableRecord* table);
    static int IsValidIndex(const cabi::CurrencyTableRecord* table, uint16_t index);
    static int32_t GetRate(const cabi::CurrencyTableRecord* table, uint16_t index, int first);
    static const char16_t* GetName(const cabi::CurrencyTableRecord* table, uint16_t index, int first);
    static int32_t Find(const cabi::CurrencyTableRecord* table, const char16_t* name);
    static int IsBasedOnFirst(const cabi::CurrencyTableRecord* table);
};

// The object library's table, or null when it has no such procedure.
cabi::CurrencyTableRecord* nGetCurrencyTable(HMODULE objectLibrary);

int nCurrencyToReference(const CXDecimal* amount, CXDecimal* out, int32_t rate);
int nCurrencyFromReference(const CXDecimal* amount, CXDecimal* out, int32_t rate);
int nCurrencyConvert(const CXDecimal* amount, CXDecimal* out, int32_t rateFrom, int32_t rateTo);
int nCurrencyConvertOrInvalid(const CXDecimal* amount, CXDecimal* out, int32_t rateFrom, int32_t rateTo);
int nCurrencySubtract(CXDecimal* a, const CXDecimal* b);
int bCurrencyIsInvalid(const CXDecimal* d);
int nCurrencyToText(const CXDecimal* d, char16_t (&out)[CXDecimal::kTextCapacity]);
int nCurrencyFromText(CXDecimal* d, const char16_t* text);
