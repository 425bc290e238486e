// The VM's window engine: three entry points of the object library, bound
// by name, that open a window described in a component's window resource,
// give its handle and run it modally; the record they all get first, and
// the interfaces of the object gate through which a component reaches the
// window's elements and hears its events.
#pragma once
#include <cstdint>

namespace cabi {

struct ValueCell;

// Where a window's description is: the module, the resource type ("VXL")
// and the resource identifier.
struct WindowLibraryDescriptor {
    void* module;
    const char16_t* resourceType;
    uint32_t resourceId;
};
static_assert(sizeof(WindowLibraryDescriptor) == 24);

constexpr uint32_t kWindowEngineVersion = 602;

// Word 0 the version, word 2 the VM execution object of the window being
// opened, word 6 null or the library descriptor; the others 0.
struct WindowEngineRecord {
    uint32_t version;
    uint32_t word1;
    void* execution;
    uint32_t word3;
    uint32_t word4;
    uint32_t word5;
    const WindowLibraryDescriptor* library;
};
static_assert(sizeof(WindowEngineRecord) == 40);

// "QNE_bOuvre2": opens the window that "alias=name" names, under `parent`;
// non-zero when opened.
using OpenWindowFn = uint32_t (*)(WindowEngineRecord* record, const char16_t* command, void* parent, uint32_t zero);
// "QNE_hHandle": the handle of the window running under `alias`, or null.
using WindowHandleFn = void* (*)(WindowEngineRecord* record, const char16_t* alias);
// "QNE_DoModal": runs the window in the calling thread until it is closed.
using RunModalFn = uint32_t (*)(WindowEngineRecord* record, const char16_t* alias);

inline constexpr char kOpenWindowEntry[] = "QNE_bOuvre2";
inline constexpr char kWindowHandleEntry[] = "QNE_hHandle";
inline constexpr char kRunModalEntry[] = "QNE_DoModal";

// An event of a window element: its name, the event code and the receiver
// its window was given.
using WindowEventCallback = void (*)(const char16_t* element, uint32_t code, void* receiver);

class WindowEventInterface {
public:
    virtual void RegisterCallback(WindowEventCallback callback) = 0;
};

// A window's own interface.
class WindowElementInterface {
public:
    // The value WM_CLOSE carries when the component closes the window.
    virtual uint32_t CloseValue() = 0;
    virtual void SetEventReceiver(void* receiver) = 0;
    virtual void Release() = 0;
};

// The execution calls of the "VM" object that the window code makes; each
// element call pushes its arguments first (a path "alias.element", then
// texts or integers), names a cell for the result, then calls.
class WindowExecution {
public:
    virtual void Notify(uint32_t code, uint32_t value) = 0;
    // A token for the component's windows (kind 5); 0 when none.
    virtual uint32_t BeginComponentWindow(uint32_t kind, void* errorRecord) = 0;
    virtual void EndComponentWindow(uint32_t kind, void* errorRecord) = 0;
    virtual void PushArgument(const ValueCell* value, void* errorRecord) = 0;
    virtual void SetResultCell(ValueCell* result) = 0;
    virtual uint32_t CallFunction(uint32_t family, uint32_t function, uint32_t syntax, uint32_t count,
                                  void* errorRecord) = 0;
};

}  // namespace cabi
