// The component library's module-wide state, set at attach and by the VM's
// calls to the exports.
#pragma once
#include <cstdint>

namespace frame {

// The library's module handle (its dlopen handle), held from attach.
void* ComponentModule();
void SetComponentModule(void* module);

// CommandeComposante 0: 0 French, 1 English; kept for the VM.
uint32_t LanguageIndex();
void SetLanguageIndex(uint32_t language);
// CommandeComposante 0 for components that receive the VM's context record.
uintptr_t VMContextRecord();
void SetVMContextRecord(uintptr_t record);

// The VM's object service (its pQueryProxy 102).
void* VMQueryProxy();
void SetVMQueryProxy(void* service);

// DeclareProxy of a component that declares none: identifiers 0, empty names.
void DeclareNoProxies(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2);

// Looks up the VM module's pQueryProxy and keeps its object 102; 0 when the
// export is missing.
uint32_t bInitQueryProxyFromVM(void* vmModule);

}  // namespace frame
