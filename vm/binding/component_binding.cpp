#include "vm/binding/component_binding.h"

#include "abi/component_codes.h"
#include "abi/vm_link_records.h"
#include "platform/system/modules.h"
#include "platform/system/threads.h"
#include "vm/binding/vm_allocator.h"
#include "vm/binding/vm_host.h"
#include "vm/binding/vm_messages.h"
#include "vm/binding/vm_settings.h"
#include "vm/compile_services/name_registry.h"
#include "vm/library/vm_module.h"

namespace vm {
namespace {

// The VM's collation provider: the component's built-in set (no set of its
// own) and character set 0.
class BuiltInCollation final : public cabi::CollationProvider {
public:
    void Reserved0() override {}
    uint32_t GetCharset() override { return 0; }
    void Reserved2() override {}
    const cabi::CollationSet* GetCollationSet() override { return nullptr; }
};

BuiltInCollation gCollation;

}  // namespace

std::unique_ptr<ComponentBinding> ComponentBinding::Load(std::u16string_view name, const BindOptions& options,
                                                         std::string* error) {
    std::u16string file(name);
    HMODULE module = LoadLibraryW(file.c_str());
    if (!module) {
        if (error) *error = platform::modules::LastLoadError();
        return nullptr;
    }
    std::unique_ptr<ComponentBinding> binding(new ComponentBinding());
    binding->module_ = module;
    binding->BindExports();
    binding->RunProtocol(options);
    binding->ReadTables();
    if (binding->tables_.number && binding->exports_.queryProxy)
        RegisterComponent(binding->tables_.number, binding->exports_.queryProxy);
    if (binding->tables_.number) RegisterComponentNames(binding->tables_);
    return binding;
}

void ComponentBinding::BindExports() {
    exports_.info = platform::modules::EntryPoint<cabi::InfoComposanteFn>(module_, cabi::kInfoComposante);
    exports_.command = platform::modules::EntryPoint<cabi::CommandeComposanteFn>(module_, cabi::kCommandeComposante);
    exports_.generalParam = platform::modules::EntryPoint<cabi::GeneralParamFn>(module_, cabi::kGeneralParam);
    exports_.execution = platform::modules::EntryPoint<cabi::ExecutionFn>(module_, cabi::kExecution);
    exports_.queryProxy = platform::modules::EntryPoint<cabi::QueryProxyFn>(module_, cabi::kQueryProxy);
    exports_.declareProxy = platform::modules::EntryPoint<cabi::DeclareProxyFn>(module_, cabi::kDeclareProxy);
    exports_.initConversion = platform::modules::EntryPoint<cabi::InitFromVMFn>(module_, cabi::kInitConvFromVM);
    exports_.initCalculation = platform::modules::EntryPoint<cabi::InitFromVMFn>(module_, cabi::kInitCalcFromVM);
}

void ComponentBinding::RunProtocol(const BindOptions& options) {
    if (exports_.command) {
        exports_.command(cabi::kCommandZero, options.language);
        if (options.messageCallback)
            exports_.command(cabi::kCommandMessageCallback, reinterpret_cast<uintptr_t>(&VMMessageText));
    }
    if (exports_.generalParam) {
        if (options.threadPools) {
            exports_.generalParam(cabi::kParamThreadSlot, ThreadSlotIndex());
            exports_.generalParam(cabi::kParamThreadMode, reinterpret_cast<uintptr_t>(ThreadModeFlag()));
        }
        if (options.allocator)
            exports_.generalParam(cabi::kParamAllocator,
                                  reinterpret_cast<uintptr_t>(static_cast<cabi::ComponentAllocator*>(&TheVMAllocator())));
    }
    void* vmModule = ThisModule();
    if (exports_.initConversion)
        conversionAnswer_ = exports_.initConversion(vmModule, options.version, options.subversion, 0);
    if (exports_.initCalculation)
        calculationAnswer_ = exports_.initCalculation(vmModule, options.version, options.subversion, 0);
    if (!exports_.execution) return;
    cabi::LinkOpenRecord open{sizeof(cabi::LinkOpenRecord), vmModule, 0, 0};
    linkOpen_ = exports_.execution(cabi::kExecutionOpen, &open) != 0;
    cabi::LocaleRecord locale{0, nullptr, nullptr};
    exports_.execution(cabi::kExecutionLocale, &locale);
    locale.provider = &gCollation;
    exports_.execution(cabi::kExecutionLocaleWithProvider, &locale);
}

void ComponentBinding::ReadTables() {
    if (!exports_.info) return;
    auto info = [this](uint32_t code) { return exports_.info(code, 0); };
    tables_.number = uint32_t(info(cabi::kInfoNumber));
    tables_.functions = reinterpret_cast<const cabi::ScriptFunctionRecord*>(info(cabi::kInfoFunctions));
    tables_.functionCount = tables_.functions ? uint32_t(info(cabi::kInfoFunctionCount)) : 0;
    tables_.constants = reinterpret_cast<const cabi::ConstantRecord*>(info(cabi::kInfoConstants));
    tables_.constantCount = tables_.constants ? uint32_t(info(cabi::kInfoConstantCount)) : 0;
    tables_.properties = reinterpret_cast<const cabi::PropertyRecord*>(info(cabi::kInfoProperties));
    tables_.propertyCount = tables_.properties ? uint32_t(info(cabi::kInfoPropertyCount)) : 0;
    tables_.propertyKinds = reinterpret_cast<const uint8_t*>(info(cabi::kInfoPropertyKinds));
    tables_.kindCount = tables_.propertyKinds ? uint32_t(info(cabi::kInfoKindCount)) : 0;
}

void ComponentBinding::Unload(bool releaseLink) {
    if (!module_) return;
    if (releaseLink && linkOpen_ && exports_.execution) exports_.execution(cabi::kExecutionRelease, nullptr);
    linkOpen_ = false;
    if (tables_.number) UnregisterComponent(tables_.number);
    if (tables_.number) UnregisterComponentNames(tables_.number);
    // Blocks of this component waiting in the calling thread's pool go
    // before its allocator does.
    if (auto* pool = static_cast<cabi::CXBlockPool*>(TlsGetValue(ThreadSlotIndex()))) pool->FreePooledBlocks();
    FreeLibrary(static_cast<HMODULE>(module_));
    module_ = nullptr;
    exports_ = {};
    tables_ = {};
}

}  // namespace vm
