// The entry points the VM binds by name, and the library's attach (load)
// and detach (unload). An attach that failed leaves every export refusing.
#include "abi/component_codes.h"
#include "abi/component_exports.h"
#include "abi/vm_link_records.h"
#include "frame/component/component_descriptor.h"
#include "frame/component/component_info.h"
#include "frame/component/component_proxy_base.h"
#include "frame/component/execution_link.h"
#include "frame/component/library_attach.h"
#include "frame/component/module_state.h"
#include "frame/component/named_object.h"
#include "frame/memory/allocator_settings.h"
#include "frame/messages/message_text.h"
#include "platform/system/modules.h"
#include "platform/system/resources.h"
#include "values/vm_binding.h"

#include <string>

namespace {

constexpr uint32_t kUniqueIdSeed = 0x50000000;

bool gAttached = false;

const frame::ComponentObjects* Objects() { return ThisComponent().objects; }

size_t VersionBytes() { return (std::char_traits<char16_t>::length(ThisComponent().version) + 1) * sizeof(char16_t); }

// The version text, NUL included, as the library's version resource.
const platform::ModuleResource kVersionResource(RT_VERSION, MAKEINTRESOURCEW(1), ThisComponent().version,
                                                VersionBytes());

__attribute__((constructor)) void AttachAtLoad() { frame::AttachComponent(); }
__attribute__((destructor)) void DetachAtUnload() { frame::DetachComponent(); }

values::BindingVariant BindingVariant() {
    return ThisComponent().optionalVMEntries ? values::BindingVariant::WithOptional : values::BindingVariant::Plain;
}

void ApplyCommandZero(uintptr_t arg) {
    if (ThisComponent().commandZero == CommandZero::ContextRecord) {
        frame::SetVMContextRecord(arg);
        return;
    }
    frame::SetLanguageIndex(uint32_t(arg));
}

}  // namespace

void frame::AttachComponent() {
    SetComponentModule(platform::modules::ModuleContaining(reinterpret_cast<const void*>(&AttachAtLoad)));
    SetLanguageIndex(0);
    ResetComponentObjectState();
    ResetVMSettings();
    if (!CreateDefaultAllocator()) return;
    if (Objects() && Objects()->attach && !Objects()->attach()) {
        FreeDefaultAllocator();
        return;
    }
    SetUniqueIdSeed(kUniqueIdSeed);
    gAttached = true;
}

void frame::DetachComponent() {
    if (!gAttached) return;
    CloseExecutionLinkAtDetach();
    if (Objects() && Objects()->detach) Objects()->detach();
    FreeDefaultAllocator();
    FreeComponentObjectState();
    gAttached = false;
}

RAZORA_EXPORT uintptr_t InfoComposante(uint32_t code, uintptr_t arg) {
    return gAttached ? frame::AnswerInfo(code, arg) : 0;
}

RAZORA_EXPORT void CommandeComposante(uint32_t code, uintptr_t arg) {
    if (!gAttached) return;
    switch (code) {
        case cabi::kCommandZero: ApplyCommandZero(arg); return;
        case cabi::kCommandMessageCallback:
            frame::SetMessageTextCallback(reinterpret_cast<frame::MessageTextCallback>(arg));
            return;
        case cabi::kCommandMessageText: {
            auto* request = reinterpret_cast<cabi::MessageRequest*>(arg);
            if (request) request->result = uint32_t(frame::nGetMessageTextBuf(request->id, request->buffer, int32_t(request->size)));
            return;
        }
        default: return;
    }
}

RAZORA_EXPORT uint32_t GeneralParam(uint32_t code, uintptr_t value) {
    if (!gAttached) return 0;
    switch (code) {
        case cabi::kParamThreadSlot: frame::SetThreadSlotIndex(uint32_t(value)); return 1;
        case cabi::kParamThreadMode: frame::SetThreadModeFlag(reinterpret_cast<const uint32_t*>(value)); return 1;
        case cabi::kParamAllocator: frame::InstallVMAllocator(reinterpret_cast<cabi::ComponentAllocator*>(value)); return 1;
        default: return 0;
    }
}

RAZORA_EXPORT uint32_t Execution(uint32_t code, void* record) {
    if (!gAttached) return 0;
    switch (code) {
        case cabi::kExecutionOpen: return frame::OpenExecutionLink(static_cast<const cabi::LinkOpenRecord*>(record));
        case cabi::kExecutionRelease: return frame::ReleaseExecutionLink();
        case cabi::kExecutionLocale: return frame::PassLocale(static_cast<const cabi::LocaleRecord*>(record), false);
        case cabi::kExecutionLocaleWithProvider: return frame::PassLocale(static_cast<const cabi::LocaleRecord*>(record), true);
        default: return 0;
    }
}

RAZORA_EXPORT void* pQueryProxy(uint32_t id) {
    if (!gAttached || !Objects() || !Objects()->queryProxy) return nullptr;
    return Objects()->queryProxy(id);
}

RAZORA_EXPORT void DeclareProxy(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2) {
    frame::DeclareNoProxies(id1, name1, id2, name2);
}

// The conversion and calculation bindings of the script value library.
RAZORA_EXPORT uint32_t bInitQNConvFromVM(void* vmModule, int32_t version, int32_t subversion, uintptr_t) {
    return gAttached ? values::bInitQNConvFromVM(vmModule, version, subversion, BindingVariant()) : 0;
}
RAZORA_EXPORT uint32_t bInitQNCalcFromVM(void* vmModule, int32_t version, int32_t subversion, uintptr_t) {
    return gAttached ? values::bInitQNCalcFromVM(vmModule, version, subversion, BindingVariant()) : 0;
}
