#include "platform/system/wait_dispatcher.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/system/device_clock.h"

namespace platform {
namespace {

struct DispatcherState {
    std::mutex lock;
    std::condition_variable changed;
};

DispatcherState& State() {
    static auto* state = new DispatcherState;  // used by threads that outlive static destructors
    return *state;
}

// The answer for the current state, if the wait is over. Lock held.
std::optional<DWORD> Ready(std::span<WaitableObject* const> objects, bool waitAll,
                           const std::function<bool()>& extraReady) {
    if (waitAll && !objects.empty()) {
        bool all = true;
        for (auto* object : objects) all = all && object->IsSignaled();
        if (all) {
            for (auto* object : objects) object->Acquire();
            return WAIT_OBJECT_0;
        }
    } else {
        for (size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i]->IsSignaled()) continue;
            objects[i]->Acquire();
            return WAIT_OBJECT_0 + static_cast<DWORD>(i);
        }
    }
    if (extraReady && extraReady()) return WAIT_OBJECT_0 + static_cast<DWORD>(objects.size());
    return std::nullopt;
}

}  // namespace

// Counts a waiter as asleep on its objects while it waits; built and
// destroyed with the dispatcher lock held.
class WaitDispatcher::Sleeper {
public:
    Sleeper(std::span<WaitableObject* const> objects, std::span<WaitableObject* const> watched)
        : objects_(objects), watched_(watched) {
        Count(+1);
    }
    ~Sleeper() { Count(-1); }
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;

private:
    void Count(int step) {
        for (auto* object : objects_) object->sleepers_ += step;
        for (auto* object : watched_) object->sleepers_ += step;
    }

    std::span<WaitableObject* const> objects_;
    std::span<WaitableObject* const> watched_;
};

WaitDispatcher::Guard::Guard() { State().lock.lock(); }
WaitDispatcher::Guard::~Guard() { State().lock.unlock(); }

void WaitDispatcher::NotifyAll() { State().changed.notify_all(); }

void WaitDispatcher::Wake() {
    { std::lock_guard guard(State().lock); }
    NotifyAll();
}

DWORD WaitDispatcher::Wait(std::span<WaitableObject* const> objects, bool waitAll, DWORD timeoutMs,
                           const std::function<bool()>& extraReady, std::span<WaitableObject* const> watched) {
    auto& state = State();
    std::unique_lock lock(state.lock);
    if (auto answer = Ready(objects, waitAll, extraReady)) return *answer;
    if (timeoutMs == 0) return WAIT_TIMEOUT;
    const bool infinite = timeoutMs == INFINITE;
    if (!infinite && device_clock::IsVirtual()) {
        lock.unlock();
        device_clock::Advance(timeoutMs);
        return WAIT_TIMEOUT;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const Sleeper sleeper(objects, watched);
    for (;;) {
        if (infinite) {
            state.changed.wait(lock);
        } else if (state.changed.wait_until(lock, deadline) == std::cv_status::timeout) {
            if (auto answer = Ready(objects, waitAll, extraReady)) return *answer;
            return WAIT_TIMEOUT;
        }
        if (auto answer = Ready(objects, waitAll, extraReady)) return *answer;
    }
}

}  // namespace platform
