// The VM's operations that are declared but not built yet, and what each
// answers meanwhile: failure, never a made-up success.
#pragma once
#include <cstdint>
#include <string_view>

namespace vm {

// The status a pending calculation or conversion answers: an error (100 or
// more), "not available on this platform".
inline constexpr uint32_t kStatusNotAvailable = 150;

struct PendingOperation {
    const char* name;
    const char* answer;
};

// One row per exported entry point that is still pending.
inline constexpr PendingOperation kPendingOperations[] = {
    {"pQueryProxy", "null for every identifier"},
    {"nConversionDepassement", "status 150, nothing converted"},
    {"FinConversion", "nothing to release"},
    {"bIsBoolean", "0 (false)"},
    {"bNegatif", "0 (false)"},
    {"bIsString", "0 (false)"},
    {"bCanCompare", "0 (false)"},
    {"wAjoute", "0 (not allowed)"},
    {"wSoustrait", "0 (not allowed)"},
    {"wMultiplie", "0 (not allowed)"},
    {"wDivise", "0 (not allowed)"},
    {"wModulo", "0 (not allowed)"},
    {"nComparaison", "status 150"},
    {"nEgalite", "status 150"},
    {"nSuperieur", "status 150"},
    {"nInferieur", "status 150"},
    {"nPresqueEgal", "status 150"},
    {"nSoupleEgal", "status 150"},
    {"nCommencePar", "status 150"},
    {"nETLogique", "status 150"},
    {"nOULogique", "status 150"},
    {"nNONLogique", "status 150"},
    {"nNegation", "status 150"},
    {"nAddition", "status 150"},
    {"nSoustraction", "status 150"},
    {"nMultiplication", "status 150"},
    {"nDivision", "status 150"},
    {"nModulo", "status 150"},
};

bool IsPending(std::string_view name);

}  // namespace vm
