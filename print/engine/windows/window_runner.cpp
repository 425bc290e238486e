#include "print/engine/windows/window_runner.h"

#include <chrono>

#include "abi/object_gate.h"
#include "abi/vm_window_object.h"
#include "frame/component/module_state.h"
#include "frame/component/object_gate.h"
#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"
#include "frame/text/xstring.h"
#include "platform/system/threads.h"
#include "platform/system/wait_dispatcher.h"
#include "platform/window/message_box.h"
#include "platform/window/message_box_flags.h"
#include "platform/window/message_queue.h"
#include "platform/window/window_messages.h"
#include "print/engine/windows/window_engine_binding.h"
#include "values/value.h"

namespace print {
namespace {

constexpr char16_t kResourceType[] = u"VXL";
constexpr uint32_t kResourceId = 1033;
constexpr uint32_t kTextProperty = 1;
constexpr uint32_t kMessageCaption = 3897;
constexpr WPARAM kCloseWord = 0xFE00E;
constexpr uint32_t kNotifyCode = 10;
constexpr uint32_t kComponentWindowKind = 5;
constexpr int32_t kRunCodeArgument = 10;
constexpr UINT_PTR kDroppedTimer = 7899;
constexpr UINT kWaitEndedA = 1039, kWaitEndedB = 1040;
constexpr uint32_t kWaitTimedOut = 258;

// A text value as the window engine gets every text: type 18, a copy of
// the text, the flags 0x100 and 0x400 clear.
void MakeTextValue(CXValue* cell, const char16_t* text) { CXValue::SetType18(cell, text ? text : u""); }

// "%s_%p" of the window name and the runner.
std::u16string AliasOf(const std::u16string& name, const void* runner) {
    return CXString::FromFormat(u"%s_%p", name.c_str(), runner).GetText();
}

}  // namespace

WindowRunner::WindowRunner() : openedEvent_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

WindowRunner::~WindowRunner() {
    WaitForThread();
    if (prepared_) ReleaseWindowEngine();
    CloseHandle(openedEvent_);
    if (vm_) vm_->Release();
}

void WindowRunner::WaitForThread() {
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
}

void WindowRunner::DispatchWindowEvent(const char16_t* element, uint32_t code, void* receiver) {
    auto* runner = static_cast<WindowRunner*>(receiver);
    if (!runner || !element) return;
    std::lock_guard guard(runner->lock_);
    runner->BeforeEvent(element, code);
    runner->OnEvent(element, code);
}

bool WindowRunner::PrepareEngine(cabi::IXVMHost* host) {
    prepared_ = true;
    return PrepareWindowEngine(host, DispatchWindowEvent);
}

void WindowRunner::SetNames(const std::u16string& preferred, const std::u16string& fallback) {
    library_ = {frame::ComponentModule(), kResourceType, kResourceId};
    preferredName_ = preferred;
    fallbackName_ = fallback;
}

void WindowRunner::RunWindow(HANDLE doneEvent, cabi::VMWindowObject* vm, HWND parent) {
    doneEvent_ = doneEvent;
    ResetEvent(doneEvent_);
    ResetEvent(openedEvent_);
    parent_ = parent;
    if (vm != vm_) {
        if (vm_) vm_->Release();
        vm_ = vm;
        if (vm_) {
            vm_->AddReference();
            if (cabi::WindowExecution* execution = vm_->GetExecution()) execution->Notify(kNotifyCode, 0);
        }
    }
    if (vm_ && EnterWindowState()) {
        CXError error;
        if (cabi::WindowExecution* execution = vm_->GetExecution())
            vmToken_ = execution->BeginComponentWindow(kComponentWindowKind, &error);
    }
    thread_ = CreateThread(nullptr, 0, WindowThread, this, 0, nullptr);
    if (!thread_) {
        failed_ = 1;
        EndWindowState();
        SetEvent(doneEvent_);
        return;
    }
    WaitWithMessagePump(openedEvent_, -1);
}

DWORD WindowRunner::WindowThread(LPVOID parameter) {
    static_cast<WindowRunner*>(parameter)->OpenOnThread();
    return 0;
}

void WindowRunner::OpenOnThread() {
    bool bound = false;
    {
        std::lock_guard opening(WindowOpeningLock());
        void* execution = vm_ ? vm_->GetExecution() : nullptr;
        SetEngineRecordWords(execution, nullptr);
        bool opened = false;
        if (!preferredName_.empty()) {
            alias_ = AliasOf(preferredName_, this);
            const std::u16string command = alias_ + u"=" + preferredName_;
            opened = EngineOpen(command.c_str(), parent_) != 0;
            if (!opened) {
                SetEngineRecordWords(execution, &library_);
                opened = EngineOpen(command.c_str(), parent_) != 0;
            }
        }
        if (!opened) {
            SetEngineRecordWords(execution, &library_);
            alias_ = AliasOf(fallbackName_, this);
            EngineOpen((alias_ + u"=" + fallbackName_).c_str(), parent_);
        }
        bound = BindWindowEvents();
    }
    if (bound && OnOpened()) {
        SetEvent(openedEvent_);
        EngineRunModal(alias_.c_str());
        AfterRun();
        EndWindowState();
        SetEvent(doneEvent_);
        return;
    }
    failed_ = 1;
    SetEvent(openedEvent_);
    EndWindowState();
    SetEvent(doneEvent_);
}

bool WindowRunner::BindWindowEvents() {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    const uint32_t id = FindWindowId();
    if (!gate || !id) return false;
    cabi::WindowElementInterface* element = nullptr;
    if (!gate->GetElementInterface(1, &element, id) || !element) return false;
    element->SetEventReceiver(this);
    element->Release();
    return true;
}

void WindowRunner::EndWindowState() {
    if (!vm_ || !vmToken_) return;
    if (!LeaveWindowState()) return;
    CXError error;
    if (cabi::WindowExecution* execution = vm_->GetExecution())
        execution->EndComponentWindow(kComponentWindowKind, &error);
    vmToken_ = 0;
}

uint32_t WindowRunner::Call(uint32_t family, uint32_t function, uint32_t syntax, const char16_t* element,
                            const char16_t* text, const int32_t* number, int32_t* answer) {
    cabi::WindowExecution* execution = vm_ ? vm_->GetExecution() : nullptr;
    if (!execution) return 0;
    CXError error;
    const std::u16string path = alias_ + u"." + element;
    CXValue pathValue, textValue, result;
    MakeTextValue(&pathValue, path.c_str());
    execution->PushArgument(&pathValue, &error);
    uint32_t count = 1;
    if (number) {
        CXValue numberValue(*number);
        execution->PushArgument(&numberValue, &error);
        ++count;
    }
    if (text) {
        MakeTextValue(&textValue, text);
        execution->PushArgument(&textValue, &error);
        ++count;
    }
    if (answer) execution->SetResultCell(&result);
    const uint32_t done = execution->CallFunction(family, function, syntax, count, &error);
    if (answer && CXValue::nGetInt32(&result, answer) != values::kStatusOk) *answer = -1;
    return done;
}

void WindowRunner::RunElementCode(const char16_t* element, const char16_t* third) {
    Call(0, 0, 0, element, third, &kRunCodeArgument, nullptr);
}

void WindowRunner::ClearRows(const char16_t* element) { Call(1, 15, 0, element, nullptr, nullptr, nullptr); }
void WindowRunner::AddRow(const char16_t* element, const char16_t* text) { Call(1, 8, 1, element, text, nullptr, nullptr); }
void WindowRunner::SelectRow(const char16_t* element, int32_t row) { Call(1, 16, 0, element, nullptr, &row, nullptr); }
void WindowRunner::FocusElement(const char16_t* element) { Call(1, 41, 1, element, nullptr, nullptr, nullptr); }

int32_t WindowRunner::FindRow(const char16_t* element, const char16_t* text) {
    int32_t row = 0;
    Call(1, 93, 0, element, text, nullptr, &row);
    return row;
}

int32_t WindowRunner::SelectedRow(const char16_t* element) {
    int32_t row = -1;
    Call(1, 9, 0, element, nullptr, nullptr, &row);
    return row;
}

uint32_t WindowRunner::FindWindowId() {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    return gate ? gate->FindElement(alias_.c_str(), 0) : 0;
}

uint32_t WindowRunner::FindElementId(const char16_t* element) {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    const uint32_t window = FindWindowId();
    return gate && window ? gate->FindElement(element, window) : 0;
}

std::u16string WindowRunner::GetElementText(const char16_t* element) {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    const uint32_t id = FindElementId(element);
    if (!gate || !id) return {};
    CXValue value;
    const char16_t* text = nullptr;
    if (!gate->GetElementValue(&value, id, kTextProperty) || CXValue::nGetString(&value, &text) != values::kStatusOk ||
        !text)
        return {};
    return text;
}

void WindowRunner::SetElementText(const char16_t* element, const char16_t* text, uint32_t property) {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    const uint32_t id = FindElementId(element);
    if (!gate || !id) return;
    CXValue value;
    MakeTextValue(&value, text);
    gate->SetElementValue(id, property, value);
}

void WindowRunner::SetWindowProperty(uint32_t property, const char16_t* text) {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    const uint32_t id = FindWindowId();
    if (!gate || !id) return;
    CXValue value;
    MakeTextValue(&value, text);
    gate->SetElementValue(id, property, value);
}

void WindowRunner::SetWindowProperty(uint32_t property, int32_t number) {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    const uint32_t id = FindWindowId();
    if (!gate || !id) return;
    CXValue value(number);
    gate->SetElementValue(id, property, value);
}

HWND WindowRunner::Handle() { return static_cast<HWND>(EngineHandle(alias_.c_str())); }

void WindowRunner::CloseWindow(bool post) {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    const uint32_t id = FindWindowId();
    if (!gate || !id) return;
    cabi::WindowElementInterface* element = nullptr;
    if (!gate->GetElementInterface(1, &element, id) || !element) return;
    const uint32_t value = element->CloseValue();
    element->Release();
    if (post) PostMessageW(Handle(), WM_CLOSE, kCloseWord, LPARAM(value));
    else SendMessageW(Handle(), WM_CLOSE, kCloseWord, LPARAM(value));
}

uint32_t WindowRunner::ShowMessage(uint32_t message, bool ask) {
    CXString caption, text;
    frame::bGetMessageString(kMessageCaption, caption);
    frame::bGetMessageString(message, text);
    const int answer = MessageBoxW(Handle(), text.GetText(), caption.GetText(),
                                   ask ? MB_YESNO | MB_ICONQUESTION : MB_OK | MB_ICONINFORMATION);
    return !ask || answer == IDYES ? 1 : 0;
}

uint32_t WaitWithMessagePump(HANDLE event, int32_t limitMs) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (MsgWaitForMultipleObjects(1, &event, FALSE, 10, QS_ALLINPUT) == WAIT_OBJECT_0) return 0;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_TIMER && message.wParam == kDroppedTimer) continue;
            if (message.message == kWaitEndedA || message.message == kWaitEndedB) return 0;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (WaitForSingleObject(event, 0) == WAIT_OBJECT_0) return 0;
        const auto waited = std::chrono::steady_clock::now() - start;
        if (limitMs >= 0 && waited >= std::chrono::milliseconds(limitMs)) return kWaitTimedOut;
    }
}

}  // namespace print
