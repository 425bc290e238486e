/*
 * Keeps exchange rates and short names in two parallel arrays of a plain record, with one count
 * for both. A record must go through Init before Allocate, because Allocate first frees whatever
 * the record says it holds. Lookups turn the reference index into a stored position and only then
 * compare it with the count. A table can also be obtained from a library through its exported
 * procedure.
 */
#include "values/decimal/currency_table.h"

#include <cstdlib>

#include "frame/text/locale_compare.h"
#include "platform/system/modules.h"
#include "platform/text/compare_string.h"

namespace {

constexpr int32_t kUnitRate = CXDecimal::kScale;
// The name arrays have eight places, the last being for the terminator.
constexpr int kNameUnits = 7;

// The index asked for, with 0xFFFF standing for a reference currency.
uint16_t Resolve(const cabi::CurrencyTableRecord* table, uint16_t index, int first) {
    // The stored reference position is not checked here, so callers compare the result with the
    // count.
    if (index != CXCurrencyTable::kReferenceIndex) return index;
    return first ? table->firstReference : table->secondReference;
}

}  // namespace

void CXCurrencyTable::Init(cabi::CurrencyTableRecord* table) { *table = cabi::CurrencyTableRecord{}; }

int CXCurrencyTable::Allocate(cabi::CurrencyTableRecord* table, uint16_t count) {
    Free(table);
    // Zero currencies count as success and leave the table empty.
    if (count == 0) return 1;
    auto* rates = static_cast<int32_t*>(calloc(count, sizeof(int32_t)));
    auto* names = static_cast<char16_t(*)[8]>(calloc(count, sizeof(char16_t[8])));
    // The record gets both arrays or neither. Freeing a null pointer does nothing, so whichever
    // allocation succeeded is released.
    if (rates == nullptr || names == nullptr) {
        free(rates);
        free(names);
        return 0;
    }
    table->rates = rates;
    table->names = names;
    table->count = count;
    return 1;
}

void CXCurrencyTable::Free(cabi::CurrencyTableRecord* table) {
    // A count of 0 means that no arrays are held, which makes a second call harmless. The
    // reference positions are left as they were.
    if (table->count == 0) return;
    free(table->rates);
    free(table->names);
    table->rates = nullptr;
    table->names = nullptr;
    table->count = 0;
}

int CXCurrencyTable::SetEntry(cabi::CurrencyTableRecord* table, uint16_t index, int32_t rate, const char16_t* name) {
    if (index >= table->count) return 0;
    table->rates[index] = rate;
    int i = 0;
    // Longer names are cut to seven characters, and a null name is stored as an empty one.
    for (; i < kNameUnits && name != nullptr && name[i] != 0; ++i) table->names[index][i] = name[i];
    table->names[index][i] = 0;
    return 1;
}

uint16_t CXCurrencyTable::GetCount(const cabi::CurrencyTableRecord* table) { return table->count; }

int CXCurrencyTable::IsValidIndex(const cabi::CurrencyTableRecord* table, uint16_t index) {
    // The reference index passes even when the table is empty, so a lookup can still fail
    // afterwards.
    return index == kReferenceIndex || index < table->count;
}

int32_t CXCurrencyTable::GetRate(const cabi::CurrencyTableRecord* table, uint16_t index, int first) {
    // kNoIndex needs its own test, because in a table of 65535 entries it would be a real
    // position.
    if (table->count == 0 || index == kNoIndex) return kNotFound;
    index = Resolve(table, index, first);
    return index < table->count ? table->rates[index] : kNotFound;
}

const char16_t* CXCurrencyTable::GetName(const cabi::CurrencyTableRecord* table, uint16_t index, int first) {
    if (table->count == 0) return nullptr;
    index = Resolve(table, index, first);
    // An index outside the table gives an empty name, unlike an empty table, which gives null.
    return index < table->count ? table->names[index] : u"";
}

// The first match wins and case is ignored. The result is wider than an index, so the negative
// kNotFound cannot be mistaken for a position.
int32_t CXCurrencyTable::Find(const cabi::CurrencyTableRecord* table, const char16_t* name) {
    for (uint16_t i = 0; i < table->count; ++i)
        if (frame::nCompareText(table->names[i], name, NORM_IGNORECASE) == 0) return i;
    return kNotFound;
}

int CXCurrencyTable::IsBasedOnFirst(const cabi::CurrencyTableRecord* table) {
    // An empty table also counts as based on the first reference currency.
    return table->count == 0 || GetRate(table, table->firstReference, 1) == kUnitRate;
}

cabi::CurrencyTableRecord* nGetCurrencyTable(HMODULE objectLibrary) {
    auto get = platform::modules::EntryPoint<cabi::GetCurrencyTableFn>(objectLibrary, cabi::kGetCurrencyTable);
    return get == nullptr ? nullptr : get();
}
