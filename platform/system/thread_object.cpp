#include <atomic>
#include <system_error>
#include <thread>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/threads.h"
#include "platform/system/wait_dispatcher.h"

namespace platform {
namespace {

std::atomic<DWORD> gNextThreadId{0x100};
thread_local DWORD tThreadId = 0;

class ThreadObject final : public WaitableObject {
public:
    ThreadObject(LPTHREAD_START_ROUTINE start, LPVOID parameter, bool suspended)
        : start_(start), parameter_(parameter), id_(gNextThreadId++), suspended_(suspended) {}

    bool IsSignaled() const override { return finished_; }

    DWORD id() const { return id_; }

    // The body of the new thread; `self` keeps the object alive until it ends.
    static void Run(KernelRef<ThreadObject> self) {
        tThreadId = self->id_;
        WaitDispatcher::Wait({}, false, INFINITE, [&] { return !self->suspended_; });
        const DWORD code = self->start_(self->parameter_);
        WaitDispatcher::Signal([&] {
            self->exitCode_ = code;
            self->finished_ = true;
        });
    }

    DWORD Resume() {
        DWORD previous = 0;
        WaitDispatcher::Signal([&] {
            previous = suspended_ ? 1 : 0;
            suspended_ = false;
        });
        return previous;
    }

    DWORD ExitCode() {
        return WaitDispatcher::Inspect([&] { return finished_ ? exitCode_ : STILL_ACTIVE; });
    }

private:
    const LPTHREAD_START_ROUTINE start_;
    const LPVOID parameter_;
    const DWORD id_;
    // Guarded by the dispatcher lock.
    bool suspended_;
    bool finished_ = false;
    DWORD exitCode_ = STILL_ACTIVE;
};

}  // namespace
}  // namespace platform

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags,
                    DWORD* threadId) {
    using namespace platform;
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* object = new ThreadObject(start, parameter, (flags & CREATE_SUSPENDED) != 0);
    KernelRef<ThreadObject> forThread(object);
    try {
        std::thread(&ThreadObject::Run, std::move(forThread)).detach();
    } catch (const std::system_error&) {
        object->Release();
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId) *threadId = object->id();
    return MakeHandle(object);
}

DWORD ResumeThread(HANDLE thread) {
    auto object = platform::ReferenceHandleAs<platform::ThreadObject>(thread);
    return object ? object->Resume() : 0xFFFFFFFFu;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode) {
    auto object = platform::ReferenceHandleAs<platform::ThreadObject>(thread);
    if (!object || !exitCode) return FALSE;
    *exitCode = object->ExitCode();
    return TRUE;
}

DWORD GetCurrentThreadId() {
    using namespace platform;
    if (tThreadId == 0) tThreadId = gNextThreadId++;
    return tThreadId;
}
