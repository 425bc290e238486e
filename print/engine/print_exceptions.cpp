#include "print/engine/print_exceptions.h"

#include <mutex>
#include <new>

#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"
#include "platform/core/last_error.h"
#include "platform/system/synchronization.h"
#include "platform/system/threads.h"
#include "platform/text/format_message.h"
#include "print/engine/print_runtime.h"

namespace print {
namespace {

constexpr char16_t kSource[] = u"TCUEXC";
constexpr char16_t kLineBreak[] = u"\r\n";

// Guards the slot allocation and the hook.
std::mutex& RuntimeLock() {
    static std::mutex lock;
    return lock;
}

void NoHook(const char16_t*, const char16_t*) {}

TryErrorHook gHook = NoHook;

void ReportError(const char16_t* text) {
    std::lock_guard guard(RuntimeLock());
    gHook(text, kSource);
}

CXString SystemTextOfLastError() {
    char16_t buffer[512];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        GetLastError(), 0, buffer, 512, nullptr);
    return length ? CXString(buffer, int32_t(length)) : CXString();
}

bool HaveSlot(TryRuntimeRecord& runtime) {
    std::lock_guard guard(RuntimeLock());
    if (runtime.threadSlot >= 0) return true;
    const DWORD slot = TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES) return false;
    if (slot >= TLS_MINIMUM_AVAILABLE) {
        TlsFree(slot);
        return false;
    }
    runtime.threadSlot = int32_t(slot);
    return true;
}

ExceptionContext* PeekContext() {
    TryRuntimeRecord* runtime = TryRuntime();
    if (!runtime || runtime->threadSlot < 0) return nullptr;
    return static_cast<ExceptionContext*>(TlsGetValue(DWORD(runtime->threadSlot)));
}

// The last frame left: the context goes.
void FreeContextWhenEmpty(ExceptionContext* context) {
    if (!context || context->currentFrame) return;
    TryRuntimeRecord* runtime = TryRuntime();
    TlsSetValue(DWORD(runtime->threadSlot), nullptr);
    delete context;
    InterlockedDecrement(reinterpret_cast<LONG volatile*>(&runtime->threadCount));
}

}  // namespace

PrintException::PrintException(int32_t code, uint32_t messageId, bool appendSystemError, bool continuable)
    : code_(code), continuable_(continuable) {
    const CXString system = appendSystemError ? SystemTextOfLastError() : CXString();
    if (messageId) frame::bGetMessageString(messageId, message_);
    if (!appendSystemError) return;
    message_.Append(kLineBreak);
    message_.Append(system.GetText());
}

PrintException::PrintException(int32_t code, const char16_t* text, bool appendSystemError, bool continuable)
    : code_(code), message_(text ? text : u""), continuable_(continuable) {
    if (!appendSystemError) return;
    message_.Append(kLineBreak);
    message_.Append(SystemTextOfLastError().GetText());
}

PrintException::PrintException(int32_t code, const CXError& error, bool continuable, bool keepError)
    : code_(code), message_(error.GetMessage()), continuable_(continuable) {
    message_.Append(kLineBreak);
    message_.Append(error.GetSystemErrorText());
    if (keepError) error_ = new (std::nothrow) CXError(const_cast<CXError&>(error), 0);
}

PrintException::PrintException(const PrintException& other)
    : code_(other.code_), message_(other.message_), continuable_(other.continuable_) {
    if (other.error_) error_ = new (std::nothrow) CXError(*other.error_, 0);
}

PrintException::~PrintException() { delete error_; }

uint32_t PrintException::IsKindOf(uint32_t classId) const {
    return classId == 0 || classId == PrintExceptionClassId() ? PrintExceptionClassId() : 0;
}

ExceptionContext* GetContext() {
    TryRuntimeRecord* runtime = TryRuntime();
    if (!runtime) return nullptr;
    if (!HaveSlot(*runtime)) {
        ReportError(u"Unable to allocate TLS slot");
        return nullptr;
    }
    if (ExceptionContext* context = PeekContext()) return context;
    auto* context = new (std::nothrow) ExceptionContext{};
    if (!context) {
        ReportError(u"Out of memory creating context");
        return nullptr;
    }
    TlsSetValue(DWORD(runtime->threadSlot), context);
    InterlockedIncrement(reinterpret_cast<LONG volatile*>(&runtime->threadCount));
    return context;
}

TryFrame::TryFrame() : context_(GetContext()) {
    if (!context_) return;
    previous_ = context_->currentFrame;
    context_->currentFrame = this;
    savedCatching_ = context_->catchingFrame;
    savedException_ = context_->currentException;
    linked_ = true;
}

TryFrame::~TryFrame() {
    if (!linked_) return;
    // A C++ exception (not a raise) leaves the frame: unlink it, and free
    // what it took over.
    if (context_->currentFrame == this) context_->currentFrame = previous_;
    if (taken_ && context_->currentException == taken_) context_->currentException = savedException_;
    delete taken_;
    delete thrown_;
    linked_ = false;
    FreeContextWhenEmpty(context_);
}

PrintException* TryFrame::TakeOver() {
    if (!thrown_ || !thrown_->IsKindOf(PrintExceptionClassId())) return nullptr;
    taken_ = thrown_;
    thrown_ = nullptr;
    context_->catchingFrame = this;
    return static_cast<PrintException*>(taken_);
}

void TryFrame::Unlink() {
    if (context_->currentFrame == this) context_->currentFrame = previous_;
    linked_ = false;
}

void TryFrame::Leave() {
    if (!linked_) return;
    Unlink();
    if (ExceptionRoot* again = thrown_) {
        thrown_ = nullptr;
        context_->currentException = savedException_;
        context_->catchingFrame = savedCatching_;
        ExceptionContext* context = context_;
        if (context->currentFrame) {
            Throw(again);
            return;
        }
        // Nothing encloses this frame: the exception ends here.
        delete again;
        ReportError(u"Exception left every try frame");
        FreeContextWhenEmpty(context);
        return;
    }
    if (taken_ && (!context_->catchingFrame || context_->catchingFrame == this)) {
        if (context_->currentException == taken_) context_->currentException = nullptr;
        delete taken_;
    }
    taken_ = nullptr;
    context_->currentException = savedException_;
    context_->catchingFrame = savedCatching_;
    FreeContextWhenEmpty(context_);
}

uint32_t Throw(ExceptionRoot* object) {
    ExceptionContext* context = PeekContext();
    TryFrame* frame = context ? context->currentFrame : nullptr;
    if (!frame) {
        delete object;
        ReportError(u"Exception raised outside every try frame");
        return 0;
    }
    context->currentException = object;
    frame->thrown_ = object;
    context->currentFrame = frame->previous_;
    context->catchingFrame = frame->savedCatching_;
    frame->linked_ = true;
    throw FrameJump{};
}

uint32_t Raise(const PrintException& exception) {
    auto* copy = new (std::nothrow) PrintException(exception);
    if (!copy) return 0;
    return Throw(copy);
}

void SetTryErrorHook(TryErrorHook hook) {
    std::lock_guard guard(RuntimeLock());
    gHook = hook ? hook : NoHook;
}

int32_t ContextThreadCount() {
    TryRuntimeRecord* runtime = TryRuntime();
    return runtime ? InterlockedExchangeAdd(reinterpret_cast<LONG volatile*>(&runtime->threadCount), 0) : 0;
}

}  // namespace print
