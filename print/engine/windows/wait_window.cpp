#include "print/engine/windows/wait_window.h"

#include <string>

#include "abi/vm_window_object.h"
#include "frame/errors/xerror.h"
#include "platform/window/window.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"

namespace print {
namespace {

constexpr char16_t kWindow[] = u"VX_Patience";
constexpr char16_t kVgaWindow[] = u"VX_Patience_VGA";
constexpr char16_t kContextWindow[] = u"VX_Wait";
constexpr char16_t kAction[] = u"Action";
constexpr char16_t kPagePlaceholder[] = u"#P";
constexpr uint32_t kButtonEvent = 18;
constexpr uint32_t kCaptionProperty = 35;
constexpr uint32_t kFocusProperty = 73;
constexpr int32_t kCloseWaitMs = 5000;

}  // namespace

WaitWindow::WaitWindow(PrintController* job) : job_(job), closedEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

WaitWindow::~WaitWindow() {
    if (WindowUp()) Close(true);
    WaitForThread();
    CloseHandle(closedEvent_);
}

uint32_t WaitWindow::IsShown() const { return cancelled_ || (job_ && job_->WaitWindowShown() == 1) ? 1 : 0; }

bool WaitWindow::WindowUp() const {
    return IsShown() && windowHandle_ && IsWindow(windowHandle_) && WaitForSingleObject(closedEvent_, 0) != 0;
}

uint32_t WaitWindow::Open(const char16_t* message, HWND parent) {
    if (!PrepareEngine(VmInterface())) return 0;
    if (!IsShown()) return 1;
    CXError error;
    cabi::VMWindowObject* vm = job_ ? job_->CallerWindowObject() : nullptr;
    cabi::VMWindowObject* asked = vm ? nullptr : RequestVmWindowObject(&error);
    const char16_t* variant = nullptr;
    if (GetProjectValue(&error)) variant = kVgaWindow;
    else if (cabi::VMWindowObject* object = vm ? vm : asked; object && object->IsWindowVariant())
        variant = vm ? kContextWindow : kWindow;
    SetNames(variant ? variant : u"", kWindow);
    // Held from the start, so that Cancel comes after the first text.
    std::lock_guard guard(lock_);
    RunWindow(closedEvent_, vm ? vm : asked, parent ? parent : job_ ? job_->GetOwnerWindow() : nullptr);
    if (asked) asked->Release();
    SetActionText(message);
    return 1;
}

uint32_t WaitWindow::OnOpened() {
    windowHandle_ = Handle();
    if (job_ && !job_->WaitWindowCaption().IsEmpty()) SetWindowProperty(kCaptionProperty, job_->WaitWindowCaption().GetText());
    if (!job_ || !job_->InPageFlowMode()) {
        SetWindowProperty(kFocusProperty, int32_t(1));
        SetFocus(Handle());
    }
    return 1;
}

void WaitWindow::SetActionText(const char16_t* text) {
    if (cancelled_) return;
    const bool own = job_ && !job_->WaitWindowText().IsEmpty();
    actionText_ = own ? job_->WaitWindowText().GetText() : text ? text : u"";
    if (FindElementId(kAction)) SetElementText(kAction, actionText_.GetText());
    ShowPage(1);
}

void WaitWindow::ShowPage(int32_t page) {
    std::lock_guard guard(lock_);
    if (cancelled_ || !WindowUp() || !FindElementId(kAction)) return;
    std::u16string text(actionText_.GetText() ? actionText_.GetText() : u"");
    if (text.find(kPagePlaceholder) == std::u16string::npos) return;
    const std::string digits = std::to_string(page);
    const std::u16string number(digits.begin(), digits.end());
    for (size_t at = 0; (at = text.find(kPagePlaceholder, at)) != std::u16string::npos; at += number.size())
        text.replace(at, 2, number);
    SetElementText(kAction, text.c_str());
}

void WaitWindow::Close(bool post) {
    if (!WindowUp()) return;
    CloseWindow(post);
    if (post) WaitWithMessagePump(closedEvent_, kCloseWaitMs);
}

void WaitWindow::Focus() {
    SetWindowProperty(kFocusProperty, int32_t(1));
    SetFocus(windowHandle_);
}

void WaitWindow::OnEvent(const char16_t* element, uint32_t code) {
    if (code != kButtonEvent) return;
    const CXString name(element);
    if (name.EqualsNoCaseText(u"Annule") || name.EqualsNoCaseText(u"Cancel")) CancelPrinting();
}

void WaitWindow::CancelPrinting() {
    if (cancelled_) return;
    cancelled_ = 1;
    Close(false);
    if (job_) job_->Abort(1);
}

}  // namespace print
