// The VM's window engine as the print component binds it, once per process:
// the three entry points of the object library, the engine record they get
// first, the users of the object gate's window events, the count of
// windows run with a VM execution object, and the lock that keeps window
// openings from overlapping.
#pragma once
#include <cstdint>
#include <mutex>

#include "abi/window_engine.h"

namespace cabi {
class IXVMHost;
}

namespace print {

// Looks the entry points up in the object library of `host`; false (and
// every entry point unbound) when the library or any of them is missing.
bool BindWindowEngine(cabi::IXVMHost* host);

// Null record or entry point: no window, no handle.
uint32_t EngineOpen(const char16_t* command, void* parent);
void* EngineHandle(const char16_t* alias);
void EngineRunModal(const char16_t* alias);
// The record's execution object and library descriptor words.
void SetEngineRecordWords(void* execution, const cabi::WindowLibraryDescriptor* library);

// One window opening at a time, process-wide.
std::mutex& WindowOpeningLock();

// A window user: the gate opened and DispatchWindowEvent registered on its
// event interface; false when that fails (the user still counts).
bool PrepareWindowEngine(cabi::IXVMHost* host, cabi::WindowEventCallback dispatch);
// The last user releases the event interface and closes the gate.
void ReleaseWindowEngine();

// Windows run with a VM execution object: the first begins the component's
// window state, the last ends it.
bool EnterWindowState();
bool LeaveWindowState();

}  // namespace print
