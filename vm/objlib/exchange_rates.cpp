// The exchange-rate table the library answers; tests replace it.
#include <array>
#include <mutex>
#include <vector>

#include "vm/objlib/object_library.h"

namespace {

// The record's pointers lead into the two vectors, so all three have to change together.
struct RateTable {
    std::mutex lock;
    std::vector<int32_t> rates;
    std::vector<std::array<char16_t, 8>> names;
    cabi::CurrencyTableRecord record{};
};

// Allocated once and never freed, so the table still stands while static destructors run at exit.
RateTable& Table() {
    static auto* table = new RateTable;
    return *table;
}

}  // namespace

extern "C" cabi::CurrencyTableRecord* OBJ_pclGetTauxDeChange() {
    return &Table().record;
}

extern "C" void OBJ_SetExchangeRates(const int32_t* rates, const char16_t* const* names, uint16_t count,
                                     uint16_t first, uint16_t second) {
    RateTable& table = Table();
    std::lock_guard guard(table.lock);
    table.rates.assign(rates, rates + count);
    // Cells start zeroed and at most 7 units are copied, so the eighth stays as terminator: a name
    // of 9 letters keeps its first 7.
    table.names.assign(count, {});
    for (uint16_t i = 0; i < count; ++i) {
        const char16_t* name = names[i] ? names[i] : u"";
        for (size_t k = 0; k < 7 && name[k]; ++k) table.names[i][k] = name[k];
    }
    // Set after both assigns, which may move the vectors' storage; an empty table gives null
    // pointers.
    table.record.rates = count ? table.rates.data() : nullptr;
    table.record.names = count ? reinterpret_cast<char16_t(*)[8]>(table.names.data()) : nullptr;
    table.record.count = count;
    table.record.firstReference = first;
    table.record.secondReference = second;
}
