#include "vm/binding/vm_host.h"

#include <map>
#include <mutex>

#include "platform/system/modules.h"
#include "vm/objlib/object_library.h"
#include "abi/page_object.h"
#include "vm/page_object/page_object.h"
#include "vm/persistence/application_object.h"
#include "vm/print_services/print_service_objects.h"
#include "vm/reports/table_elements.h"

namespace vm {
namespace {

constexpr uint32_t kObjectKindGate = 18;
const char16_t kGateName[] = u"VarIvod";
const char16_t kObjectLibrary[] = u"VX120OBJ.DLL";

struct Components {
    std::mutex lock;
    std::map<uint32_t, cabi::QueryProxyFn> byNumber;
};

Components& TheComponents() {
    static auto* components = new Components;
    return *components;
}

}  // namespace

VMHost& TheVMHost() {
    static VMHost host;
    return host;
}

void RegisterComponent(uint32_t number, cabi::QueryProxyFn query) {
    std::lock_guard guard(TheComponents().lock);
    TheComponents().byNumber[number] = query;
}

void UnregisterComponent(uint32_t number) {
    std::lock_guard guard(TheComponents().lock);
    TheComponents().byNumber.erase(number);
}

void* VMHost::CreateVMObject(uint32_t kind, uint32_t flag, const char16_t* name, CXError* error) {
    if (name && std::u16string_view(name) == cabi::kPageObjectClass) return NewPageObject(kind);
    if (kind != kObjectKindGate || !name || std::u16string_view(name) != kGateName) return nullptr;
    auto create = ObjectLibraryEntry<objlib::CreateGateFn>(objlib::kCreateGate);
    return create ? static_cast<void*>(create()) : nullptr;
}

uint32_t VMHost::DeclareLibrary(cabi::IXVMHost* host, uint32_t component, uint32_t kind, uint32_t flag,
                                const char16_t* name, CXError* error) {
    declarations_.emplace_back(name ? name : u"");
    return refuseDeclarations_ ? 0 : 1;
}

void* VMHost::FindElement(const char16_t* name) {
    return name ? static_cast<void*>(FindTableElementByOwnName(name)) : nullptr;
}

cabi::VMApplicationObject* VMHost::ApplicationObject() { return TheApplicationObject(); }

// Loaded once and kept for the life of the VM.
void* VMHost::GetObjectLibrary(uint32_t flag, CXError* error) {
    static HMODULE library = LoadLibraryW(kObjectLibrary);
    return library;
}

void* VMHost::GetComponentObject(uint32_t proxy, uint32_t component, uint32_t kind, uint32_t flag,
                                 const char16_t* name, uint32_t caller, CXError* error) {
    // The VM's own objects first, then another component's.
    if (void* own = CreatePrintServiceObject(proxy, component, kind, name)) return own;
    cabi::QueryProxyFn query = nullptr;
    {
        std::lock_guard guard(TheComponents().lock);
        auto found = TheComponents().byNumber.find(component);
        if (found != TheComponents().byNumber.end()) query = found->second;
    }
    return query ? query(proxy) : nullptr;
}

}  // namespace vm
