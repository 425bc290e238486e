// Waiting on kernel objects, for every area of the platform.
//
// One lock guards the signal state of every waitable object. An object's
// state changes only under that lock, through WaitDispatcher::Signal, which
// then wakes every waiter; waiters re-check their objects and go back to
// sleep when nothing they wait for is ready. The platform waits on a few
// objects at a time, so one lock and one condition is enough and no wake-up
// can be lost.
//
// To make a new kind of waitable object, derive from WaitableObject and
// change what IsSignaled answers only inside Signal():
//     WaitDispatcher::Signal([&] { finished_ = true; });
// A change to one object's state alone goes through Signal(object, change),
// which wakes the waiters only when that object is signalled afterwards and
// someone waits on it: an event set and reset for every step of a busy
// thread then wakes no one that waits for something else.
//
// To wait on something that is not a kernel object as well (the window
// area's MsgWaitForMultipleObjects waits on handles OR its message queue),
// pass `extraReady`: it is called with the dispatcher lock held, each time
// the waiter wakes, and may take the caller's own lock (never the other way
// round: code holding the queue lock must not call into the dispatcher).
// Whoever makes `extraReady` true calls WaitDispatcher::Wake() afterwards:
//     { std::lock_guard g(queue.lock); queue.push(message); }
//     platform::WaitDispatcher::Wake();
// A wait satisfied by `extraReady` answers WAIT_OBJECT_0 + objects.size().
#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "platform/core/kernel_object.h"
#include "platform/win_types.h"

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

namespace platform {

class WaitableObject : public KernelObject {
public:
    // Both run with the dispatcher lock held.
    virtual bool IsSignaled() const = 0;
    // A wait that this object satisfied takes its signal (auto-reset events).
    virtual void Acquire() {}

private:
    friend class WaitDispatcher;
    uint32_t sleepers_ = 0;  // waits asleep on this object; dispatcher lock
};

class WaitDispatcher {
public:
    // Runs `change` under the dispatcher lock, then wakes every waiter.
    template <class Change>
    static void Signal(Change&& change) {
        {
            Guard guard;
            change();
        }
        NotifyAll();
    }

    // Runs `change` to `object`'s state under the dispatcher lock; wakes the
    // waiters when the object is signalled then and one of them waits on it.
    template <class Change>
    static void Signal(WaitableObject& object, Change&& change) {
        bool wake = false;
        {
            Guard guard;
            change();
            wake = object.sleepers_ > 0 && object.IsSignaled();
        }
        if (wake) NotifyAll();
    }

    // Runs `read` under the dispatcher lock and answers its result.
    template <class Read>
    static auto Inspect(Read&& read) {
        Guard guard;
        return read();
    }

    // Wakes every waiter so that it re-checks its objects and `extraReady`.
    static void Wake();

    // Waits until one object (or all, with waitAll) is signalled, or
    // `extraReady` answers true, or `timeoutMs` passes (INFINITE: never).
    // Answers WAIT_OBJECT_0 + index, WAIT_OBJECT_0 + objects.size() for
    // `extraReady`, or WAIT_TIMEOUT. Under the virtual clock a wait that
    // would time out returns at once and advances the clock by its time-out.
    // `watched` names the objects that `extraReady` looks at, so that their
    // signals wake this waiter too.
    static DWORD Wait(std::span<WaitableObject* const> objects, bool waitAll, DWORD timeoutMs,
                      const std::function<bool()>& extraReady = {},
                      std::span<WaitableObject* const> watched = {});

private:
    class Guard {
    public:
        Guard();
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    };
    class Sleeper;
    static void NotifyAll();
};

}  // namespace platform
