// WindowRunner: opens a named window of the component's window resource
// through the VM's window engine in a thread of its own while the calling
// thread pumps its messages, routes the window's events back to the
// object under its lock, and gives the derived windows the element calls
// of the window code (through the VM execution object) and the element
// values (through the object gate).
#pragma once
#include <cstdint>
#include <mutex>
#include <string>

#include "abi/window_engine.h"
#include "platform/system/synchronization.h"
#include "platform/window/window_types.h"

namespace cabi {
class IXVMHost;
class VMWindowObject;
}  // namespace cabi

namespace print {

class WindowRunner {
public:
    WindowRunner();
    virtual ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // The window's events, from the engine's thread.
    static void DispatchWindowEvent(const char16_t* element, uint32_t code, void* receiver);

protected:
    virtual void AfterRun() {}
    virtual void BeforeEvent(const char16_t*, uint32_t) {}
    // 0 makes the run fail.
    virtual uint32_t OnOpened() { return 1; }
    virtual void OnEvent(const char16_t*, uint32_t) {}

    // The gate opened for this window's events; false when it cannot be.
    bool PrepareEngine(cabi::IXVMHost* host);
    void SetNames(const std::u16string& preferred, const std::u16string& fallback);
    // Opens and runs the window on its thread; returns once it is up or
    // failed (`failed_`). `vm` (a reference is taken) gives the execution
    // calls.
    void RunWindow(HANDLE doneEvent, cabi::VMWindowObject* vm, HWND parent);

    // Waits until the window's thread has ended (derived windows, before
    // their events go).
    void WaitForThread();

    // Element calls of the window code.
    void RunElementCode(const char16_t* element, const char16_t* third = nullptr);
    void ClearRows(const char16_t* element);
    void AddRow(const char16_t* element, const char16_t* text);
    void SelectRow(const char16_t* element, int32_t row);
    int32_t FindRow(const char16_t* element, const char16_t* text);
    int32_t SelectedRow(const char16_t* element);
    void FocusElement(const char16_t* element);
    // Element values through the gate; an element not found reads empty.
    std::u16string GetElementText(const char16_t* element);
    void SetElementText(const char16_t* element, const char16_t* text, uint32_t property = 1);
    void SetWindowProperty(uint32_t property, const char16_t* text);
    void SetWindowProperty(uint32_t property, int32_t value);
    uint32_t FindWindowId();
    uint32_t FindElementId(const char16_t* element);
    // Posts (or sends) WM_CLOSE 0xFE00E with the window's close value.
    void CloseWindow(bool post = true);
    HWND Handle();
    // A message box of the component's texts under caption 3897, owned by
    // the window; `ask`: yes and no, 1 for yes.
    uint32_t ShowMessage(uint32_t message, bool ask);

    std::recursive_mutex lock_;
    HANDLE doneEvent_ = nullptr;
    HANDLE openedEvent_ = nullptr;
    uint32_t failed_ = 0;
    std::u16string alias_;

private:
    static DWORD WindowThread(LPVOID runner);
    void OpenOnThread();
    bool BindWindowEvents();
    void EndWindowState();
    uint32_t Call(uint32_t family, uint32_t function, uint32_t syntax, const char16_t* element, const char16_t* text,
                  const int32_t* number, int32_t* answer);

    std::u16string fallbackName_;
    std::u16string preferredName_;
    cabi::WindowLibraryDescriptor library_{};
    HWND parent_ = nullptr;
    cabi::VMWindowObject* vm_ = nullptr;
    uint32_t vmToken_ = 0;
    bool prepared_ = false;
    HANDLE thread_ = nullptr;
};

// Waits for `event` while the thread's messages are handled (WM_TIMER 7899
// dropped); 0 when signalled or when message 1039 or 1040 arrives, 258 past
// `limitMs` (-1: none).
uint32_t WaitWithMessagePump(HANDLE event, int32_t limitMs);

}  // namespace print
