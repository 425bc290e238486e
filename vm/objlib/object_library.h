// The stand-in for the platform's object library (VX120OBJ.DLL, built as
// libVX120OBJ.so): the gate object "VarIvod", the exchange-rate table, the
// "PROPAVAIL" resource and the two "SOUSCHAMP" ones (the gate's and the
// compiler's sub-field map), and the window engine's "QNE_*" entry points
// (window_entries.cpp). The C entry points below are its exports, looked up
// by name; the OBJ_Set* ones let tests and the host choose what the library
// answers.
#pragma once
#include <cstdint>

#include "abi/currency_table.h"
#include "abi/library_object.h"
#include "abi/object_gate.h"

extern "C" {

// The exchange-rate table (the library keeps it).
cabi::CurrencyTableRecord* OBJ_pclGetTauxDeChange();
// A new gate with one reference; its first slot releases it.
cabi::ObjectGate* OBJ_pCreateGate();

// Replaces the exchange-rate table: `names` holds `count` texts.
void OBJ_SetExchangeRates(const int32_t* rates, const char16_t* const* names, uint16_t count, uint16_t first,
                          uint16_t second);
// The version text the gate reports and whether it accepts identification.
void OBJ_SetGateVersion(const char16_t* version);
void OBJ_SetGateAccepts(uint32_t accepts);
// Gates made and gates released so far.
uint32_t OBJ_GatesCreated();
uint32_t OBJ_GatesReleased();
void OBJ_ResetGate();

// An object of a kind (2: rich text) with one reference, or null.
cabi::LibraryObject* OBJ_pCreateObject(uint32_t kind);
// Objects made and not yet released, and an integer property of one.
int32_t OBJ_LivingObjects();
int32_t OBJ_IntegerPropertyOf(cabi::LibraryObject* object, uint32_t property);
}

namespace objlib {

using GetTableFn = decltype(&OBJ_pclGetTauxDeChange);
using CreateGateFn = decltype(&OBJ_pCreateGate);
using SetRatesFn = decltype(&OBJ_SetExchangeRates);
using SetVersionFn = decltype(&OBJ_SetGateVersion);
using SetAcceptsFn = decltype(&OBJ_SetGateAccepts);
using CountFn = decltype(&OBJ_GatesCreated);
using ResetFn = decltype(&OBJ_ResetGate);
using LivingFn = decltype(&OBJ_LivingObjects);
using IntegerPropertyFn = decltype(&OBJ_IntegerPropertyOf);

inline constexpr const char* kCreateGate = "OBJ_pCreateGate";

}  // namespace objlib
