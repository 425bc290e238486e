#include "print/engine/windows/window_engine_binding.h"

#include "abi/object_gate.h"
#include "abi/vm_host.h"
#include "frame/component/object_gate.h"
#include "frame/errors/xerror.h"
#include "platform/system/modules.h"

namespace print {
namespace {

struct Binding {
    std::mutex lock;
    cabi::OpenWindowFn open = nullptr;
    cabi::WindowHandleFn handle = nullptr;
    cabi::RunModalFn runModal = nullptr;
    cabi::WindowEngineRecord record{};
    uint32_t bound = 0;  // the word after the record
    int32_t users = 0;
    cabi::WindowEventInterface* events = nullptr;
    int32_t windowStates = 0;
};

// Freed when the component unloads, after its windows have closed.
Binding& TheBinding() {
    static Binding binding;
    return binding;
}

}  // namespace

bool BindWindowEngine(cabi::IXVMHost* host) {
    Binding& b = TheBinding();
    std::lock_guard guard(b.lock);
    b.open = nullptr;
    b.handle = nullptr;
    b.runModal = nullptr;
    b.bound = 0;
    CXError error;
    auto* module = host ? static_cast<HMODULE>(host->GetObjectLibrary(1, &error)) : nullptr;
    if (!module) return false;
    auto open = platform::modules::EntryPoint<cabi::OpenWindowFn>(module, cabi::kOpenWindowEntry);
    auto handle = platform::modules::EntryPoint<cabi::WindowHandleFn>(module, cabi::kWindowHandleEntry);
    auto runModal = platform::modules::EntryPoint<cabi::RunModalFn>(module, cabi::kRunModalEntry);
    if (!open || !handle || !runModal) return false;
    b.open = open;
    b.handle = handle;
    b.runModal = runModal;
    b.record = {};
    b.record.version = cabi::kWindowEngineVersion;
    b.bound = 1;
    return true;
}

uint32_t EngineOpen(const char16_t* command, void* parent) {
    Binding& b = TheBinding();
    std::unique_lock guard(b.lock);
    if (!b.bound) return 0;
    cabi::OpenWindowFn open = b.open;
    guard.unlock();
    return open(&b.record, command, parent, 0);
}

void* EngineHandle(const char16_t* alias) {
    Binding& b = TheBinding();
    std::unique_lock guard(b.lock);
    if (!b.bound) return nullptr;
    cabi::WindowHandleFn handle = b.handle;
    guard.unlock();
    return handle(&b.record, alias);
}

void EngineRunModal(const char16_t* alias) {
    Binding& b = TheBinding();
    std::unique_lock guard(b.lock);
    if (!b.bound) return;
    cabi::RunModalFn runModal = b.runModal;
    guard.unlock();
    runModal(&b.record, alias);
}

void SetEngineRecordWords(void* execution, const cabi::WindowLibraryDescriptor* library) {
    Binding& b = TheBinding();
    std::lock_guard guard(b.lock);
    b.record.execution = execution;
    b.record.library = library;
}

std::mutex& WindowOpeningLock() {
    static std::mutex lock;
    return lock;
}

bool PrepareWindowEngine(cabi::IXVMHost* host, cabi::WindowEventCallback dispatch) {
    Binding& b = TheBinding();
    std::lock_guard guard(b.lock);
    ++b.users;
    if (b.events) {
        b.events->RegisterCallback(dispatch);
        return true;
    }
    CXError error;
    if (!frame::bOpenObjectGate(host, &error)) return false;
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    cabi::WindowEventInterface* events = nullptr;
    if (!gate || !gate->QueryEventInterface(0, &events) || !events) return false;
    b.events = events;
    b.events->RegisterCallback(dispatch);
    return true;
}

void ReleaseWindowEngine() {
    Binding& b = TheBinding();
    std::lock_guard guard(b.lock);
    if (b.users > 0) --b.users;
    if (b.users > 0) return;
    if (b.events) {
        if (cabi::ObjectGate* gate = frame::ObjectGateObject()) gate->ReleaseInterface(b.events);
        b.events = nullptr;
    }
    if (frame::ObjectGateObject()) frame::CloseObjectGate();
}

bool EnterWindowState() {
    Binding& b = TheBinding();
    std::lock_guard guard(b.lock);
    return ++b.windowStates == 1;
}

bool LeaveWindowState() {
    Binding& b = TheBinding();
    std::lock_guard guard(b.lock);
    if (b.windowStates < 1) return false;
    return --b.windowStates == 0;
}

}  // namespace print
