// The print engine's try/catch run time and its print exceptions. Each
// thread has one exception context (in a thread-local slot, made with its
// first try frame and freed with its last); try frames nest on the stack.
// Raising stores the exception in the innermost frame and unwinds to it with
// a C++ exception (FrameJump); a catch takes the exception over, and leaving
// a frame rethrows what no catch took over and deletes, exactly once, what
// this frame took over. Exceptions that are not print exceptions pass from
// frame to frame outward.
#pragma once
#include <cstdint>
#include <utility>

#include "frame/text/xstring.h"

class CXError;

namespace print {

class ExceptionRoot {
public:
    virtual ~ExceptionRoot() = default;
    virtual uint32_t IsKindOf(uint32_t classId) const { return 0; }
};

class PrintExceptionBase : public ExceptionRoot {};

class PrintException final : public PrintExceptionBase {
public:
    // The text of message `messageId` (none for 0), then CR LF and the
    // system's text for the calling thread's last error when asked.
    PrintException(int32_t code, uint32_t messageId, bool appendSystemError, bool continuable);
    PrintException(int32_t code, const char16_t* text, bool appendSystemError, bool continuable);
    // The error's message, CR LF and its system text; a copy of the error
    // kept when keepError is set.
    PrintException(int32_t code, const CXError& error, bool continuable, bool keepError);
    PrintException(const PrintException& other);
    PrintException& operator=(const PrintException&) = delete;
    ~PrintException() override;

    uint32_t IsKindOf(uint32_t classId) const override;

    // 0 asks the user whether to go on.
    int32_t Code() const { return code_; }
    const CXString& Message() const { return message_; }
    bool Continuable() const { return continuable_; }
    // The kept error, or null.
    const CXError* Error() const { return error_; }

private:
    int32_t code_;
    CXString message_;
    bool continuable_;
    CXError* error_ = nullptr;
};

// The C++ exception that carries a raise to its try frame.
struct FrameJump {};

class TryFrame;

struct ExceptionContext {
    TryFrame* currentFrame;
    TryFrame* catchingFrame;
    ExceptionRoot* currentException;
};

// The calling thread's context, made when missing; null when no slot or no
// memory can be had (the run time's hook is told).
ExceptionContext* GetContext();

class TryFrame {
public:
    TryFrame();   // links the frame (TryEnter)
    ~TryFrame();  // unlinks a frame a C++ exception leaves
    TryFrame(const TryFrame&) = delete;
    TryFrame& operator=(const TryFrame&) = delete;

    ExceptionRoot* Thrown() const { return thrown_; }
    // The arrived print exception, taken over by this frame; null when none
    // arrived or it is not a print exception.
    PrintException* TakeOver();
    // TryLeave: rethrows to the enclosing frame what nobody took over.
    void Leave();

private:
    friend uint32_t Throw(ExceptionRoot* object);
    void Unlink();

    ExceptionContext* context_;
    TryFrame* previous_ = nullptr;
    TryFrame* savedCatching_ = nullptr;
    ExceptionRoot* savedException_ = nullptr;
    ExceptionRoot* thrown_ = nullptr;
    ExceptionRoot* taken_ = nullptr;
    bool linked_ = false;
};

// Raises a heap exception to the innermost frame. Answers 0 (and deletes the
// object, telling the run time's hook) when the thread has no frame, so that
// the raiser fails instead of going on.
uint32_t Throw(ExceptionRoot* object);
// A heap copy of `exception`, thrown.
uint32_t Raise(const PrintException& exception);

// Runs `body` within a try frame; a print exception that reaches it goes to
// `onPrintException`, any other exception on outward.
template <typename Body, typename Handler>
void TryCatchPrint(Body&& body, Handler&& onPrintException) {
    TryFrame frame;
    try {
        std::forward<Body>(body)();
    } catch (const FrameJump&) {
    }
    if (PrintException* exception = frame.TakeOver()) std::forward<Handler>(onPrintException)(*exception);
    frame.Leave();
}

// The run time's error hook: receives a text and the source "TCUEXC". The
// installed one does nothing; tests replace it.
using TryErrorHook = void (*)(const char16_t* text, const char16_t* source);
void SetTryErrorHook(TryErrorHook hook);
// Threads that hold a context now.
int32_t ContextThreadCount();

}  // namespace print
