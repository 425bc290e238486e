/*
 * Holds one reference to a page object from its creation by the VM to its release, and tells the
 * user when there is none.
 */
#include "print/engine/destinations/page_object_link.h"

#include "abi/page_object.h"
#include "abi/vm_host.h"
#include "frame/messages/message_text.h"
#include "platform/window/message_box.h"
#include "platform/window/message_box_flags.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"

namespace print {

// Output that has begun: the page object drops it on Discard.
constexpr int32_t kOutputStarted = 2;

// The earlier page object goes first, so the link never holds two; a missing VM ends in the same
// box as a failed creation.
cabi::PageObject* PageObjectLink::Create(PrintController* job, const PageObjectKind& kind) {
    Release();
    if (cabi::IXVMHost* vm = VmInterface())
        page_ = static_cast<cabi::PageObject*>(vm->CreateVMObject(kind.kind, 0, cabi::kPageObjectClass, nullptr));
    if (page_) return page_;
    CXString text, caption;
    frame::bGetMessageString(kind.textMessage, text);
    frame::bGetMessageString(kind.captionMessage, caption);
    MessageBoxW(job ? job->GetOwnerWindow() : nullptr, text.GetText(), caption.GetText(), MB_ICONSTOP | MB_OK);
    return nullptr;
}

// Below state 2 nothing is discarded, and the reference stays held until Release.
void PageObjectLink::DiscardOutput() {
    if (page_ && page_->GetState() >= kOutputStarted) page_->Discard();
}

void PageObjectLink::Release() {
    if (page_) page_->Release();
    page_ = nullptr;
}

}  // namespace print
