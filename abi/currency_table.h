// The exchange-rate table the object library answers from
// OBJ_pclGetTauxDeChange; the library owns it.
#pragma once
#include <cstdint>

namespace cabi {

struct CurrencyTableRecord {
    int32_t* rates;        // `count` rates, 1000000 for 1.0
    char16_t (*names)[8];  // `count` names: at most 7 units and a zero
    uint16_t count;
    uint16_t firstReference;
    uint16_t secondReference;
};

using GetCurrencyTableFn = CurrencyTableRecord* (*)();
inline constexpr const char* kGetCurrencyTable = "OBJ_pclGetTauxDeChange";

static_assert(sizeof(CurrencyTableRecord) == 24);

}  // namespace cabi
