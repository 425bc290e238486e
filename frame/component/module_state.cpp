#include "frame/component/module_state.h"

#include "abi/component_exports.h"
#include "platform/system/modules.h"

namespace frame {
namespace {

void* gModule = nullptr;
uint32_t gLanguage = 0;
uintptr_t gContextRecord = 0;
void* gVMQueryProxy = nullptr;

constexpr uint32_t kVMObjectService = 102;

}  // namespace

void* ComponentModule() { return gModule; }
void SetComponentModule(void* module) { gModule = module; }

uint32_t LanguageIndex() { return gLanguage; }
void SetLanguageIndex(uint32_t language) { gLanguage = language; }
uintptr_t VMContextRecord() { return gContextRecord; }
void SetVMContextRecord(uintptr_t record) { gContextRecord = record; }

void* VMQueryProxy() { return gVMQueryProxy; }
void SetVMQueryProxy(void* service) { gVMQueryProxy = service; }

void DeclareNoProxies(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2) {
    if (id1) *id1 = 0;
    if (name1) *name1 = 0;
    if (id2) *id2 = 0;
    if (name2) *name2 = 0;
}

uint32_t bInitQueryProxyFromVM(void* vmModule) {
    auto query = platform::modules::EntryPoint<cabi::QueryProxyFn>(vmModule, cabi::kQueryProxy);
    if (!query) return 0;
    gVMQueryProxy = query(kVMObjectService);
    return 1;
}

}  // namespace frame
