// A VM of someone else's making: a library with every entry point the
// components bind by name, built without the platform. FOREIGN_VM_OPTIONAL
// adds the optional conversion and addition entries.
#include <cstdint>

#define VM_ENTRY extern "C" __attribute__((visibility("default")))
#define VM_STUB(name) \
    VM_ENTRY uint32_t name() { return 0; }

VM_ENTRY void* pQueryProxy(uint32_t) { return nullptr; }

VM_STUB(nConversionDepassement) VM_STUB(FinConversion)
VM_STUB(bIsBoolean) VM_STUB(bNegatif) VM_STUB(bIsString) VM_STUB(bCanCompare)
VM_STUB(wAjoute) VM_STUB(wSoustrait) VM_STUB(wMultiplie) VM_STUB(wDivise) VM_STUB(wModulo)
VM_STUB(nComparaison) VM_STUB(nEgalite) VM_STUB(nSuperieur) VM_STUB(nInferieur)
VM_STUB(nPresqueEgal) VM_STUB(nSoupleEgal) VM_STUB(nCommencePar)
VM_STUB(nETLogique) VM_STUB(nOULogique) VM_STUB(nNONLogique) VM_STUB(nNegation)
VM_STUB(nAddition) VM_STUB(nSoustraction) VM_STUB(nMultiplication) VM_STUB(nDivision) VM_STUB(nModulo)

#ifdef FOREIGN_VM_OPTIONAL
VM_STUB(nConversionDepassementEx) VM_STUB(nAdditionEx)
#endif
